#pragma once

#include "player/abilities/climbing/fence_reverse.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

enum class LadderClimbType {
    Manual,
    Automatic,  ///< Once on, it climbs to the other end by itself.
};

/// Climbs ladders and fences, stands on their tops, and moves with them.
class LadderClimb final : public Ability {
    DESCRIBED(LadderClimb);

public:
    LadderClimbType climb = LadderClimbType::Manual;
    float jump = 15;
    float climbSpeed = 5;
    float sideSpeed = 4;
    float fallPoint = 0;     ///< A jump is caught again this far above its start; at 0, as soon as it stops rising.
    bool autoLatch = false;  ///< Falling straight into a ladder takes hold of it.
    Name up = "Up"_name;
    Name down = "Down"_name;
    Name fenceFlip = "None"_name;
    Name enterWE;
    Name exitWE;
    EventEffect onEnter;
    EventEffect onExit;

    bool hasFlipped = false;  ///< It is on the far side of a fence, and hidden.

    /// It has come through or round the fence that it holds.
    void ChangeSide(const AbilityManager& player);

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;
    void PostAIExecute(AbilityManager& player) override;

    const Interactables::LadderInstance& ladder() const;
    bool FindLadder(const AbilityManager& player, Vector2 velocity);
    bool IsJumpingOverTop(const AbilityManager& player) const;
    bool ExitFromJump(float velocityY) const;
    void ManualClimb(AbilityManager& player, Vector2& velocity);
    void AutomaticClimb(AbilityManager& player, bool wasOnLadder, Vector2& velocity);
    void Climb(AbilityManager& player, bool climbUp, bool climbDown, Vector2& velocity) const;
    bool FallOnLadderTop(AbilityManager& player, Vector2& velocity) const;
    void ClimbToLadderTop(AbilityManager& player, Vector2& velocity) const;
    void StandOnTop(AbilityManager& player, Vector2& velocity) const;
    /// Stops it as its centre comes to the top.
    void LadderTopReached(Vector2& velocity) const;
    bool MayJump(const AbilityManager& player) const;
    void Jump(AbilityManager& player, Vector2& velocity);

    Ref<Interactables::Ladder> ladderRef;
    Vector2 ladderPosition;  ///< Where that ladder was as it last carried the player.
    int autoDirection = 0;
    bool onLadder = false;  ///< Also during a jump that stays in front of it.
    bool jumpingFromLadder = false;
    bool fallingToLadder = false;  ///< It left a ladder in the air, and the next one catches it.
    float jumpPoint = 0;
    // Its box as this frame began.
    float playerTop = 0;
    float playerBottom = 0;
    Vector2 playerCenter;
    FenceReverse fenceReverse;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
