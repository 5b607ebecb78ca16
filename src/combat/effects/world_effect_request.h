#pragma once

#include "combat/effects/world_effect_modify.h"
#include "combat/effects/world_effects.h"
#include "core/events/reaction_behaviour.h"

namespace Corvane::TaldorEngine {

/// Answers a packet with pooled effects.
class WorldEffectRequest final : public ReactionBehaviour {
    DESCRIBED(WorldEffectRequest);

public:
    enum class WorldEffectActivate {
        Activate,
        ActivateWithDirection,
        ActivateWithInvertedDirection,
        ActivateAndClearDirection
    };

    WorldEffectActivate activateType = WorldEffectActivate::Activate;
    float probability = 1;
    int quantity = 1;
    bool random = false;  ///< The count lies from `min` to `max`, in place of `quantity`.
    int min = 1;
    int max = 2;
    bool hasTaldorTag = false;  ///< Only an attacker with `taldorTag` sets it off.
    Name taldorTag;
    Ref<WorldEffects> controller;  ///< Empty for the scene's.
    std::vector<Name> effect;      ///< Each spawn takes one of these at random.
    WorldEffectModify modify;

    void Activate(ImpactPacket& packet) override;

private:
    int DrawCount() const;
    void Spawn(WorldEffects& effects, ImpactPacket& packet) const;
};

}  // namespace Corvane::TaldorEngine
