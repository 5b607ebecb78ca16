#pragma once

#include <string_view>

/// Reports how the game is played. Events go to the log, and nowhere else.
namespace Platform::Analytics {

void Initialize();
/// A step of progress was completed. The three names run from the general to the particular.
void Completed(std::string_view first, std::string_view second, std::string_view third, int score);
void RewardedVideoShown(std::string_view source, std::string_view placement);

}  // namespace Platform::Analytics
