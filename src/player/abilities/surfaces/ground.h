#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::Interactables {
class Friction;
}

namespace Corvane::TaldorEngine::ThePlayer {

/// Lets mud, ice and conveyors act on the player. It never asks to run, so every other ability sees its work.
class Ground final : public ResettingAbility {
    DESCRIBED(Ground);

private:
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;

    bool isFriction() const;
    void Forget();
    void TakeOff(const AbilityManager& player, Vector2& velocity);
    void KeepMomentum(const AbilityManager& player, Vector2& velocity);
    void FindSurface(const AbilityManager& player, float velX);
    void ApplySurface(AnimationSignals& signals, Vector2& velocity);

    Ref<Transform> groundTransform;
    Ref<Interactables::Friction> groundRef;
    bool jumping = false;  ///< It has jumped off ice or a conveyor, and keeps the momentum.
    float sliding = 0;     ///< The momentum.
    float speed = 1;       ///< How much of it is lost a second, in the air.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
