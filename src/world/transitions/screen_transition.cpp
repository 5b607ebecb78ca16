/*
 * Sweeps an image over the screen, off it, or both, once per activation. Begin rewinds the
 * counters, EachFrame has Step play one frame, and when Step reports the last one the object is
 * switched off.
 */
#include "world/transitions/screen_transition.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ScreenTransition, Component, FIELDS(type, time, holdTime, resetGame, onStart, onComplete, text),
         METHODS(Begin));

void ScreenTransition::Begin() {
    // Activation comes back here.
    if (!Owner().IsActive()) return Owner().SetActive(true);
    state = State::In;
    skipFrames = 0;
    counterHold = counterTransition = 0;
    onStart.Raise();
    if (text.size() > 1) CutOff::UseRandomPattern(image, text);
    if (canResetGame()) Time::SetScale(0);
}

void ScreenTransition::EachFrame() {
    if (!Step()) return;
    // Deactivated before onComplete, so a listener that calls Begin starts a new run instead of
    // having it switched off.
    Owner().SetActive(false);
    onComplete.Raise();
}

bool ScreenTransition::Step() {
    switch (type) {
        case TransitionType::TransitionOut: return UncoverAfterFirstFrames();
        case TransitionType::Both: return CoverAndUncover();
        default: return CutOff::Cover(image, time, counterTransition);
    }
}

bool ScreenTransition::UncoverAfterFirstFrames() {
    constexpr int framesToSettle = 8;
    // Calls 1 to 8 show the full cover, and the ninth begins to uncover.
    if (skipFrames >= framesToSettle) return CutOff::Uncover(image, time, counterTransition);
    ++skipFrames;
    CutOff::Set(image, CutOff::covered);
    return false;
}

bool ScreenTransition::CoverAndUncover() {
    if (state == State::Out) return CutOff::Uncover(image, time, counterTransition);
    if (state == State::Hold) {
        if (Clock::Timer(counterHold, holdTime)) state = State::Out;
    } else if (CutOff::Cover(image, time, counterTransition)) {
        state = State::Hold;
        if (resetGame) {
            // Begin stopped the game clock and the hold counts game seconds, so the hold would not
            // end without this.
            Time::SetScale(1);
            WorldManager::get->ResetAll();
        }
    }
    return false;
}

}  // namespace Corvane::TaldorEngine
