#pragma once

#include "platform/ui/graphics/image.h"
#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// What stays on the screen during play.
class HUD final : public Component {
    DESCRIBED(HUD);

public:
    static inline Ref<HUD> get;

    Ref<UIView> HudView;

    void ShowHUD();
    void HideHUD() { HudView->Hide(false); }

private:
    void WhenCreated() override;
};

/// The three stars of a level, which light up from the left.
class StarsHUD final : public Component {
    DESCRIBED(StarsHUD);

public:
    static inline Ref<StarsHUD> get;

    Ref<Platform::Sprite> GrayStar;
    Ref<Platform::Sprite> YellowStar;
    Ref<Platform::Image> Start1;
    Ref<Platform::Image> Start2;
    Ref<Platform::Image> Start3;

    /// Pops that many stars in turn. A count outside 1 to 3 does nothing.
    void OnCollectStar(int stars);
    void ResetStars();
    void Test1Star() { OnCollectStar(1); }

private:
    void WhenCreated() override { get = this; }

    std::array<Ref<Platform::Image>, 3> Stars() const { return {Start1, Start2, Start3}; }
    Routine PopStars(int count);
    Platform::TweenSequence Pop(Ref<Platform::Image> star);
};

}  // namespace TovaleeAdventure
