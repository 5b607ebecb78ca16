/*
 * Follows input from raw events to what a game reads from it. Most tests queue events through
 * InputFeed or a script, call Step to run a frame, and then read Input, Gamepads or Pointers;
 * queued events show only after a step. HardwareTest enters one stage earlier and pushes SDL
 * events, which InputHardware has to translate. ActionTest goes one stage further and loads a
 * PlayerInput whose actions call ActionRecorder, so phases and values can be compared as text.
 */
#include <SDL.h>

#include "platform/content/settings.h"
#include "platform/input/hardware.h"
#include "platform/input/player_input.h"
#include "platform/input/pointers.h"
#include "platform/reflect/describe.h"
#include "platform/services/application.h"
#include "support/scene_test.h"

namespace Platform {

/// Writes down the action callbacks it gets.
class ActionRecorder final : public Component {
    DESCRIBED(ActionRecorder);

public:
    std::vector<std::string> heard;

    // Writes the phase and both parts of the value, as in "Started 1 0". A button fills only x, so
    // its y reads 0.
    void Hear(const ActionContext& context) {
        heard.push_back(fmt::format("{} {} {}", NameOf(context.phase), context.value.x, context.value.y));
    }
};

DESCRIBE(ActionRecorder, Component, METHODS(Hear));

namespace {

using InputTest = SceneTest;
using Phase = Touch::Phase;

TEST_F(InputTest, TapsShorterThanAFrameAreNotLost) {
    // Queues two presses and releases within one frame. The second "down" in a row is a repeat and
    // must not count as a press of its own.
    for (const bool down : {true, true, false, true, false}) InputFeed::Key(KeyCode::Space, down);
    Press(KeyCode::D);

    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // Each group shows pressed, held and released. A key changes at most once a frame, so
        // Space gives 110, 001, 110, 001 and then 000 when its queue is empty. D does not wait
        // behind Space: it is held from the first frame on.
        seen += fmt::format("{:d}{:d}{:d} ", Input::KeyPressed(KeyCode::Space), Input::KeyHeld(KeyCode::Space),
                            Input::KeyReleased(KeyCode::Space));
        EXPECT_TRUE(Input::KeyHeld(KeyCode::D));
        EXPECT_EQ(Input::AnyKeyPressed(), frame == 0 || frame == 2);
    }
    EXPECT_EQ(seen, "110 001 110 001 000 ");
    // Buttons and codes outside the known range read as not held.
    EXPECT_FALSE(Input::MouseHeld(3) || Input::KeyHeld(static_cast<KeyCode>(-7)) ||
                 Input::KeyHeld(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, KeysKeepTheirStoredNumbersAndNames) {
    // Pins the numbers themselves, so renumbering the enum fails here even where all code still
    // compiles.
    const std::pair<int, std::string_view> keys[] = {{0, "None"},      {27, "Escape"},     {97, "A"},
                                                     {273, "UpArrow"}, {276, "LeftArrow"}, {432, "dpad/up"}};
    for (const auto& [code, name] : keys) EXPECT_EQ(KeyName(static_cast<KeyCode>(code)), name);
}

TEST_F(InputTest, EveryTouchBeginsAndEndsInFramesOfItsOwn) {
    // Finger 4 goes down, moves, lifts and lands again before the first frame, while finger 7 only
    // lands.
    InputFeed::TouchDown(4, {10, 10});
    InputFeed::TouchMove(4, {15, 12});
    InputFeed::TouchUp(4);
    InputFeed::TouchDown(4, {50, 50});
    InputFeed::TouchDown(7, {90, 90});

    using Seen = std::vector<std::tuple<int, Phase, Vector2, Vector2>>;
    const auto nextFrame = [this] {
        Step();
        Seen seen;
        for (const Touch& touch : Input::Touches())
            seen.emplace_back(touch.id, touch.phase, touch.position, touch.delta);
        return seen;
    };
    // The first frame shows finger 4 where it landed, leaving its move and lift for later; finger
    // 7 is not delayed by them.
    EXPECT_EQ(nextFrame(), (Seen{{4, Phase::Began, {10, 10}, {}}, {7, Phase::Began, {90, 90}, {}}}));
    // The move is folded into the end: from (10, 10) to (15, 12) gives a delta of (5, 2). The
    // second landing waits again, as one frame cannot show an end and a beginning of the same
    // finger.
    EXPECT_EQ(nextFrame(), (Seen{{4, Phase::Ended, {15, 12}, {5, 2}}, {7, Phase::Stationary, {90, 90}, {}}}));
    InputFeed::TouchMove(7, {91, 90});
    InputFeed::TouchMove(7, {93, 90});
    // Two moves in one frame become one, from 90 to 93. Finger 4 now comes after 7 because its new
    // touch joins at the end of the list.
    EXPECT_EQ(nextFrame(), (Seen{{7, Phase::Moved, {93, 90}, {3, 0}}, {4, Phase::Began, {50, 50}, {}}}));
}

TEST_F(InputTest, AHundredThousandFingersAreEachFeltAndLetGo) {
    // A screen that sought each finger among all the others would take some tens of seconds over these.
    constexpr int fingers = 100'000;
    for (int id = 0; id < fingers; ++id) InputFeed::TouchDown(id, {10, 10});
    Step();
    EXPECT_EQ(Input::Touches().size(), fingers);
    for (int id = 0; id < fingers; ++id) InputFeed::TouchMove(id, {20, 20});
    InputFeed::TouchDown(fingers, {30, 30});
    Step();
    // Must stop the test on failure, since the lines below index up to the last touch.
    ASSERT_EQ(Input::Touches().size(), fingers + 1);
    EXPECT_EQ(Input::Touches()[fingers - 1].phase, Phase::Moved);
    EXPECT_EQ(Input::Touches()[fingers].phase, Phase::Began);
    for (int id = 0; id <= fingers; ++id) InputFeed::TouchUp(id);
    // The first step reports the touches as ended, and the second drops them from the list.
    Step();
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, PointersReportOnlyChanges) {
    std::vector<std::string> seen;
    Pointers::onChanged.Add(Scene::Create("Listener"), [&](const PointerSample& sample) {
        seen.push_back(fmt::format("{} {} {}", NameOf(sample.device), sample.contact, sample.position.x));
    });
    ClickAt({5, 0});
    // A frame without a change must add nothing to the list.
    Step();
    TouchAt({8, 0});
    EXPECT_THAT(seen, ElementsAre("Mouse true 5", "Mouse false 5", "Touch true 8", "Touch false 8"));
}

TEST_F(InputTest, AxesReadKeysSticksAndTheWheel) {
    // Runs the steps and one more frame before reading the axis. Keys and sticks keep their state
    // between calls, so each expectation builds on the ones before it.
    const auto after = [this](const std::string& steps, const char* axis) {
        PlayScript(steps + "\nwait 1");
        return Input::Axis(Name(axis));
    };
    // A tilt of 0.2 falls in the dead zone and reads 0, while 0.5 comes through unscaled.
    EXPECT_EQ(after("gamepad left-stick 0.2 0", "Horizontal"), 0);
    EXPECT_EQ(after("gamepad left-stick 0.5 0", "Horizontal"), 0.5f);
    // The stick is still at 0.5, so -1 shows that a key overrides it rather than being added.
    EXPECT_EQ(after("key LeftArrow down", "Horizontal"), -1);
    // LeftArrow is still down, so D cancels it out; the stick is gone with its gamepad.
    EXPECT_EQ(after("key D down\ngamepad disconnect", "Horizontal"), 0);
    // Wheel steps within a frame add up and count a tenth each: 1 and 2 give 0.3. The next frame
    // starts again from 0.
    EXPECT_FLOAT_EQ(after("wheel 1\nwheel 2", "Mouse ScrollWheel"), 0.3f);
    EXPECT_EQ(after("", "Mouse ScrollWheel"), 0);

    // The new axis has only D on its positive side, so the held LeftArrow no longer counts and the
    // value is 1.
    Settings::Get().axes = {{"Horizontal"_name, {}, {KeyCode::D}}};
    EXPECT_EQ(after("", "Horizontal"), 1);
    // An unknown axis reads 0 and is logged once, however often it is read.
    EXPECT_EQ(after("", "Sideways") + after("", "Sideways"), 0);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Sideways")));
}

TEST_F(InputTest, AGamepadKeyIsDownWhileAnyConnectedGamepadHoldsIt) {
    for (const int id : {1, 2}) InputFeed::GamepadKey(id, KeyCode::PadSouth, true);
    InputFeed::GamepadKey(1, KeyCode::PadSouth, false);
    Step(2);
    EXPECT_TRUE(Input::KeyHeld(KeyCode::PadSouth));
    // Unplugging the last gamepad that holds the key must release it, or it would stay down for
    // good.
    InputFeed::DisconnectGamepad(2);
    Step();
    EXPECT_TRUE(Input::KeyReleased(KeyCode::PadSouth));
    // Gamepad 1 was never announced; its key events alone make it count as connected.
    EXPECT_THAT(Gamepads::Connected(), ElementsAre(1));
}

TEST_F(InputTest, AFrameOfInputAllocatesNothing) {
    // Touch and key are already down and two frames have run, so buffers have had their chance to
    // grow before allocations are counted.
    PlayScript("touch 0 down 1 1\nkey PadSouth down\nwait 2");
    EXPECT_EQ(AllocationsDuring([] { InputFeed::TouchMove(0, {2, 2}), InputFeed::BeginFrame(); }), 0u);
}

class HardwareTest : public SceneTest {
protected:
    HardwareTest() {
        // SDL drops joystick events while the program has no focused window, as in these tests,
        // unless this hint is set.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        InputHardware::Open();
    }
    ~HardwareTest() override { InputHardware::Close(); }

    // SDL copies the event into its queue, and the step that follows lets InputHardware pick it
    // up.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }
};

TEST_F(HardwareTest, KeysAndButtonsArriveUnderOurCodes) {
    // The symbol decides where it is known: "a" typed on the physical Q key is A. A symbol without
    // a code of ours falls back on the key's position, which gives W in the second row.
    const std::tuple<SDL_Keycode, SDL_Scancode, KeyCode> keys[] = {
        {SDLK_a, SDL_SCANCODE_Q, KeyCode::A},
        {0x446, SDL_SCANCODE_W, KeyCode::W},  // A Cyrillic layout.
        {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_F12, SDL_SCANCODE_F12, KeyCode::F12},
    };
    for (const auto& [symbol, scancode, key] : keys) {
        Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {scancode, symbol}}});
        EXPECT_TRUE(Input::KeyPressed(key)) << KeyName(key);
    }
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    // SDL numbers the right button 3, while ours is 1.
    EXPECT_TRUE(Input::MousePressed(1));
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(HardwareTest, PositionsArePixelsFromTheBottomLeft) {
    // The dummy driver makes windows without a display, and the override priority beats a driver
    // chosen by the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 200, 100, 0);
    const Uint32 id = SDL_GetWindowID(window);

    // SDL counts rows from the top, so row 99 of 100 is the bottom one and becomes y = 0.
    Send({.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .x = 30, .y = 99}});
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 0));
    // Finger positions are fractions of the window: 0.5 of 200 gives x = 100, and 0.25 from the
    // top of 100 leaves y = 75.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.25f, .windowID = id}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(100, 75));
    SDL_DestroyWindow(window);
}

