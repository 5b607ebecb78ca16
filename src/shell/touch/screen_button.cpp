/*
 * Eases a button's scale down on a press and back up on a release.
 */
#include "shell/touch/screen_button.h"

namespace BriselaAdventure {

DESCRIBE(ScreenButton, Component, METHODS(PointerDown, PointerUp));

Routine ScreenButton::ScaleTo(Vector3 target, float duration) {
    for (cacheTimer = 0; cacheTimer < duration;) {
        GetTransform().SetLocalScale(Lerp(GetTransform().LocalScale(), target, cacheTimer / duration));
        cacheTimer += Time::Delta();
        co_await NextFrame();
    }
    // The loop's last step falls short of the target, so it is set exactly here.
    GetTransform().SetLocalScale(target);
}

}  // namespace BriselaAdventure

namespace TovaleeAdventure {

DESCRIBE(Touchable, Platform::TextLabel);

}  // namespace TovaleeAdventure
