/*
 * Sets up a level at its start and links WorldManager to the shell's views. The pause button is
 * withheld through WorldManager's pause field: DisablePause empties it, and EnablePause puts back
 * the reference kept in pauseButtonSO. Showing the booster blocks the players' input until
 * BoosterView::OnClickSkip calls OnHideBoosterView. WhenStarted relies on the instances that HUD
 * and BoosterView set in WhenCreated.
 */
#include "shell/level/world_manager_extras.h"

#include "core/level/world_manager.h"
#include "shell/ads/ads_manager.h"
#include "shell/flow/scene_change.h"
#include "shell/level/booster_view.h"
#include "shell/level/hud.h"
#include "shell/level/pause_manager.h"

namespace TovaleeAdventure {

using Corvane::TaldorEngine::WorldManager;

DESCRIBE(WorldManagerExtras, Component, FIELDS(HideBoosterViewStart),
         METHODS(ShowBoosterView, OnHideBoosterView, EnablePause, DisablePause, PauseGame, UnPause, FadeScene),
         WATCHED(playTime, playTime));

void WorldManagerExtras::WhenStarted() {
    get = this;
    // Kept before DisablePause first runs, which would otherwise leave nothing for EnablePause to
    // restore.
    pauseButtonSO = WorldManager::get->pause;
    // A level opened directly waits, paused, for the player; one entered through a door goes on at once.
    if (pauseButtonSO && WorldManager::get->save.sceneDoor == 0) pauseButtonSO->ButtonPressed();
    Time::SetScale(1);
    Time::SetTargetFrameRate(60);

    AdsManager::Instance->cache_interstitial();
    AdsManager::Instance->cache_reward_ad();
    HUD::get->ShowHUD();
    ShowBoosterView();
    StartRoutine(WithholdPauseWhileCovered());
}

Routine WorldManagerExtras::WithholdPauseWhileCovered() {
    while (SceneChange::IsRunning()) {
        // Repeated each frame, so a button put back in the meantime is taken away again until the
        // change ends.
        DisablePause();
        co_await NextFrame();
    }
    EnablePause();
}

void WorldManagerExtras::ShowBoosterView() {
    // Input is not blocked on this path, since no click on the view would follow to free it.
    if (HideBoosterViewStart) return BoosterView::Get->UIView->Hide(false);
    WorldManager::get->BlockPlayerInput(true);
    BoosterView::Get->UIView->Show(false);
}

void WorldManagerExtras::OnHideBoosterView() { WorldManager::get->BlockPlayerInput(false); }

void WorldManagerExtras::EnablePause() { WorldManager::get->pause = pauseButtonSO; }

void WorldManagerExtras::DisablePause() { WorldManager::get->pause = nullptr; }

void WorldManagerExtras::PauseGame() {
    Log::Info("We should pause the game here");
    PauseManager::get->ShowPauseGame();
}

void WorldManagerExtras::UnPause() { PauseManager::get->HidePauseGame(); }

void WorldManagerExtras::FadeScene(const std::string& sceneName) { SceneChange::FadeTo(sceneName); }

}  // namespace TovaleeAdventure
