#include "world/transitions/manage_scenes.h"

#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ManageScenes, Component, FIELDS(nextSceneName, menuName, loadSceneOn, pause, step, text),
         METHODS(LoadScene, LoadNextScene, LoadMenu));

void ManageScenes::LoadScene(std::string_view name) {
    // Only a scene's own name starts a load, not the path that the list gives it.
    for (int index = 0; index < Platform::SceneLoader::Count(); ++index) {
        if (Platform::SceneLoader::NameAt(index) == name) return BeginSceneLoad(name);
    }
}

void ManageScenes::BeginSceneLoad(std::string_view name) {
    if (isLoading) return;
    if (pause == PauseGameType::PauseGame && WorldManager::get) WorldManager::get->PauseNoInvoke();
    for (LoadStep& stage : step) stage.Reset();
    sceneName = name;
    stepIndex = 0;
    isLoading = enteringScene = true;
}

void ManageScenes::EachFrame() {
    if (!isLoading) return;
    // A scene that failed to load leaves this one running, and the loader may be asked again once its steps are done.
    if (stepIndex == step.size() && std::ranges::any_of(step, &LoadStep::HasFailed)) isLoading = false;
    while (stepIndex < step.size() && step[stepIndex].Play(*this)) ++stepIndex;
}

}  // namespace Corvane::TaldorEngine
