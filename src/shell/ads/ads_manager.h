#pragma once

#include <filesystem>

#include "shell/ads/interstitial_ads_handler.h"
#include "shell/ads/rewarded_ads_handler.h"

/// The game's side of advertising: consent, the player's region and the three kinds of ad. It lasts for the whole run.
class AdsManager final : public Component {
    DESCRIBED(AdsManager);

public:
    using LocationCallback = std::function<void(const std::string& json)>;

    static constexpr std::string_view LocationFileName = "location.json";
    static inline Ref<AdsManager> Instance;

    bool initializeSuccess = false;
    Ref<InterstitialAdsHandler> interstitialAdsHandler;
    Ref<RewardedAdsHandler> rewardedAdsHandler;
    /// Both are false until the location is known.
    bool isGdprRegion = false;
    bool isCoppaRegion = false;

    /// Makes the one instance, unless it exists.
    static void AutoInit();

    // Consent.
    bool IsUserConsentGranted() const;
    void SetUserConsentGranted(bool consent);
    /// -1 until the player has given it.
    int UserAge() const;
    void SetUserAge(int age);

    /// Tells the network about consent and whether the player is a child.
    void SetupBeforeInitialize();
    /// Starts the network. Until that has succeeded, every request is refused.
    void Initialize();

    void cache_interstitial() { interstitialAdsHandler->cache_interstitial(); }
    void ShowInterstitialIfAble();

    void cache_reward_ad() { rewardedAdsHandler->cache_reward_ad(); }
    bool IsRewardVideoAvailable() const { return rewardedAdsHandler->is_available(); }
    void ShowRewardedVideo(std::function<void()> reward) { rewardedAdsHandler->show_reward(std::move(reward)); }
    int rewards_per_hour() const { return rewardedAdsHandler->NumberOfRewardsPerHour(); }

    /// It shows as soon as it has loaded.
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    static std::filesystem::path LocationFilePath();
    /// Answers at once from a cache that is younger than `frequencyInSeconds`, and otherwise after a fetch.
    void GetLocation(LocationCallback callback, int frequencyInSeconds);

private:
    void WhenCreated() override { Instance = this; }
    void WhenStarted() override;

    void ConnectHandlers();
    Routine FetchLocationData(LocationCallback callback);
    void DecideRegion(const std::string& json);

    Ref<Platform::AdNetwork> network;  ///< Empty on a host without ads.
    bool hasBanner = false;
};
