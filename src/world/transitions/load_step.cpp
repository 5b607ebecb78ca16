/*
 * Plays one stage of a scene change a frame at a time: an image sweep, or a background load with a
 * progress bar. After a Reset, the first Play runs Start, and every Play then steps the sweep or
 * the load, returning true in the last frame. A load may not activate its scene until the bar is
 * full and, if asked for, a key or touch has come.
 */
#include "world/transitions/load_step.h"

#include "core/level/world_manager.h"
#include "world/transitions/manage_scenes.h"

namespace Corvane::TaldorEngine {

DESCRIBE(LoadStep, Record,
         FIELDS(type, sceneObject, time, loadSpeed, deactivate, onStart, onComplete, loadingProgress,
                loadingProgressString));

void LoadStep::Reset() {
    firstFrame = true;
    loadComplete = false;
    counter = loadingProgressTarget = 0;
    // Without this, HasFailed would still report a failure of the previous run.
    loading.reset();
}

bool LoadStep::Play(const ManageScenes& loader) {
    if (std::exchange(firstFrame, false)) Start(loader);
    return type == LoadStepType::LoadScene ? PlayLoad(loader.loadSceneOn == LoadSceneOn::OnUserInput)
                                           : PlayTransition();
}

void LoadStep::Start(const ManageScenes& loader) {
    if (type == LoadStepType::LoadScene) {
        loading = Platform::SceneLoader::LoadInBackground(loader.sceneName);
        loading->allowActivation = false;
    }
    onStart.Raise();
    if (!sceneObject) return;
    sceneObject->SetActive(true);
    if (type == LoadStepType::LoadScene) return;
    image = sceneObject->FindBelow<Platform::Image>(Inactive::Include);
    CutOff::UseRandomPattern(image, loader.text);
}

bool LoadStep::PlayTransition() {
    const auto sweep = type == LoadStepType::TransitionIn ? CutOff::Cover : CutOff::Uncover;
    if (!sweep(image, time, counter)) return false;
    onComplete.Raise();
    if (deactivate == DeactivateStep::Deactivate && sceneObject) sceneObject->SetActive(false);
    return true;
}

bool LoadStep::PlayLoad(bool waitsForInput) {
    ShowProgress();
    if (loadingProgressTarget < 1) return false;
    if (waitsForInput) {
        // Raised again on each frame of the wait, after the bar's own report of this frame.
        loadingProgress.Raise(1);
        loadingProgressString.Raise("100%");
        // This branch runs in each frame of the wait, so loadComplete keeps onComplete to one
        // call.
        if (!std::exchange(loadComplete, true)) onComplete.Raise();
        if (!Input::AnyKeyPressed() && Input::Touches().empty()) return false;
    }
    LetSceneIn();
    if (!waitsForInput) onComplete.Raise();
    return true;
}

void LoadStep::ShowProgress() {
    const float loaded = Maths::Clamp01(loading->Progress() / Platform::SceneLoad::readyProgress);
    // Unscaled time keeps the bar moving while the game is paused. At loadSpeed 1 a frame of 0.02
    // seconds adds at most 0.02, so even an instant load takes about a second to show.
    loadingProgressTarget = Maths::MoveTowards(loadingProgressTarget, loaded, Time::UnscaledDelta() * loadSpeed);
    loadingProgress.Raise(loadingProgressTarget);
    // Rounds up: 0.412 reads 42%, and 0.995 already reads 100% while PlayLoad still waits for 1.
    loadingProgressString.Raise(fmt::format("{}%", Maths::CeilToInt(loadingProgressTarget * 100)));
}

void LoadStep::LetSceneIn() {
    loading->allowActivation = true;
    if (WorldManager::get) WorldManager::get->Unpause();
    Time::SetScale(1);
}

}  // namespace Corvane::TaldorEngine
