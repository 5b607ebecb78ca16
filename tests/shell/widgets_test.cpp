/*
 * Drives views, buttons, toasts, gestures, input prompts, key capture and rumble in small JSON
 * scenes, feeding input and stepping frames by hand. Where the order of events matters, Listen
 * appends a name to one shared list as an event fires, and TakeHeard empties it, so a check sees
 * what fired since the last one. LoadView stops scaled time, so what its tests see move has to run
 * on unscaled time. A scene must be loaded before Listen, which ties its handlers to an object of
 * that scene.
 */
#include "platform/services/application.h"
#include "platform/ui/events/event_system.h"
#include "shell/options/input_rumble.h"
#include "shell/options/rebind_input_button.h"
#include "shell/touch/gesture_controller.h"
#include "shell/ui/input_prompt.h"
#include "shell/ui/toast_manager.h"
#include "shell/ui/ui_button.h"
#include "shell/ui/ui_select_reticle.h"
#include "support/scene_test.h"

namespace {

using namespace ombrix::games::brellix::runtime;
using namespace TovaleeAdventure;
namespace InputFeed = Platform::InputFeed;

class WidgetsTest : public SceneTest {
protected:
    static constexpr Vector2 middle{640, 360};

    /// A view with the button "A" in the middle of the screen and "B" below it, while time stands still.
    UIView& LoadView(std::string_view members) {
        // The members land inside the UIView object after a comma, so they come without outer
        // braces and must not be empty. Doubled braces are fmt's escape for single ones.
        Load(fmt::format(R"({{"template": "templates/ui/canvas", "children": [
            {{"name": "View", "components": [{{"type": "UIView", {}}}], "children": [
                {{"name": "A", "template": "templates/ui/button"}},
                {{"name": "B", "template": "templates/ui/button", "position": [0, -200]}}]}}]}})",
                         members));
        Time::SetScale(0);
        Step(3);
        return Get<UIView>("UI/View");
    }

    template <class... Payload>
    void Listen(Handlers<Payload...>& event, std::string name) {
        // The first root owns the handler, so at least one object must be loaded. The name is
        // captured by copy because the parameter is gone when the event fires.
        event.Add(*Scene::Roots().front(), [this, name](Payload...) { heard.push_back(name); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

private:
    // Names in the order of firing, across every event that was passed to Listen.
    std::vector<std::string> heard;
};

TEST_F(WidgetsTest, AViewPlaysItsStepsInTurnAndEndsInPlace) {
    UIView& view = LoadView(R"("OnStart": "InstantHide", "ShowFade": {"Enable": true, "Duration": 0.5, "FadeEnd": 0.5},
                               "ShowMove": {"Enable": true, "Duration": 0.5, "MoveEnd": "Top"})");
    auto& group = Get<Platform::CanvasGroup>("UI/View");
    auto& rectangle = Get<Platform::RectTransform>("UI/View");
    EXPECT_FALSE(view.Owner().IsActive());
    Listen(view.OnShowStartEvent, "start");
    Listen(view.OnShowCompleteEvent, "complete");

    view.Show(false);
    // The fade takes the first 0.5 s, so at 0.75 s it rests at its end value of 0.5 while the move
    // is half done. The height is still three quarters of 1080, not half, which fits a quadratic
    // ease-out: 1 - (1 - 0.5)² = 0.75.
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_NEAR(rectangle.AnchoredPosition().y, 0.75f * 1080, 1);
    // At 1.05 s both steps are over, and the view is at full alpha in its own place, although the
    // fade's end value was 0.5.
    StepSeconds(0.3f);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(rectangle.AnchoredPosition(), Vector2::zero);
    // Showing a view that is already shown must not fire the events again, so the list below holds
    // one pair.
    view.Show(false);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "complete"));
}

TEST_F(WidgetsTest, AViewComesBackWholeFromAScalingHideEvenInTheSameFrame) {
    UIView& view =
        LoadView(R"("OnStart": "InstantShow", "HideScale": {"Enable": true, "Duration": 0.1, "EndScale": [0, 0]})");
    // With 0 the view is shown again before the hide has had a single frame; the larger counts let
    // the hide run for a while first.
    for (const int framesBetween : {0, 3, 20}) {
        view.Hide(false);
        Step(framesBetween);
        view.Show(true);
        // Three times as long as the hide, so a hide still running in the background would have
        // shrunk or disabled the view by now.
        StepSeconds(0.3f);
        EXPECT_TRUE(view.IsVisible() && view.Owner().IsActive()) << framesBetween;
        EXPECT_EQ(view.GetTransform().LocalScale().XY(), Vector2::one);
    }
}

