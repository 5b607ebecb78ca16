/*
 * Gives the level screens a few small calls into the platform and ads services; ShowInterstitial
 * takes no arguments, so it can be handed to SceneChange::WhenNextCovered as a callback.
 */
#include "shell/flow/utils.h"

#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/services/android_bridge.h"
#include "platform/services/application.h"
#include "shell/ads/ads_manager.h"

namespace TovaleeAdventure::Utils {

void ShowInterstitial() {
    Log::Info("Offering an interstitial");
    AdsManager::Instance->ShowInterstitialIfAble();
}

void QuitGame() { Platform::Application::Quit(); }

int GetBundleVersionCode() { return Platform::AndroidBridge::PackageVersionCode(); }

const std::string& GetCreditsText() { return Platform::Settings::Get().credits; }

std::string SceneTitle() {
    std::string title = Platform::SceneLoader::CurrentName();
    // Works on a copy, so the loader's own name keeps its underscores: "Level_3_b" reads "Level 3
    // b".
    std::ranges::replace(title, '_', ' ');
    return title;
}

}  // namespace TovaleeAdventure::Utils
