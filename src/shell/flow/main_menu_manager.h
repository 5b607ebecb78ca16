#pragma once

#include "platform/audio/sound_event.h"
#include "platform/ui/graphics/text_label.h"
#include "shell/ui/ui_view.h"
#include "world/variables/world_bool.h"

namespace TovaleeAdventure {

/// The main menu, which shows one of its four views at a time. Its scene needs a world manager, for the save folder.
class MainMenuManager final : public Component {
    DESCRIBED(MainMenuManager);

public:
    Ref<UIView> MainMenuView;
    Ref<UIView> QuitGameView;
    Ref<UIView> SettingsView;
    Ref<UIView> DeleteDataView;
    Ref<Platform::TextLabel> labelCredits;
    Corvane::EventString SetAppversionText;
    Platform::SoundEvent OnClickStartSE;
    /// Whether the first level has been completed. Until then the game starts with the intro.
    Ref<Corvane::TaldorEngine::WorldBool> Level1;

    void OnClickStartGame();
    void QuitGame();

    void ShowMainMenu() { ShowOnly(*MainMenuView); }
    void ShowQuitGameView() { ShowOnly(*QuitGameView); }
    void OnClickSettings() { ShowOnly(*SettingsView); }
    void OnClickDeleteData() { ShowOnly(*DeleteDataView); }
    void SettingsViewOnClickDeleteAllData() { ShowOnly(*DeleteDataView); }
    void DeleteDataViewOnClickNo() { ShowOnly(*SettingsView); }
    void DeleteDataViewOnClickYes();
    void HideAllViews();

private:
    void WhenCreated() override { HideAllViews(); }
    void WhenStarted() override;

    void ShowOnly(UIView& view);
    Routine DeleteAllData();
};

}  // namespace TovaleeAdventure
