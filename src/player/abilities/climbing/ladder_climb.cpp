/*
 * IsAbilityRequired looks for a ladder each frame and decides whether the player latches on, stays
 * or falls off. ExecuteAbility then turns input into velocity, by hand or automatically, using the
 * box positions it stores at its start. Vertical speed is overwritten several times on the way, so
 * the order of the steps decides which one wins. PostAIExecute carries the climber along with a
 * moving ladder, and FenceReverse reports back through ChangeSide when the climber has gone round.
 */
#include "player/abilities/climbing/ladder_climb.h"

#include "combat/ladders/ladder.h"
#include "core/characters/character.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

constexpr float topTolerance = 0.01f;
constexpr float centeringShare = 0.1f;  ///< Of the walking speed.

}  // namespace

DESCRIBE(LadderClimb, Ability,
         FIELDS(climb, jump, climbSpeed, sideSpeed, fallPoint, autoLatch, up, down, fenceFlip, enterWE, exitWE, onEnter,
                onExit),
         WATCHED(onLadder, onLadder), WATCHED(hasFlipped, hasFlipped));

// Must not be called without a ladder: ladderRef is followed unchecked.
const Interactables::LadderInstance& LadderClimb::ladder() const { return ladderRef->ladder; }

void LadderClimb::Reset(AbilityManager& player) {
    // Comes first because the exit event depends on onLadder, which is cleared below. A reset away
    // from a ladder raises nothing.
    if (onLadder) onExit.Raise(Effect(player, exitWE, player.world.box.down));
    if (ladderRef) ladderRef->fenceFlip.Reset();
    ladderRef = nullptr;
    autoDirection = 0;
    hasFlipped = onLadder = jumpingFromLadder = fallingToLadder = false;
    fenceReverse.Reset();
}

bool LadderClimb::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    return true;
}

bool LadderClimb::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    // A ladder that has vanished under the climber is dealt with first, since the steps below
    // follow ladderRef whenever onLadder is set.
    if (pause || (onLadder && !ladderRef)) Reset(player);
    if (pause) return false;
    if (player.world.hitInteractable || player.ground()) fallingToLadder = false;

    if (FindLadder(player, velocity)) {
        // A velocity of (0.05, -3) counts as falling straight, one of (0.5, -3) does not.
        const bool fallsStraight = velocity.y < 0 && std::abs(velocity.x) < 0.1f;
        return onLadder || fallingToLadder || (autoLatch && fallsStraight) || player.inputs.Holding(up) ||
               player.inputs.Holding(down);
    }
    if (onLadder && !IsJumpingOverTop(player)) {
        Reset(player);
        // Set after Reset, which clears it. A player who slipped off thereby latches onto the next
        // ladder found without pressing anything, until the ground or an interactable is met.
        fallingToLadder = true;
    }
    return false;
}

bool LadderClimb::FindLadder(const AbilityManager& player, Vector2 velocity) {
    Interactables::Ladder* found = Interactables::Ladder::Find(player.world, velocity);
    if (found && found != ladderRef.Get()) {
        if (onLadder) ladderRef->fenceFlip.Reset();
        ladderRef = found;
        // Taken anew with each change of ladder, or PostAIExecute would take the distance between
        // the two for movement and fling the player across it.
        ladderPosition = ladder().rawPosition();
    }
    // When nothing is found ladderRef keeps the last ladder, which IsJumpingOverTop still needs.
    return found != nullptr;
}

bool LadderClimb::IsJumpingOverTop(const AbilityManager& player) const {
    return ladder().standOnLadder && jumpingFromLadder && player.inputX == 0 && !player.world.touchingASurface();
}

void LadderClimb::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (ladderRef && !onLadder) {
        // The ladder may have been found some frames before the player latches on, and what it
        // moved in the meantime must not be carried over.
        ladderPosition = ladder().rawPosition();
        onEnter.Raise(Effect(player, enterWE, player.world.box.down));
    }
    if (!ladderRef) return Reset(player);
    playerTop = player.world.box.top();
    playerBottom = player.world.box.bottom();
    playerCenter = player.world.box.center();
    // While a jump is under way the velocity stays untouched; Climb would otherwise overwrite it
    // and end the jump.
    if (ExitFromJump(velocity.y)) return;

    const bool wasOnLadder = std::exchange(onLadder, true);
    jumpingFromLadder = false;
    player.world.hitInteractable = true;
    if (climb == LadderClimbType::Automatic) {
        AutomaticClimb(player, wasOnLadder, velocity);
    } else {
        ManualClimb(player, velocity);
    }
    if (!hasFlipped) return;
    player.world.isHiding = true;
    player.signals.Set("ladderReverse"_name);
}

void LadderClimb::PostAIExecute(AbilityManager& player) {
    // At a frame time of 0 the stored position stays as it is too, so the ladder's movement is
    // caught up in a later frame.
    if (!onLadder || !ladderRef || Time::Delta() == 0) return;
    const Vector2 ladderVelocity = ladder().rawPosition() - ladderPosition;
    // The height of the jump's start moves with the ladder, so fallPoint keeps counting from the
    // same rung.
    jumpPoint += ladderVelocity.y;
    Vector2 carry = ladderVelocity / Time::Delta();
    player.world.MoveBasic(carry, Time::Delta());
    ladderPosition = ladder().rawPosition();
}

void LadderClimb::ChangeSide(const AbilityManager& player) {
    hasFlipped = !hasFlipped;
    fenceReverse.SetLayerOrder(player, ladder(), hasFlipped);
}

