/*
 * Turns trigger contacts into teleports, on entry or while a button is held. Both ways go through
 * the subclass's ValidateTransform, which arranges for TeleportNow to move the target. TeleportNow
 * also marks the destination, so that an arrival is not sent straight back.
 */
#include "combat/teleports/teleport_base.h"

#include "combat/teleports/teleport.h"
#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(TeleportBase, Component,
         FIELDS(destination, layerMask, onDelayStart, onTriggerEnter, onTriggerExit, onTeleport, teleportWE,
                enterTriggerWE, exitTriggerWE, delay, type, input, pause),
         METHODS(ValidateTransform, TeleportNow));

void TeleportBase::WhenCreated() { WorldManager::RegisterInput(input); }

void TeleportBase::WhenTriggerEntered(Collider& other) {
    // Uses up the mark, so one entry is skipped along with its effect, and the next counts again.
    if (std::exchange(pause, false)) return;
    if (type == TeleportType::Automatic) ValidateTransform(&other);
    onTriggerEnter.Raise(Effect(enterTriggerWE));
}

void TeleportBase::WhenTriggerStayed(Collider& other) {
    if (type != TeleportType::Button || awaitsRelease || !IsButtonHeld()) return;
    if (ValidateTransform(&other)) WhenButtonUsed();
}

void TeleportBase::TeleportNow(Transform* target) {
    if (!target || !destination) return;
    target->SetPosition(destination->Position());
    if (auto* arrival = destination->Owner().Find<Teleport>()) arrival->pause = true;
    // Holds off the button at the far end until a physics step finds it released.
    if (auto* arrival = destination->Owner().Find<TeleportBase>()) arrival->awaitsRelease = true;
    onTeleport.Raise(Effect(teleportWE));
}

ImpactPacket& TeleportBase::Effect(Name worldEffect) const {
    // Refills the one shared record, so its contents last only until the next Set.
    return ImpactPacket::impact.Set(worldEffect, GetTransform().PositionXY(), Vector2::zero);
}

}  // namespace Corvane::TaldorEngine::Interactables
