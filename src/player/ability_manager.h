#pragma once

#include "core/characters/character.h"
#include "core/characters/gravity.h"
#include "core/input/user_inputs.h"
#include "player/walk.h"

namespace Corvane::TaldorEngine {

class Player;

namespace ThePlayer {

class Ability;

/// For the surfaces that the player touches, which may be missing.
inline bool HasTag(const Transform* surface, Name tag) { return surface && surface->Owner().Tag() == tag; }

/// One player's movement: it merges gravity, walking and the abilities into one velocity a frame, and holds the flags
/// through which they tell each other what is going on. Velocities are units a second, in the player's own axes.
class AbilityManager {
    DESCRIBED(AbilityManager);

public:
    static constexpr int noPriority = std::numeric_limits<int>::max();

    Walk walk;
    Gravity gravity;

    // The player's own.
    Character& character;
    WorldCollision& world;
    AnimationSignals& signals;
    UserInputs& inputs;
    const std::vector<Ref<Ability>>& ability;

    Vector2 velocity;          ///< Its y lasts from frame to frame; walking rebuilds its x.
    Vector2 externalVelocity;  ///< Added for one frame.
    Vector2 finalVelocity;     ///< The sum of the two; after the move, the displacement that was applied.
    int playerDirection = 1;   ///< 1 faces right, -1 left.

    // Set by walking, each frame.
    float speed = 0;
    float inputX = 0;  ///< -1, 0 or 1.
    float velocityX = 0;
    float velocityOnGround = 0;  ///< What air control and air momentum start from.
    float jumpBoost = 0;         ///< A factor on the speed of a jump.

    // This frame's buttons.
    bool holdingDown = false;
    bool pressedDown = false;
    bool jumpButtonHold = false;
    bool jumpButtonPressed = false;
    bool jumpButtonReleased = false;
    bool jumpButtonActive = false;  ///< By the jump ability's own rule.

    // Cleared as each frame begins, for abilities to set.
    bool hasJumped = false;
    bool onSurface = false;  ///< It counts as standing, on a rope or a ladder too.
    bool lockVelX = false;

    // Set by the jump ability.
    float maxJumpVel = 0;
    float minJumpVel = 0;  ///< What a jump that is let go is cut to.
    int airJumpCount = 0;
    bool airMomentumActive = false;
    bool dashAirJumpCheck = false;  ///< An air jump was used since the player last touched ground or a wall.

    // A request to the jump ability; see CheckForAirJumps.
    bool checkForAirJumps = false;
    bool checkForMomentum = false;  ///< Air momentum starts again too.
    int setAirJump = 0;

    bool wasJumping = false;  ///< Last frame's `hasJumped`.
    bool onVehicle = false;
    bool pushBackActive = false;
    float dashBoost = 1;

    // This frame's choice: the abilities that asked to run, and the chosen one among them.
    std::vector<Ref<Ability>> buffer;
    int priorityID = noPriority;
    int priorityIndex = 0;

    explicit AbilityManager(Player& player);

    // For the player.
    void Initialize(Player& player);
    void Execute();
    void PostCollisionExecute(Vector2 displacement);
    void PostAIExecute();
    /// Stands still, facing right, with every ability reset.
    void ResetAll();

    bool ground() const { return onSurface || world.onGround; }
    bool tryingToJump() const { return jumpButtonPressed || jumpButtonHold; }
    bool crouching() const { return world.boxCollider->Size().y != world.box.boxSize.y; }
    float gravityEffect() const { return gravity.gravityEffect(); }
    /// Against the facing, in the world.
    Vector2 backward() const { return world.box.right * static_cast<float>(-playerDirection); }

    /// The chosen ability outranks `ID`, and makes no exception for `priorityCheck`.
    bool HigherPriority(Name priorityCheck, int ID) const;
    /// For abilities that let go in mid-air: arms air jumps and gliding, with that many air jumps counted as used.
    void CheckForAirJumps(int setAirJumps = 0, bool setHasJumped = true);
    void ClearYVelocity() { velocity.y = 0; }
    void OnSurface(bool value = true) { onSurface = value; }
    void StopRun();
    void UpdateVelocityGround() { velocityOnGround = velocity.x; }

    /// Refills the shared record for a harmless effect at the player's position, ready to be raised.
    ImpactPacket& Effect(Name worldEffect, Vector2 direction) const;

private:
    void BeginFrame();
    void GetDownAndJumpInputs();
    void FindActiveAbilities();
    void FindTopPriority();
    void TurnOffAbilitiesSafely();
    /// False as soon as one refuses.
    bool TurnOffAllBut(const Ability& top);
    void ExecuteAbilities();
    void LateExecuteAbilities();
    Ability* Top() const;
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
