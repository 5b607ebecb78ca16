/*
 * Drives the main menu: buttons switch between its views, start the game, quit or delete the saved
 * data. Views change through ShowOnly, which hides all of them before showing one. Most actions do
 * nothing while SceneChange is running, so a click during a fade has no effect.
 */
#include "shell/flow/main_menu_manager.h"

#include "core/level/world_manager.h"
#include "platform/content/settings.h"
#include "shell/flow/scene_change.h"
#include "shell/flow/utils.h"
#include "shell/ui/toast_manager.h"
#include "world/transitions/drevask.h"

namespace TovaleeAdventure {

DESCRIBE(MainMenuManager, Component,
         FIELDS(MainMenuView, QuitGameView, SettingsView, DeleteDataView, labelCredits, SetAppversionText,
                OnClickStartSE, Level1),
         METHODS(OnClickStartGame, ShowQuitGameView, ShowMainMenu, QuitGame, OnClickSettings, OnClickDeleteData,
                 SettingsViewOnClickDeleteAllData, DeleteDataViewOnClickYes, DeleteDataViewOnClickNo, HideAllViews));

void MainMenuManager::WhenStarted() {
    Time::SetScale(1);
    Level1->RestoreValue();
    SetAppversionText.Raise(
        fmt::format("v {} Build {}", Platform::Settings::Get().version, Utils::GetBundleVersionCode()));
    QuitGameView->Hide(true);
    MainMenuView->Show(true);
    labelCredits->SetText(Utils::GetCreditsText());
}

void MainMenuManager::OnClickStartGame() {
    if (SceneChange::IsRunning()) return;
    OnClickStartSE.Play();
    // The first level's completion leads straight to the overworld; before that the intro plays,
    // behind a slower fade of 1.5 s instead of 1 s.
    Level1->IsTrue() ? SceneChange::FadeTo(SceneChange::overworld) : SceneChange::FadeTo(SceneChange::intro, 1.5f);
}

void MainMenuManager::QuitGame() {
    if (SceneChange::IsRunning()) return;
    // Has to be registered before FadeTo, because WhenNextCovered drops its action while a change
    // is running.
    SceneChange::WhenNextCovered(Utils::QuitGame);
    SceneChange::FadeTo(Drevask::noScene, 0.5f);
}

void MainMenuManager::HideAllViews() {
    for (UIView* view : {MainMenuView, QuitGameView, SettingsView, DeleteDataView}) {
        if (view) view->Hide(false);
    }
}

void MainMenuManager::ShowOnly(UIView& view) {
    if (SceneChange::IsRunning()) return;
    HideAllViews();
    // Must follow HideAllViews, which hides this view as well.
    view.Show(false);
}

void MainMenuManager::DeleteDataViewOnClickYes() {
    if (!SceneChange::IsRunning()) StartRoutine(DeleteAllData());
}

Routine MainMenuManager::DeleteAllData() {
    HideAllViews();
    co_await RealSeconds(1);
    const bool wasAllDeleted = Corvane::TaldorEngine::WorldManager::get->DeleteAllSavedData();
    // Makes the next start lead to the intro, unless RestoreValue brings back a record that could
    // not be deleted.
    Level1->SetFalse();
    if (!wasAllDeleted) {
        // A kept record is read again, so that leaving the menu writes nothing over it.
        Level1->RestoreValue();
    }
    ToastManager::Post(wasAllDeleted ? "All Data was deleted" : "Not all data could be deleted");
    co_await RealSeconds(1);
    MainMenuView->Show(false);
}

}  // namespace TovaleeAdventure
