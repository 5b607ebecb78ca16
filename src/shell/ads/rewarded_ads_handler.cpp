/*
 * Loads rewarded videos under the hourly and daily caps and a cooldown, and runs the caller's
 * callback once the network reports the reward. SetupCallbacks must come first, as it fills
 * network and sets initializeSuccess. show_reward parks the callback in OnCompletedRewardCallback,
 * and Reward takes it out again. Failed loads only set the cooldown; the next attempt comes when
 * cache_reward_ad is called again.
 */
#include "shell/ads/rewarded_ads_handler.h"

#include "platform/content/settings.h"
#include "shell/ads/ad_error.h"
#include "shell/ads/ombrix_android.h"

namespace {

using namespace std::chrono_literals;
using Platform::WallClock::UtcNow;

constexpr auto format = Platform::AdNetwork::Format::Rewarded;
constexpr auto timeForALoad = 15s;

std::chrono::seconds CooldownAfter(AdErrorCode error) {
    using enum AdErrorCode;
    switch (error) {
        case MediationNoFill:
        case RewardedVideoConflict: return 30s;
        case ServerResponseFailed: return 45s;
        case NoAvailableRewardedAds: return 60s;
        case PlacementCappingLimit:
        case DailyCapReached: return 5min;
        default: return 15s;
    }
}

}  // namespace

DESCRIBE(RewardedAdsHandler, Component, WATCHED(rewardsToday, NumberOfRewardsPerDay));

void RewardedAdsHandler::SetupCallbacks(Platform::AdNetwork& startedNetwork) {
    network = startedNetwork;
    auto& answers = network->AnswersFor(format);
    answers.onLoaded.Add(this, &RewardedAdsHandler::NoteLoad);
    answers.onLoadFailed.Add(this, &RewardedAdsHandler::NoteLoadFailure);
    answers.onRewarded.Add(this, &RewardedAdsHandler::Reward);
    initializeSuccess = true;
}

void RewardedAdsHandler::cache_reward_ad() {
    if (!initializeSuccess || !DidNotExceedNumberOfRewards()) return;
    if (UtcNow() - lastTimeRequest < adCooldown) return Log::Info("Skipping ad request due to cooldown.");
    if (network->IsLoaded(format)) return;

    Log::Info("Trying to load reward ad");
    // The stored time lies 15 s ahead, so the difference checked above starts at -15 s. With a
    // cooldown of 30 s the next request is possible 45 s after this one, and with none after 15 s.
    lastTimeRequest = UtcNow() + timeForALoad;
    network->Load(format, {});
}

bool RewardedAdsHandler::is_available() const {
    if (!initializeSuccess) Log::Info("Probably not android device");
    return initializeSuccess && network->IsLoaded(format);
}

void RewardedAdsHandler::show_reward(std::function<void()> continueReward) {
    // Replaces a callback that has not been claimed yet. It is stored before Show, so a reward
    // answer finds it in place.
    OnCompletedRewardCallback = std::move(continueReward);
    if (network && network->IsLoaded(format)) network->Show(format);
}

bool RewardedAdsHandler::DidNotExceedNumberOfRewards() {
    const AdAllowance::Verdict verdict = allowance.Check();
    if (verdict == AdAllowance::Verdict::HourIsFull) {
        const auto left = std::chrono::floor<std::chrono::minutes>(allowance.HourEnd() - UtcNow());
        OmbrixAndroid::ShowToastDebug(fmt::format("Max reward per hour wait {} minutes", left.count()), true);
    }
    return AdAllowance::Allows(verdict);
}

void RewardedAdsHandler::NoteLoad() {
    Log::Info("I got a rewarded video");
    ++rewardLoadCount;
}

void RewardedAdsHandler::NoteLoadFailure(int code) {
    ++rewardFailLoadCount;
    adCooldown = CooldownAfter(static_cast<AdErrorCode>(code));
    Log::Info("Ad failed with error {}, retrying in {} seconds.", code, adCooldown.count());
}

void RewardedAdsHandler::Reward(std::string_view description) {
    Log::Info("Rewarded for {}", description);
    // Without a waiting callback nothing is granted, so the answer does not count against the caps
    // either.
    if (!OnCompletedRewardCallback) return;
    allowance.CountOne();
    // The member is emptied before the call, so a second answer grants nothing, and a callback
    // that calls show_reward again keeps the new one it stores.
    std::exchange(OnCompletedRewardCallback, {})();
}
