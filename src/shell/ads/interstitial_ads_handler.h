#pragma once

#include "platform/prelude.h"
#include "platform/services/ad_network.h"
#include "shell/ads/ad_allowance.h"

/// Decides when a full-screen ad between two scenes may be loaded and shown.
class InterstitialAdsHandler final : public Component {
    DESCRIBED(InterstitialAdsHandler);

public:
    using UtcTime = Platform::WallClock::UtcTime;

    static constexpr std::string_view seen_first_interstitial = "seen_first_interstitial";
    static constexpr std::string_view LastTimeInterstitialkey = "LastTimeInterstitialkey";
    static constexpr std::string_view DailyInterstitialTimeLeft_Key = "DailyInterstitialTimeLeft_Key";
    static constexpr std::string_view last_interstitial_hour_time_key = "last_interstitial_hour_time_A";

    int FailToLoad = 0;  ///< The failed-load counter as of the last failure.
    bool initializeSuccess = false;

    void SetupCallbacks(Platform::AdNetwork& startedNetwork);
    void cache_interstitial();
    /// One is loaded, the last is long enough ago, and the caps leave room.
    bool MayShow();
    void ShowInterstitial();

    /// The first call ever starts the wait for the first ad.
    UtcTime NextAllowedShowTime_ScreenAd();
    bool DidNotExceedNumberOfInterstitials();

    int NumberOfInterstitialsPerDay() const { return allowance.DayCount(); }
    int NumberOfInterstitialsPerHour() const { return allowance.HourCount(); }
    int InterstitialFailLoadCounter() const;
    UtcTime LastTimeInterstitialWasSeen() const;
    UtcTime DailyInterstitialsTimeLeft() const { return allowance.DayEnd(); }
    UtcTime HourlyInterstitialsTimeLeft() const { return allowance.HourEnd(); }

private:
    static constexpr AdAllowance allowance{"NumberOfInterstitialsPerDay", "NumberOfInterstitialsPerHour",
                                           DailyInterstitialTimeLeft_Key, last_interstitial_hour_time_key};

    void NoteDisplay();
    void NoteLoadFailure(int code);
    Routine RetryLater();

    Ref<Platform::AdNetwork> network;
};
