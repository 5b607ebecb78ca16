#pragma once

#include "core/events/events.h"
#include "platform/content/scene_loader.h"
#include "world/transitions/cut_off.h"

namespace Corvane::TaldorEngine {

class ManageScenes;

/// Cover, uncover or load.
enum class LoadStepType { TransitionIn, TransitionOut, LoadScene };

enum class DeactivateStep { Deactivate, LeaveAsIs };

/// One stage of a ManageScenes.
class LoadStep {
    DESCRIBED(LoadStep);

public:
    LoadStepType type = LoadStepType::TransitionIn;
    Ref<SceneObject> sceneObject;  ///< Activated as the step starts.
    float time = 1;                ///< Of a cover or an uncover, in unscaled seconds.
    float loadSpeed = 1;           ///< The fastest that the progress shown may move, in whole bars a second.
    DeactivateStep deactivate = DeactivateStep::LeaveAsIs;  ///< After a cover or an uncover.

    Event<> onStart;
    Event<> onComplete;
    EventFloat loadingProgress;         ///< In 0..1.
    EventString loadingProgressString;  ///< "42%".

    void Reset();
    /// One frame. True in the last.
    bool Play(const ManageScenes& loader);
    /// Its scene was asked for and could not be loaded.
    bool HasFailed() const { return loading && loading->HasFailed(); }

private:
    void Start(const ManageScenes& loader);
    bool PlayTransition();
    bool PlayLoad(bool waitsForInput);
    void ShowProgress();
    void LetSceneIn();

    Ref<Platform::Image> image;
    float counter = 0;
    float loadingProgressTarget = 0;
    bool firstFrame = true;
    bool loadComplete = false;
    std::shared_ptr<Platform::SceneLoad> loading;
};

}  // namespace Corvane::TaldorEngine
