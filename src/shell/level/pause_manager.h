#pragma once

#include "platform/ui/graphics/text_label.h"
#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// The pause screen and its two confirmations. The world manager does the pausing.
class PauseManager final : public Component {
    DESCRIBED(PauseManager);

public:
    static inline Ref<PauseManager> get;

    Ref<UIView> PauseView;
    Ref<UIView> QuitGameView;
    Ref<UIView> RestartGameView;
    Ref<Platform::TextLabel> labelLevel;

    /// Also the way back from a confirmation.
    void ShowPauseGame();
    void HidePauseGame();

    void OnClickResume();
    void OnClickRestart();
    void OnClickQuitGame();
    void OnClickQuitGameCancel();
    void QuitLevel();
    void RestartGame();

private:
    void WhenCreated() override { get = this; }
    void WhenStarted() override { HideViews(true); }

    void HideViews(bool instant);
};

}  // namespace TovaleeAdventure
