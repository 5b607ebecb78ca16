/*
 * Translates a character's motion into named signals in a table that its sprite engine shares. An
 * Initialize call links the table and sets the facing to the right, then SetSignals works out
 * facing and movement and writes the signals from them. Forced values last for one call, and every
 * movement signal is written as true or false, so none is left over from the frame before.
 */
#include "core/characters/animation_signals.h"

#include "core/utility/find_interface.h"

namespace Corvane::TaldorEngine {

DESCRIBE(AnimationSignals, Record, FIELDS(spriteEngine), WATCHED(characterDirection, characterDirection),
         WATCHED(movingX, movingX));

void AnimationSignals::InitializeToSpriteEngine(const Transform& transform) {
    if (!spriteEngine) spriteEngine = FindInterface<SignalPlayer>(transform.Owner());
    if (spriteEngine) spriteEngine->SetSignals(signals);
    SetDirection(1);
}

void AnimationSignals::InitializeToPlayer(const AnimationSignals* playerSignals) {
    // The pointer is shared, not the contents, so both write to one table from here on.
    if (playerSignals) signals = playerSignals->signals;
    SetDirection(1);
}

void AnimationSignals::SetSignals(Vector2 velocity, bool onGround, bool onWallStop) {
    // Pressing against a wall still creeps by a rounding error.
    if (onWallStop && std::abs(velocity.x) < 0.001f) velocity.x = 0;

    // Saved before the facing is updated, so "changedDirection" lasts for a single call.
    oldCharacterDirection = characterDirection;
    if (velocity.x != 0) characterDirection = velocity.x > 0 ? 1 : -1;
    if (forceDirection != 0) characterDirection = std::exchange(forceDirection, 0);
    // This comes after the facing is chosen, so a forced velocity changes the movement signals but
    // does not turn the character.
    if (forcedVelocity != Vector2::zero) velocity = std::exchange(forcedVelocity, Vector2::zero);
    movingX = velocity.x != 0;

    Set("jumping"_name, !onGround);
    Set("onGround"_name, onGround);
    Set("velX"_name, movingX);
    Set("velXLeft"_name, characterDirection < 0);
    Set("velXRight"_name, characterDirection > 0);
    Set("velXZero"_name, !movingX);
    Set("velY"_name, velocity.y != 0);
    Set("velYUp"_name, velocity.y > 0);
    Set("velYDown"_name, velocity.y < 0);
    Set("velYZero"_name, velocity.y == 0);
    Set("alwaysTrue"_name, true);
    Set("alwaysFalse"_name, false);
    Set("changedDirection"_name, characterDirection != oldCharacterDirection);
    Set("sameDirection"_name, characterDirection == oldCharacterDirection);
    Set("onGroundWall"_name, onGround && onWallStop);
}

}  // namespace Corvane::TaldorEngine
