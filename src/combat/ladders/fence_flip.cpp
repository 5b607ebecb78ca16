/*
 * Carries a climber through a fence in two timed slides, first to the centre line and then as far
 * beyond it as the climber began before it. Flip is called every frame, and changes the climber's
 * side between the slides.
 */
#include "combat/ladders/fence_flip.h"

#include "core/utility/clock.h"
#include "player/abilities/climbing/ladder_climb.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(FenceFlip, Record, FIELDS(canFlip, flipTime, spriteEngine));

bool FenceFlip::Flip(const LadderInstance& ladder, ThePlayer::LadderClimb& ladderClimb,
                     ThePlayer::AbilityManager& player, Name flipButton, Vector2& velocity) {
    if (!canFlip || !spriteEngine) return false;
    spriteEngine->SetSignal("idle"_name);
    Transform& climber = *player.world.transform;
    if (!isFlipping) {
        if (!player.inputs.Pressed(flipButton)) return false;
        // Read once at the start, so both halves raise the same signal even though ChangeSide runs
        // between them.
        flipReverse = ladderClimb.hasFlipped;
        startPoint = climber.PositionXY();
        // With the centre at 5 and the climber at 4.7 this is 0.3, and the flip ends at 5.3.
        mirrorOffset = ladder.CenterX() - startPoint.x;
        state = State::FirstHalf;
        isFlipping = true;
    }

    velocity = Vector2::zero;
    Signal(player);
    if (state == State::FirstHalf && Switch(climber, ladder.CenterX())) {
        state = State::SecondHalf;
        // Switch does not move the climber in the frame that ends a half, so the second slide
        // starts from where the first really stopped.
        startPoint = climber.PositionXY();
        ladderClimb.ChangeSide(player);
    }
    if (state == State::SecondHalf && Switch(climber, ladder.CenterX() + mirrorOffset)) isFlipping = false;
    return isFlipping;
}

// Clearing the counter keeps a flip that was cut short from starting the next one part way.
void FenceFlip::Reset() {
    halfCounter = 0;
    isFlipping = false;
    state = State::FirstHalf;
}

void FenceFlip::Signal(ThePlayer::AbilityManager& player) const {
    for (const Name signal : {"fenceFlipping"_name, flipReverse ? "fenceFlipReverse"_name : "fenceFlip"_name}) {
        player.signals.Set(signal);
        spriteEngine->SetSignal(signal);
    }
}

bool FenceFlip::Switch(Transform& climber, float x) {
    if (Clock::Timer(halfCounter, flipTime / 2)) return true;
    climber.SetPositionXY({Maths::Lerp(startPoint.x, x, halfCounter / (flipTime / 2)), climber.Position().y});
    return false;
}

}  // namespace Corvane::TaldorEngine::Interactables