TEST_F(WidgetsTest, TheSelectionAndItsReticleStayInAViewUntilItHides) {
    UIView& view = LoadView(R"("OnStart": "InstantShow")");
    const Transform& reticle = UISelectReticle::Instance().GetTransform();
    // Nothing has been pressed yet: showing the view is enough to select its first button, and the
    // reticle becomes a child of the selected one.
    EXPECT_EQ(reticle.Parent(), &At("UI/View/A").GetTransform());
    const auto shown = [&](const char* button) { return Get<Platform::Image>(button).Shown()->GetName(); };
    EXPECT_EQ(shown("UI/View/A"), "button_highlighted");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(shown("UI/View/B"), "button_highlighted");
    EXPECT_EQ(shown("UI/View/A"), "button") << "only the selected button looks selected";
    Tap(KeyCode::UpArrow);
    // Disabling the selected button must hand the selection to the one that is left.
    At("UI/View/A").SetActive(false);
    Step(3);
    EXPECT_EQ(reticle.Parent(), &At("UI/View/B").GetTransform());
    view.Hide(true);
    Step(3);
    EXPECT_EQ(Platform::EventSystem::Selected(), nullptr);
    EXPECT_EQ(reticle.Parent(), nullptr);
}

TEST_F(WidgetsTest, AButtonTellsSingleDoubleAndLongClicksApart) {
    LoadView(R"("OnStart": "InstantShow")");
    auto& button = Get<UIButton>("UI/View/A");
    Listen(button.onClick, "single");
    Listen(button.onDoubleClick, "double");
    Listen(button.onLongClick, "long");

    ClickAt(middle);
    // A single click is held back while a second one could still turn it into a double click, so
    // nothing is heard yet.
    StepSeconds(0.2f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    StepSeconds(1);
    ClickAt(middle);
    ClickAt(middle);
    StepSeconds(1.1f);
    // The "single" is the lone click from before; the pair adds one "double" and no further
    // "single".
    EXPECT_THAT(TakeHeard(), ElementsAre("single", "double"));
    // Held for 65 frames, the press counts as long, and letting go must not add a click.
    Tap(KeyCode::MouseLeft, 65);
    EXPECT_THAT(TakeHeard(), ElementsAre("long"));
}

TEST_F(WidgetsTest, ToastsTakeTurnsEachForItsReadingTimeEvenInAPause) {
    ToastManager::Initialize();
    Time::SetScale(0);
    // Coarse frames keep the twelve seconds of toasts short to run; the tolerance of 0.2 s below
    // is four of them.
    frameTime = 0.05f;
    std::string umlauts;
    while (umlauts.size() < 2 * 59) umlauts += "ä";
    // Reading time goes by characters, not bytes: 59 umlauts are 118 bytes in UTF-8. The expected
    // times fit one second plus one for each full 30 characters: 59 gives 1 + 1, 60 gives 1 + 2
    // and 200 gives 1 + 6.
    const std::pair<std::string, float> toasts[] = {
        {umlauts, 2}, {std::string(60, 'b'), 3}, {std::string(200, 'c'), 7}};
    // The first toast seen below must be the umlauts, so this message must not take a turn.
    ToastManager::Get->ShowDebugMessage("Not for players");
    for (const auto& toast : toasts) ToastManager::Post(toast.first);

    const auto& view = Get<UIView>("ToastManager");
    for (const auto& [message, seconds] : toasts) {
        ASSERT_TRUE(StepUntil([&] { return view.IsVisible(); }));
        EXPECT_EQ(ToastManager::Get->textToast->Text(), message);
        // Scaled time stands still here, so only the unscaled clock can measure the toast.
        const float shownAt = Time::UnscaledNow();
        StepUntil([&] { return !view.IsVisible(); });
        EXPECT_NEAR(Time::UnscaledNow() - shownAt, seconds, 0.2f);
    }
}

TEST_F(WidgetsTest, FingersTapAndSwipeOneAtATime) {
    Load(
        R"({"name": "Pad", "components": [{"type": "PointerInputManager"}, {"type": "GestureController", "inputManager": "."}]})");
    auto& gestures = Get<GestureController>("Pad");
    Listen(gestures.Tapped, "tap");
    Listen(gestures.Swiped, "swipe");
    Step();
    // Offsets are distances from the starting point, not from the previous move, so {200, 10} ends
    // 10 pixels from where it began.
    const auto stroke = [&](std::initializer_list<float> offsets, int framesEach = 1) {
        InputFeed::TouchDown(1, middle);
        for (const float x : offsets) {
            Step(framesEach);
            InputFeed::TouchMove(1, middle + Vector2(x, 0));
        }
        Step();
        InputFeed::TouchUp(1);
        Step(2);
        return TakeHeard();
    };
    EXPECT_THAT(stroke({3}), ElementsAre("tap"));
    // The screen is twice the middle, 1280 wide, so a tenth is 128 pixels: 130 is a swipe and 120
    // is not.
    EXPECT_THAT(stroke({60, 130}), ElementsAre("swipe"));
    EXPECT_THAT(stroke({60, 120}), IsEmpty()) << "less than a tenth of the screen";
    EXPECT_THAT(stroke({60, 130}, 20), IsEmpty()) << "too slow";
    EXPECT_THAT(stroke({200, 10}), IsEmpty()) << "there and back";
    // Finger 0 is never lifted, so finger 1 makes its stroke as a second finger.
    InputFeed::TouchDown(0, {});
    EXPECT_THAT(stroke({3}), IsEmpty()) << "another finger is down";
}

TEST_F(WidgetsTest, ABindingWithAPictureShowsItInPlaceOfItsName) {
    Load(R"({"name": "Row", "components": [
        {"type": "SetOldInputIcons", "icons": {"e": "art/icons:coin"}},
        {"type": "RebindInputButtonSO", "inputButtonSO": "assets/input/interact", "bindingLabel": "./Text"}],
        "children": [{"template": "templates/ui/caption"}, {"template": "templates/ui/icon"}]})");
    Step();
    EXPECT_FALSE(At("Row/Text").IsActive());
    EXPECT_EQ(Get<Platform::Image>("Row/Icon").GetSprite()->GetName(), "coin");
    // Return is captured as the new key. The icons have no picture for it, so the name comes back.
    Get<Corvane::TaldorEngine::RebindInputButtonSO>("Row").StartRebind();
    Tap(KeyCode::Return);
    EXPECT_TRUE(At("Row/Text").IsActive());
    EXPECT_FALSE(At("Row/Icon").IsActive());
}

