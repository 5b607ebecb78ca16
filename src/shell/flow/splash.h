#pragma once

#include "core/events/events.h"
#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// The first screen. Where there are ads it asks for consent and age once, and then shows the logo.
class Splash final : public Component {
    DESCRIBED(Splash);

public:
    int age = 16;
    Ref<UIView> LogoView;
    Ref<UIView> PrivacyView;
    Corvane::EventString SetAgeEvent;
    Corvane::EventString SetCreditsText;

    /// The value replaces the age, within 7 to 100.
    void IncrementAge(int increment);
    /// The same for a slider.
    void SlideAge(float value) { IncrementAge(Maths::RoundToInt(value)); }
    void OnClickAgree();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfService();
    /// Starts the ads and the analytics on its way.
    void LoadMainScene();

private:
    void WhenCreated() override;
    void WhenStarted() override { StartRoutine(Greet()); }

    void HideViews();
    Routine Greet();
    Routine LeaveAfterConsent();
};

}  // namespace TovaleeAdventure
