/*
 * Turns the ad network's error codes into text and says which are worth another try. IsKnown rests
 * on GetDescription, so a code counts as known when the switch there has a case for it.
 */
#include "shell/ads/ad_error.h"

namespace AdErrorHelper {

namespace {

using enum AdErrorCode;

constexpr std::string_view unknown = "Unknown error code.";

}  // namespace

// Compares the text, so no case may return the same words as unknown.
bool IsKnown(AdErrorCode errorCode) { return GetDescription(errorCode) != unknown; }

std::string_view GetDescription(AdErrorCode errorCode) {
    switch (errorCode) {
        case InitFailure: return "Init failure of the mediation/Network, or API mode mismatch.";
        case MediationNoFill: return "Show Fail: No ads to show.";
        case ServerResponseFailed: return "Load Fail: Server response failed.";
        case NoInternetConnection: return "Show Fail: No internet connection.";
        case PlacementCappingLimit: return "Show Fail: Placement has reached its pace or capping limit.";
        case DailyCapReached: return "Show Fail: Ad unit has reached its daily cap per session.";
        case AuctionInfoMissing: return "Auction Fail: Auction request did not contain all required information.";
        case RewardedVideoConflict: return "Show Fail: Cannot show a rewarded video while another is showing.";
        case NoAvailableRewardedAds: return "Show Fail: No available rewarded video ads to show.";
        case EmptyWaterfall: return "Empty Waterfall: No ads available in the waterfall.";
        case InterstitialConflict: return "Show Fail: Cannot show an interstitial while another is showing.";
        case InterstitialLoadConflict: return "Load Fail: Cannot load an interstitial while another is showing.";
        case InterstitialShowException: return "Exception while calling show interstitial.";
    }
    // Reached by a number without an enumerator, such as 511 cast to the enum, and by an
    // enumerator that has no case above.
    return unknown;
}

bool ShouldRetry(AdErrorCode errorCode) {
    // Only 510 and 520 give true. Unknown codes give false, so a new code is not retried until it
    // is added here.
    return errorCode == ServerResponseFailed || errorCode == NoInternetConnection;
}

}  // namespace AdErrorHelper