TEST_F(HardwareTest, AGamepadCanBePluggedInPlayedRumbledAndPulledOut) {
    // The rumble callback writes through this variable's address, so it has to live as long as the
    // virtual joystick.
    Uint16 lowMotor = 0;
    const SDL_VirtualJoystickDesc description{
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .userdata = &lowMotor,
        .Rumble = [](void* motor, Uint16 low, Uint16) { return *static_cast<Uint16*>(motor) = low, 0; }};
    const int index = SDL_JoystickAttachVirtualEx(&description);
    // The index is only a place in SDL's current device list, while the instance id stays with the
    // device. Gamepads and the event checks go by the id, and detaching goes by the index.
    const int id = SDL_JoystickGetDeviceInstanceID(index);
    Step(2);
    ASSERT_THAT(Gamepads::Connected(), testing::Contains(id));

    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    // SDL's vertical axis is negative upwards, so its minimum must read as +1 on "Vertical".
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    // A speed of 2 is beyond full and must be clamped, so the motor gets 0xffff instead of a
    // wrapped value.
    Gamepads::SetMotorSpeeds(id, {2, 0});
    Step();
    EXPECT_TRUE(Input::KeyPressed(KeyCode::PadNorth));
    EXPECT_EQ(Input::Axis("Vertical"_name), 1);
    EXPECT_EQ(lowMotor, 0xffff);

    SDL_JoystickDetachVirtual(index);
    Step();
    // Looks only for this id, since real gamepads may be plugged into the machine.
    EXPECT_THAT(Gamepads::Connected(), testing::Not(testing::Contains(id)));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::PadNorth));
}

