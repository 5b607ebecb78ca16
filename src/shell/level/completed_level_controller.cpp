/*
 * Plays the end of a level as one timed routine: the touch controls and the music stop, a message
 * comes and goes, then the result appears and last the button to the overworld.
 * LevelController::OnCompletedLevel starts it. The views and the button are hidden at creation, so
 * that the routine can bring them in.
 */
#include "shell/level/completed_level_controller.h"

#include "shell/flow/scene_change.h"
#include "shell/flow/sound_music_manager.h"
#include "shell/flow/utils.h"
#include "shell/level/touch_controller.h"

namespace TovaleeAdventure {

DESCRIBE(CompletedLevelController, Component,
         FIELDS(ViewCompletedLevelMessage, ViewCompletedLevel, NextButton, CompletedLevelSE, SetLevelName, StarLeft,
                StarCenter, StarRight),
         METHODS(CompletedLevel, OnClickMainMenu));

void CompletedLevelController::WhenCreated() {
    get = this;
    ViewCompletedLevelMessage->Hide(true);
    ViewCompletedLevel->Hide(true);
    NextButton->SetActive(false);
}

Routine CompletedLevelController::Celebrate() {
    if (TouchController::get) TouchController::get->Hide();
    SoundMusicManager::StopMusic(true);

    // Counted from the start, the message shows at 0.5 s and goes at 2 s, the result comes at 3.2
    // s and the button at 3.7 s.
    co_await RealSeconds(0.5f);
    CompletedLevelSE.Play();
    ViewCompletedLevelMessage->Show(false);

    co_await RealSeconds(1.5f);
    ViewCompletedLevelMessage->Hide(false);

    co_await RealSeconds(1.2f);
    SetLevelName.Raise(Utils::SceneTitle());
    ViewCompletedLevel->Show(false);
    if (SoundMusicManager::Instance) SoundMusicManager::Instance->PlayMusic(true);

    co_await RealSeconds(0.5f);
    NextButton->SetActive(true);
}

void CompletedLevelController::OnClickMainMenu() {
    if (SceneChange::IsRunning()) return;
    // Registered before the fade starts, so the interstitial is offered while this same change
    // covers the screen.
    SceneChange::WhenNextCovered(Utils::ShowInterstitial);
    SceneChange::FadeTo(SceneChange::overworldIndex);
}

}  // namespace TovaleeAdventure
