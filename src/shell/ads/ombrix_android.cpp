/*
 * Routes toasts and device queries to AndroidBridge on Android; elsewhere toasts become log lines
 * and the television query answers false.
 */
#include "shell/ads/ombrix_android.h"

#include "platform/base/log.h"
#include "platform/services/android_bridge.h"
#include "platform/services/application.h"

namespace OmbrixAndroid {

using namespace Platform;

bool IsAndroid() { return Host::Current().kind == Host::Kind::Android; }

void ShowToast(std::string_view messageToast, bool useLong) {
    IsAndroid() ? AndroidBridge::ShowToast(messageToast, useLong) : Log::Info("EDITOR: {}", messageToast);
}

void ShowToastDebug(std::string_view message, bool useLong) {
    Host::Current().isDevelopmentBuild ? ShowToast(message, useLong) : Log::Info("Android Toast Msg: {}", message);
}

// The order matters: the bridge is asked only after the host has proved to be Android.
bool IsPlayingOnTV() { return IsAndroid() && AndroidBridge::HasSystemFeature(AndroidBridge::televisionFeature); }

}  // namespace OmbrixAndroid
