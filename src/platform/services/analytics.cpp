/*
 * Turns each event into one log line and keeps no state, so calls may come in any order;
 * Completed("a", "b", "c", 5) ends in "a:b:c = 5".
 */
#include "platform/services/analytics.h"

#include "platform/base/log.h"

namespace Platform::Analytics {

void Initialize() { Log::Info("Analytics: started"); }

void Completed(std::string_view first, std::string_view second, std::string_view third, int score) {
    Log::Info("Analytics: complete {}:{}:{} = {}", first, second, third, score);
}

void RewardedVideoShown(std::string_view source, std::string_view placement) {
    Log::Info("Analytics: show rewarded video {}:{}", source, placement);
}

}  // namespace Platform::Analytics