TEST_F(WidgetsTest, APromptNamesTheControlThePlayerHas) {
    Load(R"({"name": "Sign", "components": [{"type": "TextLabel"}, {"type": "InputPrompt",
        "text": "Jump with {0}, then {1}; {0} again",
        "buttons": [{"button": "assets/input/jump", "touch": "the big button"}, {"button": "assets/input/up"}]}]})");
    Step();
    const auto text = [&] { return Get<Platform::TextLabel>("Sign").Text(); };
    EXPECT_EQ(text(), "Jump with Space, then ↑; Space again");

    auto& jump = Get<InputPrompt>("Sign").buttons[0].button;
    // The override is made on the button, not on the prompt, which has to notice the change by
    // itself.
    jump->OverrideKeyboardKey(KeyCode::K);
    Step();
    EXPECT_EQ(text(), "Jump with K, then ↑; K again") << "a new binding";
    // This is not the A that the prompt then names for jumping: using the gamepad is what switches
    // the names, whichever button it was. Q does the same for the keyboard below.
    Tap(KeyCode::PadNorth);
    EXPECT_EQ(text(), "Jump with A, then up; A again") << "the gamepad's buttons, once it is used";
    Tap(KeyCode::Q);
    EXPECT_EQ(text(), "Jump with K, then ↑; K again") << "and the keys again";
    jump->OverrideMouseKey(0);
    jump->OverrideType(Corvane::TaldorEngine::InputType::Mouse);
    Step();
    EXPECT_EQ(text(), "Jump with the left mouse button, then ↑; the left mouse button again") << "a click";

    // Jump has a touch text of its own; the second button has none and is named "Up" instead.
    Platform::Host::Current().kind = Platform::Host::Kind::Android;
    Step();
    EXPECT_EQ(text(), "Jump with the big button, then Up; the big button again") << "on a phone";
    Platform::Host::Current().kind = Platform::Host::Kind::Desktop;
}

