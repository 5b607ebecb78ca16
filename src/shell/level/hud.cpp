/*
 * Shows and hides the HUD during play and lights the level's stars. PlayerExtensions passes its
 * running total to OnCollectStar, and PopStars pops that many stars one after another, so those
 * already yellow pop again.
 */
#include "shell/level/hud.h"

namespace TovaleeAdventure {

using Platform::Ease, Platform::Image, Platform::TweenSequence;

DESCRIBE(HUD, Component, FIELDS(HudView), METHODS(ShowHUD, HideHUD));
DESCRIBE(StarsHUD, Component, FIELDS(GrayStar, YellowStar, Start1, Start2, Start3),
         METHODS(OnCollectStar, ResetStars, Test1Star));

void HUD::WhenCreated() {
    get = this;
    HudView->Hide(true);
}

void HUD::ShowHUD() {
    Log::Info("We should show the HUD here");
    HudView->Show(false);
}

void StarsHUD::OnCollectStar(int stars) {
    // Keeps the index within the three stars. Zero or less passes here, but the loop in PopStars
    // then makes no turn.
    if (stars <= std::ssize(Stars())) StartLastingRoutine(PopStars(stars));
}

void StarsHUD::ResetStars() {
    for (const Ref<Image>& star : Stars()) star->SetSprite(GrayStar);
}

Routine StarsHUD::PopStars(int count) {
    for (int i = 0; i < count; ++i) {
        const TweenSequence pop = Pop(Stars()[i]);
        while (pop.IsPlaying()) co_await NextFrame();
    }
}

TweenSequence StarsHUD::Pop(Ref<Image> star) {
    constexpr float seconds = 0.1f;
    // The sprite changes while the star is scaled to nothing, so the swap is not seen. Shrinking
    // and growing take 0.2 s together.
    return TweenSequence::Start(*this)
        .Scale(star->GetTransform(), Vector3::zero, seconds, Ease::OutBack)
        .Call([this, star] { star->SetSprite(YellowStar); })
        .Scale(star->GetTransform(), Vector3::one, seconds, Ease::OutBack);
}

}  // namespace TovaleeAdventure
