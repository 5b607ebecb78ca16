#pragma once

#include <string_view>

/// Android's services, with what takes their place on other hosts.
namespace OmbrixAndroid {

bool IsAndroid();
void ShowToast(std::string_view messageToast, bool useLong);
/// Only a log line outside development builds.
void ShowToastDebug(std::string_view message, bool useLong);
bool IsPlayingOnTV();

}  // namespace OmbrixAndroid
