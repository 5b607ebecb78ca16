#pragma once

#include "world/transitions/load_step.h"
#include "world/transitions/pause_game_type.h"

namespace Corvane::TaldorEngine {

/// Whether the loaded scene takes over at once, or waits for a key or a touch.
enum class LoadSceneOn { Automatically, OnUserInput };

/// Leaves the scene in stages that a designer lists, such as a cover and then a load with a progress bar.
class ManageScenes final : public Component {
    DESCRIBED(ManageScenes);

public:
    /// Some staged load has begun in this run.
    static inline bool enteringScene = false;

    std::string nextSceneName;
    std::string menuName;
    LoadSceneOn loadSceneOn = LoadSceneOn::Automatically;
    PauseGameType pause = PauseGameType::PauseGame;  ///< Only `PauseGame` does anything here.
    std::vector<LoadStep> step;
    std::vector<Ref<Platform::Texture>> text;  ///< Each cover and uncover picks one as its pattern.

    std::string sceneName;  ///< Of the scene being loaded.

    /// Ignored for an unknown scene, and while the steps of an earlier request are playing.
    void LoadScene(std::string_view name);
    void LoadNextScene() { LoadScene(nextSceneName); }
    void LoadMenu() { LoadScene(menuName); }

private:
    void BeginSceneLoad(std::string_view name);
    void EachFrame() override;

    bool isLoading = false;
    std::size_t stepIndex = 0;
};

}  // namespace Corvane::TaldorEngine
