#pragma once

#include "player/abilities/walls/corner_grab.h"
#include "player/abilities/walls/corner_hang.h"
#include "player/abilities/walls/rotate_to_wall.h"
#include "player/abilities/walls/wall_climb.h"
#include "player/abilities/walls/wall_slide.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// What the player does on the face of a wall; with `CornerGrab`, nothing.
enum class WallType { Slide, Climb, CornerGrab };

/// Everything the player does against a wall that is not tagged "NoClimb". Each frame, the first of its parts that can
/// act does: corner grab, corner hang, slanted wall, and then climb or slide. It does not ask to run during their
/// jumps, which it steers from `EarlyExecute`.
class Wall final : public Ability {
    DESCRIBED(Wall);

public:
    WallType type = WallType::Slide;
    bool climbFromGround = false;
    WallSlide wallSlide;
    WallClimb wallClimb;
    CornerGrab cornerGrab;
    CornerHang cornerHang;
    RotateToWall rotateToWall;

    /// -1 for a wall on the player's left, else 1.
    int Direction(const AbilityManager& player) const;
    bool IsWallJumping() const { return wallClimb.isJumping() || wallSlide.isJumping || cornerGrab.isJumping(); }
    /// Whether a falling player is about to land.
    static bool CheckForGround(const WorldCollision& world, Vector2 velocity);

private:
    void Initialize(Player& player) override { cornerGrab.grabAnimation.Initialize(player); }
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;
    void PostCollisionExecute(AbilityManager& player, Vector2 velocity) override;

    bool MayStartFromGround(const AbilityManager& player) const;
    bool WallIsActive(const AbilityManager& player) const;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
