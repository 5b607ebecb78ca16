#pragma once

#include "platform/prelude.h"
#include "platform/services/ad_network.h"
#include "shell/ads/ad_allowance.h"
#include "shell/ads/prefs_extensions.h"

/// Decides when a video that earns a reward may be loaded, and grants the reward once it has been watched.
class RewardedAdsHandler final : public Component {
    DESCRIBED(RewardedAdsHandler);

public:
    using UtcTime = Platform::WallClock::UtcTime;

    bool initializeSuccess = false;
    int rewardLoadCount = 0;
    int rewardFailLoadCount = 0;

    void SetupCallbacks(Platform::AdNetwork& startedNetwork);
    void cache_reward_ad();
    bool is_available() const;
    /// The reward may come after its scene has gone, so it should hold Refs.
    void show_reward(std::function<void()> continueReward);
    bool DidNotExceedNumberOfRewards();

    int NumberOfRewardsPerDay() const { return allowance.DayCount(); }
    int NumberOfRewardsPerHour() const { return allowance.HourCount(); }
    UtcTime DailyRewardAdsTimeLeft() const { return allowance.DayEnd(); }
    UtcTime HourlyRewardAdsTimeLeft() const { return allowance.HourEnd(); }

private:
    static constexpr AdAllowance allowance{"NumberOfRewardsPerDay", "NumberOfRewardsPerHour", "daily_reward_time_key",
                                           "hourly_reward_time_key"};

    void NoteLoad();
    void NoteLoadFailure(int code);
    void Reward(std::string_view description);

    Ref<Platform::AdNetwork> network;
    std::function<void()> OnCompletedRewardCallback;
    std::chrono::seconds adCooldown{0};  ///< Set by the last failed load, and kept after a later success.
    UtcTime lastTimeRequest = PrefsExtensions::earliestTime;
};
