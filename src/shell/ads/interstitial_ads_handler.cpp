/*
 * Gates full-screen ads behind the caps in allowance, a counter of failed loads and a waiting
 * time, the last two kept in the preferences. SetupCallbacks has to run first, since it fills
 * network and sets initializeSuccess, without which cache_interstitial and MayShow give up. A
 * caller then loads with cache_interstitial, asks MayShow and calls ShowInterstitial, which checks
 * nothing itself. The network's answers close the loop: a display counts against the caps and
 * restarts the wait, while a failure raises the counter and may schedule another load.
 */
#include "shell/ads/interstitial_ads_handler.h"

#include "platform/content/settings.h"
#include "platform/services/preferences.h"
#include "shell/ads/ad_error.h"
#include "shell/ads/ombrix_android.h"
#include "shell/ads/prefs_extensions.h"

namespace {

using namespace std::chrono_literals;
namespace Preferences = Platform::Preferences;
using Platform::WallClock::UtcNow, Platform::WallClock::UtcTime;

constexpr auto format = Platform::AdNetwork::Format::Interstitial;
constexpr std::string_view failedLoadsKey = "InterstitialFailLoadCounter";
constexpr std::string_view firstShowKey = "cb_alwnxt_ticks";
constexpr int maxFailedLoads = 20;
constexpr auto waitBeforeFirst = 60s;
constexpr auto waitBetween = 120s;
constexpr float retrySeconds = 20;

}  // namespace

DESCRIBE(InterstitialAdsHandler, Component, WATCHED(shownToday, NumberOfInterstitialsPerDay));

void InterstitialAdsHandler::SetupCallbacks(Platform::AdNetwork& startedNetwork) {
    network = startedNetwork;
    auto& answers = network->AnswersFor(format);
    answers.onLoaded.Add(*this, [] { Log::Info("Interstitial ad successfully loaded"); });
    answers.onLoadFailed.Add(this, &InterstitialAdsHandler::NoteLoadFailure);
    answers.onDisplayed.Add(this, &InterstitialAdsHandler::NoteDisplay);
    initializeSuccess = true;
}

void InterstitialAdsHandler::cache_interstitial() {
    if (!initializeSuccess) return Log::Warning("Ad initialization failed. Cannot cache interstitial.");
    // Has to precede the counter check: a Renewed verdict sets the counter back to 0 in here, so
    // reading it first would still refuse this load.
    if (!DidNotExceedNumberOfInterstitials()) return Log::Info("Max interstitial Reached");
    if (InterstitialFailLoadCounter() >= maxFailedLoads) return;

    const UtcTime next = NextAllowedShowTime_ScreenAd();
    // The minutes are rounded up, so 61 s left reads as 2 and a wait that is still running never
    // reads as 0.
    if (const auto remaining = next - UtcNow(); remaining > 0s) {
        return Log::Info("Not enough time has passed since last interstitial. Remaining time: {} minutes",
                         std::chrono::ceil<std::chrono::minutes>(remaining).count());
    }
    if (network->IsLoaded(format)) return Log::Info("Interstitial ad is already loaded.");
    Log::Info("Attempting to load interstitial ad...");
    network->Load(format, Platform::Settings::Get().services.interstitialId);
}

bool InterstitialAdsHandler::MayShow() {
    if (!initializeSuccess || !network->IsLoaded(format)) return false;
    const UtcTime next = NextAllowedShowTime_ScreenAd();
    return UtcNow() >= next && DidNotExceedNumberOfInterstitials();
}

void InterstitialAdsHandler::ShowInterstitial() { network->Show(format); }

UtcTime InterstitialAdsHandler::NextAllowedShowTime_ScreenAd() {
    const UtcTime now = UtcNow();
    if (Preferences::HasKey(seen_first_interstitial)) {
        const UtcTime last = LastTimeInterstitialWasSeen();
        // With the clock set back by a day, last + 120 s would hold ads off for that whole day.
        // earliestTime lies in the past and so ends the wait at once.
        const bool clockWasSetBack = now < last;
        return clockWasSetBack ? PrefsExtensions::earliestTime : last + waitBetween;
    }
    // A first call at 10:00:00 stores 10:01:00, and later calls read that time instead of pushing
    // it on. Stored text that is no time yields now, which means no wait.
    if (!Preferences::HasKey(firstShowKey)) PrefsExtensions::SetTime(firstShowKey, now + waitBeforeFirst);
    return PrefsExtensions::GetTime(firstShowKey).value_or(now);
}

bool InterstitialAdsHandler::DidNotExceedNumberOfInterstitials() {
    const AdAllowance::Verdict verdict = allowance.Check();
    if (verdict == AdAllowance::Verdict::Renewed) Preferences::SetInt(failedLoadsKey, 0);
    if (verdict == AdAllowance::Verdict::HourIsFull) {
        const std::chrono::hh_mm_ss left(allowance.HourEnd() - UtcNow());
        OmbrixAndroid::ShowToastDebug(
            fmt::format("Hourly Screen Ads Reached ({} ).Reset In {:02}:{:02}:{:02}", AdAllowance::perHour,
                        left.hours().count(), left.minutes().count(), left.seconds().count()),
            true);
    }
    return AdAllowance::Allows(verdict);
}

int InterstitialAdsHandler::InterstitialFailLoadCounter() const { return Preferences::GetInt(failedLoadsKey); }

UtcTime InterstitialAdsHandler::LastTimeInterstitialWasSeen() const {
    return PrefsExtensions::GetTime(LastTimeInterstitialkey).value_or(PrefsExtensions::earliestTime);
}

void InterstitialAdsHandler::NoteDisplay() {
    // This flag moves NextAllowedShowTime_ScreenAd from the 60 s first wait to the 120 s spacing.
    Preferences::SetInt(seen_first_interstitial, 1);
    PrefsExtensions::SetTime(LastTimeInterstitialkey, UtcNow());
    allowance.CountOne();
}

void InterstitialAdsHandler::NoteLoadFailure(int code) {
    const auto error = static_cast<AdErrorCode>(code);
    if (AdErrorHelper::IsKnown(error)) {
        Log::Info("Ad Load Failed: {} (Code: {})", AdErrorHelper::GetDescription(error), code);
    }
    // RetryLater reads the counter only after its 20 s, so it sees the value stored below. Once a
    // failure brings that to 20, the retry ends in cache_interstitial without a load.
    if (AdErrorHelper::ShouldRetry(error)) StartRoutine(RetryLater());
    FailToLoad = InterstitialFailLoadCounter() + 1;
    Preferences::SetInt(failedLoadsKey, FailToLoad);
}

Routine InterstitialAdsHandler::RetryLater() {
    Log::Info("Retrying due to recoverable error...");
    co_await Seconds(retrySeconds);
    cache_interstitial();
}
