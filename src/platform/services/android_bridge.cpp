/*
 * Stands in for the Android calls without reaching a device: every feature name but
 * televisionFeature gets false, and isLong changes only the first word of the logged toast.
 */
#include "platform/services/android_bridge.h"

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/services/application.h"

namespace Platform::AndroidBridge {

bool HasSystemFeature(std::string_view feature) { return feature == televisionFeature && Host::Current().isTelevision; }

int PackageVersionCode() { return Settings::Get().buildNumber; }

void ShowToast(std::string_view message, bool isLong) { Log::Info("{} toast: {}", isLong ? "Long" : "Short", message); }

}  // namespace Platform::AndroidBridge