class ActionTest : public SceneTest {
protected:
    void SetUp() override {
        Provide("assets/controls", R"({"type": "ActionSet", "maps": [{"name": "play", "actions": [
            {"name": "jump", "bindings": [{"key": "Space", "group": "Keyboard"}, {"key": "PadSouth", "group": "Gamepad"}]},
            {"name": "move", "type": "Vector2", "bindings": [{"axis": "Horizontal", "verticalAxis": "Vertical"}]}]}]})");
        Load(R"({"name": "Hero", "components": [{"type": "ActionRecorder"},
            {"type": "PlayerInput", "actions": "assets/controls", "events": [
                {"action": "jump", "calls": [{"target": ".", "call": "ActionRecorder.Hear"}]},
                {"action": "move", "calls": [{"target": ".", "call": "ActionRecorder.Hear"}]}]}]})");
    }

    // Empties the list as it returns it, so each check sees only the callbacks since the last one.
    std::vector<std::string> Heard() { return std::exchange(Get<ActionRecorder>("Hero").heard, {}); }
};

TEST_F(ActionTest, PhasesFollowTheControls) {
    // Holding the key over several frames adds no further callbacks; only changes are reported.
    Tap(KeyCode::Space, 3);
    EXPECT_THAT(Heard(), ElementsAre("Started 1 0", "Performed 1 0", "Cancelled 0 0"));
    PlayScript("key A down\nwait 2\nkey W down\nwait 2");
    // W changes the value while the action is already under way, so it brings another Performed
    // but no second Started.
    EXPECT_THAT(Heard(), ElementsAre("Started -1 0", "Performed -1 0", "Performed -1 1"));

    At("Hero").SetActive(false);
    Step();
    At("Hero").SetActive(true);
    Step();
    // Switching the object off cancels the action though the keys stay down. Switched on again, it
    // performs with the held value at once, without a Started.
    EXPECT_THAT(Heard(), ElementsAre("Cancelled 0 0", "Performed -1 1"));
}