TEST_F(WidgetsTest, ACaptureAnnouncesEachStartWaitsWhileHiddenAndACancelChangesNothing) {
    Load(R"({"name": "Row", "components": [
        {"type": "RebindInputButtonSO", "inputButtonSO": "assets/input/interact", "bindingLabel": "./Text"}],
        "children": [{"template": "templates/ui/caption"}]})");
    Step();
    auto& rebind = Get<Corvane::TaldorEngine::RebindInputButtonSO>("Row");
    int starts = 0, stops = 0, updates = 0;
    rebind.rebindStartEvent.Add(rebind, [&] { ++starts; });
    rebind.rebindStopEvent.Add(rebind, [&] { ++stops; });
    rebind.updateEvent.Add(rebind, [&](const Corvane::TaldorEngine::BindingDisplay&) { ++updates; });

    rebind.StartRebind();
    // Starting again during a capture announces a second start without a stop between them, so one
    // cancel leaves two starts and one stop.
    rebind.StartRebind();
    Tap(KeyCode::Escape);
    EXPECT_EQ(std::tuple(starts, stops, updates), std::tuple(2, 1, 0)) << "a cancel shows nothing new";

    rebind.StartRebind();
    At("Row").SetActive(false);
    // The row is inactive, so Q must be ignored while the capture stays open; Z then ends it,
    // adding one stop and one update.
    Tap(KeyCode::Q);
    At("Row").SetActive(true);
    Tap(KeyCode::Z);
    EXPECT_EQ(std::tuple(starts, stops, updates), std::tuple(3, 2, 1));
    EXPECT_EQ(Get<Platform::TextLabel>("Row/Text").Text(), "Z");
}

TEST_F(WidgetsTest, RumbleRampsPulsesAndEnds) {
    // Connected before loading, because the ramp starts with the scene.
    InputFeed::ConnectGamepad(0);
    // Content asks for a ramp by its name.
    Load(R"({"name": "Pad", "components": [{"type": "InputRumble"}, {"type": "LifecycleEvents", "onStart": [
        {"call": "InputRumble.RumbleLinear", "with": {"lowStart": 0, "lowEnd": 1, "highEnd": 1, "duration": 2}}]}]})");
    auto& rumble = Get<Corvane::TaldorEngine::InputRumble>("Pad");
    const auto lowAfter = [&](float seconds) {
        StepSeconds(seconds);
        return Platform::Gamepads::GetMotorSpeeds(0).low;
    };
    // Low climbs from 0 to 1 in 2 s, so it is 0.5 after one second; at 2.1 s the ramp is over and
    // the motor is off.
    EXPECT_NEAR(lowAfter(1), 0.5f, 0.02f);
    EXPECT_EQ(lowAfter(1.1f), 0);

    rumble.RumblePulse(0.8f, 0, 0.2f, 1);
    // Bursts and gaps last 0.2 s each, and the samples fall at 0.18, 0.36 and 0.54 s: in a burst,
    // in a gap and in the next burst.
    for (const float low : {0.8f, 0.f, 0.8f}) EXPECT_EQ(lowAfter(0.18f), low);

    rumble.RumbleLinear(0, 1, 0, 1, 2);
    StepSeconds(0.5f);
    InputFeed::DisconnectGamepad(0);
    StepSeconds(0.5f);
    InputFeed::ConnectGamepad(0);
    // Half a second of the ramp had passed, which gives 0.25. Had it run on during the
    // disconnected half second, low would be about 0.5.
    EXPECT_NEAR(lowAfter(0.02f), 0.25f, 0.02f) << "the ramp waits while no gamepad is there";

    Time::SetScale(0);
    // With no duration and time standing still there is no progress to divide, and the motor is
    // expected to hold its start value of 0.3.
    rumble.RumbleLinear(0.3f, 1, 0, 1, 0);
    EXPECT_EQ(lowAfter(0.1f), 0.3f);
}

}  // namespace
