/*
 * Doubles the player's health before a level, for a rewarded video or for coins. Both ways end in
 * OnIncreaseHealth, which raises the static PlayerExtensions::MaxHealth and has the current player
 * take it over. The click handlers do nothing while a scene change runs. The view stays open after
 * a purchase; OnClickSkip closes it and has WorldManagerExtras give the input back.
 */
#include "shell/level/booster_view.h"

#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "shell/ads/ads_manager.h"
#include "shell/ads/ombrix_android.h"
#include "shell/flow/scene_change.h"
#include "shell/level/player_extensions.h"
#include "shell/level/world_manager_extras.h"
#include "shell/ui/toast_manager.h"

namespace TovaleeAdventure {

namespace {

using Platform::Host;

constexpr int boostedHealth = 6;

bool IsBoosted() { return PlayerExtensions::MaxHealth >= boostedHealth; }

}  // namespace

DESCRIBE(BoosterView, Component, FIELDS(UIView, AcornsSO),
         METHODS(OnClickHealthReward, OnClickHealthCoins, OnClickSkip, OnRewardEvent, OnIncreaseHealth, ResetEditor));

void BoosterView::OnClickHealthReward() {
    if (SceneChange::IsRunning()) return;
    // In the editor the health is given without a video. MaxHealth is then 6, so the next line
    // answers with the toast and no ad is asked for.
    if (Host::Current().kind == Host::Kind::Editor) OnIncreaseHealth();
    if (IsBoosted()) return ToastManager::Post("Max Health Ready");
    OmbrixAndroid::IsAndroid() ? OfferVideo() : ToastManager::Post("No Ads Try Later");
}

void BoosterView::OfferVideo() {
    if (!AdsManager::Instance->IsRewardVideoAvailable())
        return OmbrixAndroid::ShowToastDebug("No ads available.", true);
    // The video ends long after this call, when the view may be gone, so the callback checks its
    // Ref before use.
    AdsManager::Instance->ShowRewardedVideo([self = Ref(this)] {
        if (self) self->OnRewardEvent();
    });
}

void BoosterView::OnRewardEvent() {
    if (SceneChange::IsRunning()) return;
    OnIncreaseHealth();
    Platform::Analytics::RewardedVideoShown("Reward Health", "");
}

void BoosterView::OnClickHealthCoins() {
    if (SceneChange::IsRunning()) return;
    if (IsBoosted()) return ToastManager::Post("Max Health Ready");
    // A counter that no level variable holds could not be paid from, so it sells nothing rather than give it away.
    if (!AcornsSO->GetReference() || AcornsSO->GetValue() < price) return ToastManager::Post("You need more coins");

    // The price is taken and saved before the health rises: 500 coins leave 0, while 499 were
    // refused above.
    AcornsSO->IncrementValue(-price);
    AcornsSO->Save();
    AcornsSO->SaveManually();
    OnIncreaseHealth();
}

void BoosterView::OnClickSkip() {
    if (SceneChange::IsRunning()) return;
    UIView->Hide(false);
    WorldManagerExtras::get->OnHideBoosterView();
}

void BoosterView::OnIncreaseHealth() {
    PlayerExtensions::MaxHealth = boostedHealth;
    PlayerExtensions::get->SetMaxHealth();
}

void BoosterView::ResetEditor() { PlayerExtensions::MaxHealth = PlayerExtensions::ordinaryHealth; }

}  // namespace TovaleeAdventure
