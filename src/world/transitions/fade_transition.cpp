/*
 * Covers the screen with one colour, changes scene behind it and uncovers it again, in one of two
 * ways. EachFrame steps through transitionState, while YieldTransition runs the same stages as a
 * coroutine and sets CoroutineWorking to make EachFrame stand aside. Both raise BeforeSceneLoad
 * once the screen is covered and AfterSceneLoad after the hold, and both end in Finish.
 */
#include "world/transitions/fade_transition.h"

namespace OmbrixGames::Drevask::runtime {
namespace {

using Platform::SceneLoader;

const Platform::Shader fader({.name = "Fader",
                              .properties = {Platform::ShaderProperty::Float("_Progress")},
                              .fragment = "return color * clamp(_Progress, 0., 1.);"});

}  // namespace

DESCRIBE(FadeTransition, Transition);

void FadeTransition::EachFrame() {
    if (CoroutineWorking) return;
    switch (transitionState) {
        case TransitionState::StateIn:
            if (!Cover()) return;
            transitionState = TransitionState::LoadScene;
            owner->BeforeSceneLoad.Raise();
            StartLoad();
            [[fallthrough]];
        case TransitionState::LoadScene:
            if (!IsLoading()) transitionState = TransitionState::Hold;
            return;
        case TransitionState::Hold:
            if (!Hold()) return;
            owner->AfterSceneLoad.Raise();
            transitionState = TransitionState::StateOut;
            return;
        case TransitionState::StateOut:
            if (Uncover()) Finish();
            return;
    }
}

// The name wins over the index, and index 0 counts as a scene. With neither, loading stays null,
// so IsLoading is false and the hold follows at once.
void FadeTransition::StartLoad() {
    if (!owner->NextSceneName.empty()) {
        loading = SceneLoader::LoadInBackground(owner->NextSceneName);
    } else if (owner->NextSceneIndex >= 0) {
        loading = SceneLoader::LoadInBackground(owner->NextSceneIndex);
    }
}

Routine FadeTransition::YieldTransition() {
    CoroutineWorking = true;
    owner->OnTransitionStart.Raise();
    co_await Sweep(uncovered, covered);

    owner->BeforeSceneLoad.Raise();
    StartLoad();
    while (IsLoading()) {
        Log::Info("Loading");
        co_await NextFrame();
    }
    Log::Info("Fadeout");
    co_await RealSeconds(holdDuration);
    owner->AfterSceneLoad.Raise();
    co_await NextFrame();

    co_await Sweep(covered, uncovered);
    // transitionState is still StateIn here, so no co_await may come between this and Finish, or
    // EachFrame would start a second cover.
    CoroutineWorking = false;
    Finish();
    Log::Info("Coroutine Done!");
}

Routine FadeTransition::Sweep(float from, float to) {
    const float seconds = duration / 2;
    for (float elapsed = 0; elapsed < seconds;) {
        if (to == uncovered) Log::Info("Fadeout");
        SetProgress(Maths::Lerp(from, to, elapsed / seconds));
        elapsed += Time::UnscaledDelta();
        co_await NextFrame();
    }
    // The loop ends without drawing the end value, so it is set exactly here. With a zero duration
    // this is the only step.
    SetProgress(to);
}

}  // namespace OmbrixGames::Drevask::runtime