TEST_F(ActionTest, OverridesSurviveAsJsonAndAreRemovedByScheme) {
    ActionSet& actions = *Get<PlayerInput>("Hero").actions;
    // Heard also clears the record, so each key is judged by its own tap alone.
    const auto jumpsOn = [this](KeyCode key) { return Tap(key), !Heard().empty(); };
    actions.Find("jump"_name)->bindings[0].rebound = {KeyCode::J};
    actions.Find("jump"_name)->bindings[1].rebound = {KeyCode::PadEast};
    const std::string saved = actions.SaveOverrides();

    // Damaged text is logged, not thrown, and the overrides set above are dropped, so Space jumps
    // again.
    actions.LoadOverrides("{damaged");
    EXPECT_EQ(TakeLog().size(), 1u);
    EXPECT_TRUE(jumpsOn(KeyCode::Space));

    actions.LoadOverrides(saved);
    // Removes only the bindings' overrides in the "Gadget"-independent group "Gamepad": PadSouth
    // works again, while the keyboard keeps J in place of Space.
    actions.RemoveOverrides("Gamepad"_name);
    EXPECT_TRUE(jumpsOn(KeyCode::J) && jumpsOn(KeyCode::PadSouth));
    EXPECT_FALSE(jumpsOn(KeyCode::Space) || jumpsOn(KeyCode::PadEast));
}

TEST_F(InputTest, APlayerInputFallsBackOnTheSettingsAndRejectsUnknownActions) {
    // The scenes below give their PlayerInput no action set, so it takes its actions from here.
    // The misspelt "strat" must already fail while loading, not stay silent in play.
    Settings::Get().actions = {{"play"_name, {{"start"_name}}}};
    const auto sceneWith = [](const char* action) {
        return fmt::format(
            R"({{"name": "A", "components": [{{"type": "PlayerInput", "events": [{{"action": "{}"}}]}}]}})", action);
    };
    Load(sceneWith("start"));
    EXPECT_THROW(Load(sceneWith("strat")), ContentError);
}

}  // namespace
}  // namespace Platform
