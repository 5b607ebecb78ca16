#pragma once

#include <string_view>

/// What the game asks of Android, answered from the Host and the settings.
namespace Platform::AndroidBridge {

inline constexpr std::string_view televisionFeature = "android.software.leanback";

bool HasSystemFeature(std::string_view feature);
int PackageVersionCode();
/// Goes to the log.
void ShowToast(std::string_view message, bool isLong);

}  // namespace Platform::AndroidBridge
