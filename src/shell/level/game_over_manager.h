#pragma once

#include "platform/audio/sound_event.h"
#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// The screen after the player's death. It stands on the object of its view, which must start active.
class GameOverManager final : public Component {
    DESCRIBED(GameOverManager);

public:
    static inline Ref<GameOverManager> Get;

    Ref<Platform::CanvasGroup> PanelCanvasGroup;  ///< Fades in some time after the view.
    Platform::SoundEvent GameOverSE;

    void Show() { StartLastingRoutine(ShowLater()); }
    void OnClickRestart();
    void OnClickExit();

private:
    void WhenStarted() override;

    Routine ShowLater();
    Routine Lament();

    Ref<UIView> view;
};

}  // namespace TovaleeAdventure