// True while the jump goes on. With the feet below the ladder's top it lasts as long as the player
// rises and, if fallPoint is not 0, until the feet are back down at the start plus fallPoint: from
// 3 with a fallPoint of 1, the ladder takes hold again at 4.
bool LadderClimb::ExitFromJump(float velocityY) const {
    if (!jumpingFromLadder || playerBottom >= ladder().top()) return false;
    return velocityY > 0 || (fallPoint != 0 && playerBottom > jumpPoint + fallPoint);
}

void LadderClimb::ManualClimb(AbilityManager& player, Vector2& velocity) {
    if (ladderRef->fenceFlip.Flip(ladder(), *this, player, fenceFlip, velocity)) return;
    const bool climbDown = player.inputs.Holding(down);
    // The frame time belongs to the condition because StandOnTop divides by it.
    const bool canStand = ladder().standOnLadder && !climbDown && Time::Delta() != 0;
    // Has to see the falling speed before Climb replaces it.
    if (canStand && FallOnLadderTop(player, velocity)) return;

    Climb(player, player.inputs.Holding(up), climbDown, velocity);
    fenceReverse.Flip(player, *this, *ladderRef, velocity);
    if (canStand) ClimbToLadderTop(player, velocity);
    if (!ladder().standOnLadder) LadderTopReached(velocity);
    // Comes last so that the jump speed is not overwritten by climbing, flipping or the stop at
    // the top.
    Jump(player, velocity);
}

void LadderClimb::AutomaticClimb(AbilityManager& player, bool wasOnLadder, Vector2& velocity) {
    // The direction is chosen on latching and then kept: down if the head is at or above the
    // ladder's top, else up. Choosing it in each frame would turn the player round at the top.
    if (!wasOnLadder || autoDirection == 0) autoDirection = playerTop >= ladder().top() ? -1 : 1;
    Climb(player, autoDirection == 1, autoDirection == -1, velocity);
    LadderTopReached(velocity);
    Jump(player, velocity);
}

void LadderClimb::Climb(AbilityManager& player, bool climbUp, bool climbDown, Vector2& velocity) const {
    const float deltaTime = Time::Delta();
    // Up and down together cancel out, and on the ground down has no effect.
    velocity.y = (climbUp ? climbSpeed : 0) - (climbDown && !player.ground() ? climbSpeed : 0);
    const float nextBottom = playerBottom + velocity.y * deltaTime;
    if (player.inputX != 0) {
        if (nextBottom + topTolerance < ladder().top()) velocity.x = sideSpeed * Maths::Sign(player.inputX);
    } else if (ladder().alignToCenter && velocity.y != 0 && nextBottom < ladder().top() && deltaTime != 0) {
        // Centring is capped at a tenth of the walking speed: at speed 10 and a frame of 0.02
        // seconds the step is at most 0.02, or 1 unit a second. MoveTowards stops at the centre
        // line instead of passing it.
        const float step = player.speed * deltaTime * centeringShare;
        velocity.x = Maths::MoveTowards(0, ladder().CenterX() - playerCenter.x, step) / deltaTime;
    }
    if (climbUp && playerBottom >= ladder().top()) velocity.y = 0;
    player.signals.Set("ladderClimb"_name);
}

bool LadderClimb::FallOnLadderTop(AbilityManager& player, Vector2& velocity) const {
    const bool crossesTop =
        playerBottom > ladder().top() && ladder().ContainsY(playerBottom + velocity.y * Time::Delta());
    if (!crossesTop || player.jumpButtonActive) return false;
    StandOnTop(player, velocity);
    return true;
}

void LadderClimb::ClimbToLadderTop(AbilityManager& player, Vector2& velocity) const {
    if (playerBottom + velocity.y * Time::Delta() + topTolerance < ladder().top()) return;
    StandOnTop(player, velocity);
    // Takes back the signal that Climb has set earlier in the same frame.
    player.signals.Set("ladderClimb"_name, false);
    player.character.canUseTool = true;
}

void LadderClimb::StandOnTop(AbilityManager& player, Vector2& velocity) const {
    // Brings the feet exactly to the top in one frame: from 4.9 to 5 in 0.02 seconds takes a speed
    // of 5.
    velocity.y = (ladder().top() - playerBottom) / Time::Delta();
    player.onSurface = true;
}

void LadderClimb::LadderTopReached(Vector2& velocity) const {
    // Measured at the player's centre, so the climber stops with the upper half of the body above
    // the ladder.
    if (velocity.y > 0 && ladder().top() <= playerCenter.y + velocity.y * Time::Delta()) velocity.y = 0;
}

bool LadderClimb::MayJump(const AbilityManager& player) const {
    // A head outside the ladder's height may jump freely, whatever the other settings say.
    if (ladder().canJumpUp || !ladder().ContainsY(playerTop)) return true;
    if (!ladder().stopSideJump) return player.inputX != 0 && !player.world.onWall();
    const BoxInfo& box = player.world.box;
    // With side jumps stopped, the player must be within 1 unit of a side: on a ladder from 2 to
    // 6, the left corner at 3 or less or the right one at 5 or more.
    return box.bottomLeft.x <= ladder().left() + 1 || box.bottomRight.x >= ladder().right() - 1;
}

void LadderClimb::Jump(AbilityManager& player, Vector2& velocity) {
    if (!player.jumpButtonActive || !MayJump(player)) return;
    jumpingFromLadder = true;
    jumpPoint = playerBottom;
    velocity.y = jump;
    player.signals.Set("ladderClimb"_name, false);
    player.CheckForAirJumps();
    player.onSurface = false;
    // An edge still held would steer the player back onto it once climbing resumes.
    fenceReverse.StopFlip();
}

}  // namespace Corvane::TaldorEngine::ThePlayer
