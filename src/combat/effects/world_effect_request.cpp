/*
 * Answers a packet with a number of pooled effects, once the controller, the list of names, the
 * attacker's tag and the odds allow it. The odds are drawn once for the whole answer, not for each
 * effect. Each spawn writes a name into the caller's own packet, asks the controller for the
 * effect, and lets modify fit the instance that came of it.
 */
#include "combat/effects/world_effect_request.h"

#include "combat/effects/tags.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldEffectRequest, ReactionBehaviour,
         FIELDS(activateType, probability, quantity, min, max, random, hasTaldorTag, taldorTag, controller, effect,
                modify));

void WorldEffectRequest::Activate(ImpactPacket& packet) {
    WorldEffects* effects = WorldEffects::Choose(controller);
    if (!effects || effect.empty()) return;
    if (hasTaldorTag && !TaldorTag::ObjectHasTag(packet.attacker, taldorTag)) return;
    if (probability < 1 && Random::Value() > probability) return;
    for (int left = DrawCount(); left > 0; --left) Spawn(*effects, packet);
}

// The draw leaves out its upper bound, hence the 1 added to max: 1 and 2 give one effect or two. A
// fixed quantity below 1 still gives one.
int WorldEffectRequest::DrawCount() const { return random ? Random::Range(min, max + 1) : std::max(quantity, 1); }

void WorldEffectRequest::Spawn(WorldEffects& effects, ImpactPacket& packet) const {
    // Cleared first, so that a request that yields nothing does not have the previous instance
    // modified again.
    WorldEffectPool::currentSceneObject = nullptr;
    packet.name = WorldEffects::PickName(effect);
    switch (activateType) {
        using enum WorldEffectActivate;
        case Activate: effects.Activate(packet); break;
        case ActivateWithDirection: effects.ActivateWithDirection(packet); break;
        case ActivateWithInvertedDirection: effects.ActivateWithInvertedDirection(packet); break;
        case ActivateAndClearDirection: effects.ActivateAndClearDirection(packet); break;
    }
    if (SceneObject* spawned = WorldEffectPool::currentSceneObject) modify.Activate(*spawned, packet);
}

}  // namespace Corvane::TaldorEngine
