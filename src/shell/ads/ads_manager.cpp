/*
 * Sets up advertising and passes the game's requests on to the network and the ad handlers.
 * AutoInit builds one lasting object with the manager, both handlers and the network.
 * SetupBeforeInitialize reports consent and age, and Initialize starts the network, whose start
 * event then connects the handlers. Banners are handled here directly, with hasBanner telling
 * whether one has been asked for.
 */
#include "shell/ads/ads_manager.h"

#include "platform/content/settings.h"
#include "platform/services/application.h"
#include "platform/services/preferences.h"
#include "shell/ads/ombrix_android.h"

namespace {

namespace Preferences = Platform::Preferences;
using Format = Platform::AdNetwork::Format;

// Saved answers are found by these two keys, so renaming one loses what players have already
// entered.
constexpr std::string_view consentKey = "IsUserConsentGranted";
constexpr std::string_view ageKey = "UserAge";
constexpr int endOfChildhood = 14;

const Platform::ServiceSettings& Services() { return Platform::Settings::Get().services; }

}  // namespace

DESCRIBE(AdsManager, Component,
         METHODS(LoadBanner, ShowBanner, HideBanner, SetUserConsentGranted, SetupBeforeInitialize),
         PROPERTY(UserAge, UserAge, SetUserAge), WATCHED(initializeSuccess, initializeSuccess),
         WATCHED(isGdprRegion, isGdprRegion), WATCHED(isCoppaRegion, isCoppaRegion));

void AdsManager::AutoInit() {
    if (Instance) return;
    SceneObject& object = Scene::Create("AdsManager");
    Scene::KeepAcrossScenes(object);
    auto& manager = object.Add<AdsManager>();
    manager.interstitialAdsHandler = object.Add<InterstitialAdsHandler>();
    manager.rewardedAdsHandler = object.Add<RewardedAdsHandler>();
    manager.network = Platform::AdNetwork::AddTo(object);
}

bool AdsManager::IsUserConsentGranted() const { return Preferences::GetInt(consentKey) == 1; }

void AdsManager::SetUserConsentGranted(bool consent) { Preferences::SetInt(consentKey, consent ? 1 : 0); }

int AdsManager::UserAge() const { return Preferences::GetInt(ageKey, -1); }

void AdsManager::SetUserAge(int age) { Preferences::SetInt(ageKey, age); }

void AdsManager::SetupBeforeInitialize() {
    if (!network) return;
    network->SetConsent(IsUserConsentGranted());
    // In a COPPA region an age of 13 gives true and 14 gives false; an age not given is -1 and so
    // counts as a child's. The region flag is false until the location is known, so an earlier
    // call reports false.
    network->SetMetadata("is_child_directed", isCoppaRegion && UserAge() < endOfChildhood ? "true" : "false");
}

void AdsManager::Initialize() {
    if (!network) return;
    if (Platform::Host::Current().isDevelopmentBuild) network->SetMetadata("is_test_suite", "enable");

    std::vector formats{Format::Rewarded, Format::Interstitial};
    if (!Services().bannerAdUnitId.empty()) formats.push_back(Format::Banner);
    // Added before Start, so that the event cannot come before its listener.
    network->onStarted.Add(this, &AdsManager::ConnectHandlers);
    network->Start(Services().adApplicationKey, formats);
}

void AdsManager::ConnectHandlers() {
    // A repeated start event must not set up the handlers' callbacks twice.
    if (initializeSuccess) return;
    OmbrixAndroid::ShowToastDebug("The ad network has started", true);
    interstitialAdsHandler->SetupCallbacks(*network);
    rewardedAdsHandler->SetupCallbacks(*network);
    initializeSuccess = true;
}

void AdsManager::ShowInterstitialIfAble() {
    if (interstitialAdsHandler->MayShow()) interstitialAdsHandler->ShowInterstitial();
}

void AdsManager::LoadBanner() {
    if (!network || OmbrixAndroid::IsPlayingOnTV() || Services().bannerAdUnitId.empty()) return;
    // Set before the load, because onLoaded calls ShowBanner, which would start another load if
    // this were still false.
    hasBanner = true;
    network->AnswersFor(Format::Banner).onLoaded.Add(this, &AdsManager::ShowBanner);
    network->Load(Format::Banner, Services().bannerAdUnitId);
}

void AdsManager::ShowBanner() { hasBanner ? network->Show(Format::Banner) : LoadBanner(); }

void AdsManager::HideBanner() {
    // LoadBanner sets hasBanner only after it has found a network, so this test covers a host
    // without ads.
    if (hasBanner) network->HideBanner();
}
