/*
 * Looks up which abilities may run beside this one, and points the manager's shared effect record
 * at this ability's own transform.
 */
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Ability, Component, FIELDS(ID, abilityName, pause, exception), METHODS(Pause));
DESCRIBE(AbilityClean, Component);

bool Ability::ContainsException(Name typeName) const {
    return std::ranges::find(exception, typeName) != exception.end();
}

ImpactPacket& Ability::Effect(const AbilityManager& player, Name worldEffect, Vector2 direction) const {
    ImpactPacket& packet = player.Effect(worldEffect, direction);
    packet.transform = GetTransform();
    return packet;
}

ImpactPacket& Ability::EffectHere(const AbilityManager& player, Name worldEffect, Vector2 direction) const {
    ImpactPacket& packet = Effect(player, worldEffect, direction);
    // Has to follow Effect, which fills in the whole record from the body. The next effect refills
    // it, so raise it first.
    packet.bottomPosition = GetTransform().PositionXY();
    return packet;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
