/*
 * Runs the first screen and leads to the main menu. On desktop Greet goes straight on; elsewhere
 * it shows the logo if consent was granted before, or else the privacy view, where it ends.
 * OnClickAgree then picks up the path through LeaveAfterConsent. Both ways meet in LoadMainScene,
 * which starts ads and analytics before the fade.
 */
#include "shell/flow/splash.h"

#include "platform/content/settings.h"
#include "platform/services/analytics.h"
#include "platform/services/application.h"
#include "shell/ads/ads_manager.h"
#include "shell/flow/scene_change.h"
#include "shell/flow/utils.h"

namespace TovaleeAdventure {

using Platform::Host, Platform::Settings;

DESCRIBE(Splash, Component, FIELDS(age, LogoView, PrivacyView, SetAgeEvent, SetCreditsText),
         METHODS(IncrementAge, SlideAge, OnClickAgree, OnClickPrivacyPolicy, OnClickTermsOfService, LoadMainScene));

void Splash::WhenCreated() {
    SetCreditsText.Raise(Utils::GetCreditsText());
    HideViews();
}

void Splash::HideViews() {
    LogoView->Hide(true);
    PrivacyView->Hide(true);
}

Routine Splash::Greet() {
    Time::SetScale(1);
    SetAgeEvent.Raise(std::to_string(age));
    co_await NextFrame();
    HideViews();
    co_await NextFrame();

    if (Host::Current().kind != Host::Kind::Desktop) {
        // The routine ends here without loading a scene, so only a click can lead on from the
        // privacy view.
        if (!AdsManager::Instance->IsUserConsentGranted()) co_return PrivacyView->Show(false);
        LogoView->Show(false);
        while (!LogoView->IsVisible()) co_await NextFrame();
        co_await Seconds(1);
    }
    LoadMainScene();
}

void Splash::IncrementAge(int increment) {
    // Despite the name nothing is added: 30 sets the age to 30, 3 gives 7 and 150 gives 100.
    age = std::clamp(increment, 7, 100);
    SetAgeEvent.Raise(std::to_string(age));
}

void Splash::OnClickAgree() {
    if (SceneChange::IsRunning()) return;
    // Age and consent are both stored before LoadMainScene initialises the ads about 4 s later.
    AdsManager::Instance->SetUserAge(age);
    AdsManager::Instance->SetUserConsentGranted(true);
    StartRoutine(LeaveAfterConsent());
}

Routine Splash::LeaveAfterConsent() {
    PrivacyView->Hide(false);
    co_await RealSeconds(2);
    LogoView->Show(false);
    co_await RealSeconds(2);
    LoadMainScene();
}

void Splash::OnClickPrivacyPolicy() {
    if (!SceneChange::IsRunning()) Platform::Application::OpenUrl(Settings::Get().services.privacyPolicyUrl);
}

void Splash::OnClickTermsOfService() {
    if (!SceneChange::IsRunning()) Platform::Application::OpenUrl(Settings::Get().services.termsOfServiceUrl);
}

void Splash::LoadMainScene() {
    // A call during the fade returns before the ads and analytics, so it does not initialise them
    // again.
    if (SceneChange::IsRunning()) return;
    AdsManager::Instance->SetupBeforeInitialize();
    AdsManager::Instance->Initialize();
    Platform::Analytics::Initialize();
    SceneChange::FadeTo(SceneChange::mainMenuIndex, 2);
}

}  // namespace TovaleeAdventure
