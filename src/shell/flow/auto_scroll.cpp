/*
 * Moves the scroll view down a little each frame once the scene change is over, then rests and
 * fades to the main menu.
 */
#include "shell/flow/auto_scroll.h"

#include "platform/ui/controls/scroll_view.h"
#include "shell/flow/scene_change.h"

namespace TovaleeAdventure {

DESCRIBE(AutoScroll, Component, FIELDS(defaultScrollSpeed, fastScrollSpeed), REQUIRES(Platform::ScrollView));

Routine AutoScroll::Scroll() {
    const Ref view = Owner().Require<Platform::ScrollView>();
    // Position 1 is the top and 0 the bottom, which is why the loop below subtracts.
    view->SetScrollPosition(Vector2::one);
    while (SceneChange::IsRunning()) co_await NextFrame();

    while (view->VerticalPosition() > 0) {
        const float speed = Input::AnyKeyHeld() ? fastScrollSpeed : defaultScrollSpeed;
        view->SetVerticalPosition(view->VerticalPosition() - speed * Time::Delta());
        co_await NextFrame();
    }
    Log::Info("Finish the Scroll. Editor Do Nothing, else Return Main menu.");
    co_await ReturnToMenu();
}

Routine AutoScroll::ReturnToMenu() {
    constexpr float longestRest = 5;
    co_await Seconds(1);
    // A touch or key press cuts this rest short; the waits of 1 s before and 2 s after it remain.
    for (float rest = 0; rest < longestRest && Input::Touches().empty() && !Input::AnyKeyPressed();
         rest += Time::Delta()) {
        co_await NextFrame();
    }
    co_await Seconds(2);
    co_await EndOfFrame();
    SceneChange::FadeTo(SceneChange::mainMenu, 2);
}

}  // namespace TovaleeAdventure
