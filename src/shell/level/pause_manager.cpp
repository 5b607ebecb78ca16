/*
 * Switches between the pause view and the confirmations for quitting and restarting. The click
 * handlers swap views or start a scene change, and do nothing while one is running.
 * WorldManagerExtras calls ShowPauseGame and HidePauseGame, so OnClickResume asks WorldManager to
 * unpause rather than hiding the views itself.
 */
#include "shell/level/pause_manager.h"

#include "core/level/world_manager.h"
#include "platform/content/scene_loader.h"
#include "shell/flow/scene_change.h"
#include "shell/flow/utils.h"
#include "shell/level/touch_controller.h"

namespace TovaleeAdventure {

DESCRIBE(PauseManager, Component, FIELDS(PauseView, QuitGameView, RestartGameView, labelLevel),
         METHODS(ShowPauseGame, HidePauseGame, OnClickResume, OnClickRestart, OnClickQuitGame, OnClickQuitGameCancel,
                 QuitLevel, RestartGame));

void PauseManager::HideViews(bool instant) {
    for (const Ref<UIView>& view : {PauseView, QuitGameView, RestartGameView}) view->Hide(instant);
}

void PauseManager::ShowPauseGame() {
    labelLevel->SetText(Utils::SceneTitle());
    PauseView->Show(false);
    // Closes the confirmations too, so the pause view stands alone when the player comes back from
    // one of them.
    QuitGameView->Hide(false);
    RestartGameView->Hide(false);
    if (TouchController::get) TouchController::get->Hide();
}

void PauseManager::HidePauseGame() {
    HideViews(false);
    // Show asks again whether the device wants the controls, so resuming does not bring them up on
    // a television.
    if (TouchController::get) TouchController::get->Show();
}

void PauseManager::OnClickResume() {
    if (SceneChange::IsRunning()) return;
    Corvane::TaldorEngine::WorldManager::get->Unpause();
}

void PauseManager::OnClickRestart() {
    if (SceneChange::IsRunning()) return;
    PauseView->Hide(false);
    QuitGameView->Hide(false);
    RestartGameView->Show(false);
}

void PauseManager::OnClickQuitGame() {
    if (SceneChange::IsRunning()) return;
    PauseView->Hide(false);
    QuitGameView->Show(false);
}

void PauseManager::OnClickQuitGameCancel() {
    if (SceneChange::IsRunning()) return;
    QuitGameView->Hide(false);
    PauseView->Show(false);
}

void PauseManager::QuitLevel() {
    if (SceneChange::IsRunning()) return;
    // Both callbacks are registered before FadeTo, so that they belong to this change: one for the
    // covered screen, one for the loaded map.
    SceneChange::WhenNextCovered([] { Log::Info("Leaving the level in frame {}", Time::Frame()); });
    SceneChange::WhenNextLoaded([] { Log::Info("Back on the map in frame {}", Time::Frame()); });
    SceneChange::FadeTo(SceneChange::overworldIndex);
}

void PauseManager::RestartGame() {
    if (SceneChange::IsRunning()) return;
    // Fading to the name of the current scene loads the same level again.
    SceneChange::FadeTo(Platform::SceneLoader::CurrentName());
}

}  // namespace TovaleeAdventure
