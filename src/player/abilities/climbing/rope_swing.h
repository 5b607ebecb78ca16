#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine {

namespace Interactables {
class Rope;
}

namespace ThePlayer {

/// Hangs from, swings on and climbs ropes. The rope moves by itself, and the player follows the point it holds.
class RopeSwing final : public Ability {
    DESCRIBED(RopeSwing);

public:
    float swingStrength = 0.1f;  ///< The push on the rope's end, per physics step.
    float grabOffset = 0.5f;     ///< Of its hands, above the centre of its box.
    float climbSpeed = 2;
    float jumpAway = 10;
    float rotateRate = 0.5f;
    bool canRotate = false;  ///< Its body leans with the rope.
    Name enterWE;
    Name exitWE;
    EventEffect onEnter;
    EventEffect onExit;

    // Set by the ropes.
    Ref<Interactables::Rope> rope;
    Ref<Interactables::Rope> oldRope;  ///< Just left, and not caught again yet.
    int particle1 = 0;                 ///< Below its grip on a climbable rope.
    int particle2 = 0;                 ///< Above it.
    float grabDistance = 0;            ///< From `particle1`.

private:
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void HoldRopeHandle(AbilityManager& player, Vector2& velocity);
    /// Climbs as the buttons ask, and gives the point that it then holds.
    Vector2 RopeHoldPoint(AbilityManager& player, Vector2 center);
    void Jump(AbilityManager& player, Vector2& velocity);
    void TurnUpright(WorldCollision& world);
    Vector2 PlayerCenter(const AbilityManager& player) const;
    float playerAngle() const { return Maths::DeltaAngle(0, GetTransform().Euler().z); }

    float exitCounter = 0;
    float latchCounter = 0;
    bool ropeJumpExit = false;  ///< It jumped off a climbable rope, which it may catch again in the air.
    bool unrotate = false;
    bool hasJumped = false;
    bool onRope = false;
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
