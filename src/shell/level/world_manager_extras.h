#pragma once

#include "core/input/input_button.h"

namespace TovaleeAdventure {

/// Starts a level: the HUD, the booster and the ads. It keeps the pause button away while the screen is covered.
///
/// A level that is entered without a scene transition starts paused.
class WorldManagerExtras final : public Component {
    DESCRIBED(WorldManagerExtras);

public:
    static inline Ref<WorldManagerExtras> get;

    bool HideBoosterViewStart = false;

    float playTime = 0;  ///< Seconds, without the pauses.

    /// Blocks the players until it is closed.
    void ShowBoosterView();
    void OnHideBoosterView();

    void EnablePause();
    void DisablePause();
    /// For the world manager's `onPause` and `onUnpause`.
    void PauseGame();
    void UnPause();

    void FadeScene(const std::string& sceneName);

private:
    void WhenStarted() override;
    void EachFrame() override { playTime += Time::Delta(); }

    Routine WithholdPauseWhileCovered();

    Ref<Corvane::TaldorEngine::InputButtonSO> pauseButtonSO;
};

}  // namespace TovaleeAdventure
