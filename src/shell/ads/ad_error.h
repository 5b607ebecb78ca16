/*
 * Names the ad network's numeric error codes and declares the helpers that describe them and say
 * whether to retry.
 */
#pragma once

#include <string_view>

/// The ad network's error codes that the game knows.
enum class AdErrorCode {
    // The values have to match the network's own numbers, so a new entry needs its number spelled
    // out.
    InitFailure = 508,
    MediationNoFill = 509,
    ServerResponseFailed = 510,
    NoInternetConnection = 520,
    PlacementCappingLimit = 524,
    DailyCapReached = 526,
    AuctionInfoMissing = 1007,
    RewardedVideoConflict = 1022,
    NoAvailableRewardedAds = 1023,
    EmptyWaterfall = 1035,
    InterstitialConflict = 1036,
    InterstitialLoadConflict = 1037,
    InterstitialShowException = 1039,
};

namespace AdErrorHelper {

bool IsKnown(AdErrorCode errorCode);
std::string_view GetDescription(AdErrorCode errorCode);
bool ShouldRetry(AdErrorCode errorCode);

}  // namespace AdErrorHelper
