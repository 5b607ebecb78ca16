/*
 * Checks whether a collider may be teleported, then moves it at once or through a routine that
 * waits first. `pending` holds the routine of each waiting target, so that staying in the trigger
 * does not start another.
 */
#include "combat/teleports/teleport.h"

#include "player/player.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

void StopKeepingFacing(Player& player) {
    const int facing = player.abilities.playerDirection;
    // The facing is saved before the reset and put back after it, in both the abilities and the
    // signals.
    player.abilities.ResetAll();
    player.abilities.playerDirection = facing;
    player.signals.SetDirection(facing);
}

}  // namespace

DESCRIBE(Teleport, TeleportBase);

void Teleport::WhenCreated() {
    TeleportBase::WhenCreated();
    waitForSeconds = RealSeconds(delay);
}

bool Teleport::ValidateTransform(Collider* other) {
    if (!other) return false;
    const Ref<Transform> target = other->GetTransform();
    // Drops ended routines first, or a target that had gone through once would be refused from
    // then on.
    std::erase_if(pending, [](const auto& entry) { return !entry.second.IsRunning(); });
    if (!layerMask.Contains(other->Owner().Layer()) || pending.contains(target)) return false;

    if (auto* player = other->Owner().Find<Player>()) StopKeepingFacing(*player);
    if (delay <= 0) {
        TeleportNow(target);
    } else {
        onDelayStart.Raise();
        pending[target] = StartRoutine(TeleportDelay(target));
    }
    return true;
}

Routine Teleport::TeleportDelay(Ref<Transform> target) {
    co_await waitForSeconds;
    TeleportNow(target);
}

}  // namespace Corvane::TaldorEngine::Interactables
