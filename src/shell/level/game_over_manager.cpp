/*
 * Runs the death screen in two timed steps joined by an event. Show stops the music and brings in
 * the view two seconds later; when the view has finished showing, its event starts Lament, which
 * plays the sound, waits and fades in the panel. Both buttons offer an interstitial under cover of
 * the fade they start.
 */
#include "shell/level/game_over_manager.h"

#include "platform/content/scene_loader.h"
#include "shell/flow/scene_change.h"
#include "shell/flow/sound_music_manager.h"
#include "shell/flow/utils.h"

namespace TovaleeAdventure {

DESCRIBE(GameOverManager, Component, FIELDS(PanelCanvasGroup, GameOverSE), METHODS(Show, OnClickRestart, OnClickExit),
         REQUIRES(UIView));

void GameOverManager::WhenStarted() {
    Get = this;
    view = Owner().Require<UIView>();
    view->Hide(true);
    view->OnShowCompleteEvent.Add(*this, [this] { StartLastingRoutine(Lament()); });
}

Routine GameOverManager::ShowLater() {
    // Cleared before the view shows, or the panel would appear along with it instead of fading in
    // after Lament's wait.
    PanelCanvasGroup->SetAlpha(0);
    SoundMusicManager::StopMusic(true);
    co_await RealSeconds(2);
    view->Show(false);
}

Routine GameOverManager::Lament() {
    GameOverSE.Play();
    co_await RealSeconds(2);
    Platform::TweenSequence::Start(*this).Fade(*PanelCanvasGroup, 1, 2);
}

void GameOverManager::OnClickRestart() {
    if (SceneChange::IsRunning()) return;
    SceneChange::WhenNextCovered(Utils::ShowInterstitial);
    SceneChange::FadeTo(Platform::SceneLoader::CurrentName());
}

void GameOverManager::OnClickExit() {
    if (SceneChange::IsRunning()) return;
    SceneChange::WhenNextCovered(Utils::ShowInterstitial);
    SceneChange::FadeTo(SceneChange::overworld);
}

}  // namespace TovaleeAdventure
