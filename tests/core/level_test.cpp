/*
 * Runs the level loop with small test actors and tools that write their names into one shared
 * string, so that the order of calls can be compared as text. The fixture loads a scene with a
 * WorldManager, which drives characters, input, pausing and resets. Buttons are shared assets, so
 * the tests fetch them by name and the manager sees the same objects. Most tests step a few
 * frames, take the trace and go on from the state that is left. The last two need no scene and
 * call the animation signals directly.
 */
#include "core/characters/character.h"
#include "core/characters/tool.h"
#include "core/characters/wait_for_animation.h"
#include "core/effects/sprite_renderer_color.h"
#include "core/events/world_event.h"
#include "core/input/user_inputs.h"
#include "core/level/camera_gameplay_bounds.h"
#include "core/level/world_manager.h"
#include "platform/content/assets.h"
#include "platform/render/screen.h"
#include "platform/services/preferences.h"
#include "platform/ui/graphics/text_label.h"
#include "support/scene_test.h"

namespace Corvane::TaldorEngine {
namespace {

using Platform::KeyCode;

// Shared by the actors, the tools and the listeners of the tests. Reading it through TakeTrace
// also empties it, so each check sees only what happened since the last one.
std::string trace;

class TestActor final : public Character {
    DESCRIBED(TestActor);

    void Execute() override { trace += Owner().GetName() + " "; }
    void ResetAI() override { trace += "reset-" + Owner().GetName() + " "; }
};
DESCRIBE(TestActor, Character);

class TestGadget final : public Tool {
    DESCRIBED(TestGadget);

    void ResetAll() override {
        // The base reset runs first, so the trace notes a tool only once its own reset is done.
        Tool::ResetAll();
        trace += "reset-" + toolName.Text() + " ";
    }
};
DESCRIBE(TestGadget, Tool);

class LevelTest : public SceneTest {
protected:
    /// What an earlier test in the same process left is not this one's.
    LevelTest() { trace.clear(); }

    // The level object is appended straight after the given objects, so a non-empty argument must
    // end in a comma. The manager comes last in the list and is reached through its static pointer
    // once the scene is loaded.
    WorldManager& Start(const std::string& objects = "") {
        Load(objects + R"({"name": "Level", "components": [{"type": "WorldManager", "pause": "assets/input/pause"}]})");
        return *WorldManager::get;
    }

    static std::string TakeTrace() { return std::exchange(trace, {}); }

    static InputButtonSO& Button(const std::string& name) {
        auto& button = Platform::Assets::Load<InputButtonSO>("assets/input/" + name);
        // Registering makes the manager responsible for the button, so a reset clears it. A button
        // that is only loaded from the assets is not cleared that way, and one test below depends
        // on the difference.
        WorldManager::RegisterInput(button);
        return button;
    }

    /// What the button reports in each of the next frames: Pressed, Held, Released, or a dot.
    std::string Watch(InputButtonSO& button, int frames) {
        std::string seen;
        WorldManager::get->update.Add(button, [&](bool) {
            const std::string state = std::string(button.Pressed() ? "P" : "") + (button.Holding() ? "H" : "") +
                                      (button.Released() ? "R" : "");
            seen += (state.empty() ? "." : state) + " ";
        });
        Step(frames);
        // The listener holds a reference to the local string, so it must be gone before this
        // method returns. Left in place, it would write to a dead string on the next frame.
        WorldManager::get->update.RemoveAll(button);
        return seen;
    }
};

TEST_F(LevelTest, AFrameAndAResetRunInOrder) {
    WorldManager& level = Start(R"(
        {"name": "late", "components": [{"type": "TestActor", "executeInLateUpdate": true}]},
        {"name": "first", "components": [{"type": "TestActor"}, {"type": "TestGadget", "toolName": "gun"}]},
        {"name": "lift", "components": [{"type": "TestActor", "$type": "MovingPlatform"}]},
        {"name": "second", "components": [{"type": "TestActor", "$type": "NoCollisionChecks"}]},)");
    const auto note = [](const char* what) {
        return [=](bool reset) { trace += fmt::format("{}:{:d} ", what, reset); };
    };
    level.update.Add(level, note("update"));
    level.lateUpdate.Add(level, note("late"));
    level.endOfFrameUpdate.Add(level, note("end"));
    level.onResetAll.Add(level, [] { trace += "done"; });
    Step();
    // Moving platforms run first, then the ordinary characters from the last listed to the first.
    // The late actor waits for the late update, and in each phase the event follows the actors.
    // The zeros say that this is a normal frame and not a reset.
    EXPECT_EQ(TakeTrace(), "lift second first update:0 late late:0 end:0 ");
    // Only "first" and "second" are in the main list. The late actor and the platform are kept
    // elsewhere.
    EXPECT_EQ(Character::characters.Count(), 2);

    Button("jump").ButtonHold();
    level.Pause();
    level.ResetAll();
    // A reset raises the three update events itself, now with true, even though the level was
    // paused. Then come the tools, the characters from last to first, the late actor, the
    // platforms, and finally the reset event.
    EXPECT_EQ(TakeTrace(), "update:1 late:1 end:1 reset-gun reset-second reset-first reset-late reset-lift done");
    EXPECT_TRUE(WorldManager::gameReset);
    // The reset also ended the pause, and it released the button held above.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Button("jump").Holding());
    // The flag lasts until the next frame, so code that runs later in the same frame can still see
    // that a reset took place.
    Step();
    EXPECT_FALSE(WorldManager::gameReset);
}

TEST_F(LevelTest, OnlyDestructionUnlistsACharacterWhateverItHasBecome) {
    Start(R"({"name": "a", "components": [{"type": "TestActor", "world": {"useMovingPlatform": true}}]},
             {"name": "b", "components": [{"type": "TestActor", "$type": "MovingPlatform"}]},)");
    // Going off and on again must not list the actor twice, and going off must not take it out.
    // The trace therefore has each name once, including "b", which is inactive when the frame
    // runs.
    At("a").SetActive(false);
    At("a").SetActive(true);
    At("b").SetActive(false);
    Step();
    EXPECT_EQ(TakeTrace(), "b a ");

    // Each actor now claims the type of the other. A removal that chose its list by the current
    // type would look in the wrong one and leave a pointer to a destroyed actor behind.
    std::swap(Get<Character>("a").type, Get<Character>("b").type);
    Scene::DestroyNow(Get<Character>("a"));
    Scene::DestroyNow(Get<Character>("b"));
    Step();
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(Character::characters.IsEmpty() && Character::passengers.IsEmpty() &&
                Character::movingPlatforms.empty());
}

TEST_F(LevelTest, ThePauseButtonTogglesAndKeepsTheTimeScale) {
    WorldManager& level = Start();
    level.onPause.Add(level, [] { trace += "pause "; });
    level.onUnpause.Add(level, [] { trace += "unpause "; });
    Time::SetScale(0.5f);
    Tap(KeyCode::Escape, 3);
    // A second pause while already paused must change nothing. If it stored the time scale again
    // it would store 0, and the later unpause would leave the game frozen instead of returning to
    // 0.5.
    level.Pause();
    EXPECT_EQ(Time::Scale(), 0);
    Tap(KeyCode::PadStart);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(TakeTrace(), "pause unpause ");
}

TEST_F(LevelTest, ThePauseButtonLeavesAQuietPauseToWhatHoldsIt) {
    WorldManager& level = Start();
    level.onPause.Add(level, [] { trace += "pause "; });
    level.onUnpause.Add(level, [] { trace += "unpause "; });
    level.PauseNoInvoke();
    // The key must not lift a pause that the player did not ask for, so the level stays paused and
    // neither event is raised.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(level.IsPaused());
    level.UnpauseNoInvoke();
    Tap(KeyCode::Escape);
    EXPECT_TRUE(level.IsPaused());
    EXPECT_EQ(TakeTrace(), "pause ") << "once the quiet pause is over, the button is the player's again";

    // A quiet pause asked for while the player's pause holds does not take the button away.
    level.PauseNoInvoke();
    Tap(KeyCode::Escape);
    EXPECT_FALSE(level.IsPaused());
}

TEST_F(LevelTest, EveryDeviceGivesOnePressAndOneRelease) {
    using Platform::InputFeed::GamepadStick, Platform::StickAxis;
    Start();
    InputButtonSO& left = Button("left");
    // Each entry puts the same button down or lets it go through another device. The stick returns
    // to 0.1 and not to 0, so a slight tilt has to count as released. The last entry calls the
    // button directly, with the press and the hold as separate calls.
    const std::function<void(bool)> devices[] = {
        [&](bool down) { Platform::InputFeed::Key(KeyCode::LeftArrow, down); },
        [&](bool down) { Platform::InputFeed::Key(KeyCode::A, down); },
        [&](bool down) { Platform::InputFeed::Key(KeyCode::PadLeft, down); },
        [&](bool down) { GamepadStick(0, StickAxis::LeftX, down ? -0.6f : 0.1f); },
        [&](bool down) { down ? (left.ButtonPressed(), left.ButtonHold()) : left.ButtonReleased(); },
    };
    for (const auto& device : devices) {
        device(true);
        EXPECT_EQ(Watch(left, 3), "PH H H ");
        // Both directions share one stick axis, so a tilt to the left must not be read as a push
        // to the right.
        EXPECT_FALSE(Button("right").Holding());
        device(false);
        EXPECT_EQ(Watch(left, 2), "R . ");
    }
}

TEST_F(LevelTest, BindingsReachOneLevelAndActionsKeepToTheirThresholds) {
    Start();
    // The list contains the button itself and an empty entry. Reading it must neither recurse
    // without end nor follow the null. Space reaches "fire" through "jump", while the pad button
    // does not.
    Button("fire").bindings = {Button("fire"), nullptr, Button("jump")};
    Press(KeyCode::PadSouth);
    EXPECT_EQ(Watch(Button("fire"), 1), ". ");
    Press(KeyCode::Space);
    EXPECT_EQ(Watch(Button("fire"), 1), "PH ");

    // A tap on a button reaches the buttons bound to it, which nothing else may ever clear.
    auto& unlisted = Platform::Assets::Load<InputButtonSO>("assets/input/dash");
    Button("fire").bindings = {unlisted};
    Button("fire").ButtonPressed();
    Button("fire").ButtonHold();
    EXPECT_EQ(Watch(unlisted, 2), "PH H ");
    Button("fire").ButtonReleased();
    EXPECT_EQ(Watch(unlisted, 2), "R . ");
    // The bound button was never registered, so the manager cannot clear it directly. The reset
    // has to reach it through "fire", or it would stay held.
    Button("fire").ButtonHold();
    WorldManager::get->ResetAll();
    EXPECT_FALSE(unlisted.Holding(false));

    InputButtonSO& up = Button("up");
    up.minThreshold = 0.5f;
    // Against a threshold of 0.5, the 0.9 on Y holds the button and the 0.3 on X does not. Y goes
    // first, so the second round also shows that a reading below the threshold ends a hold that
    // was already there.
    const Platform::ActionContext tilt{.type = Platform::InputAction::Type::Vector2, .value = {0.3f, 0.9f}};
    for (const Axis axis : {Axis::Y, Axis::X}) {
        up.axisToRead = axis;
        up.InputPerformedHold(tilt);
        EXPECT_EQ(up.Holding(), axis == Axis::Y);
    }
}

TEST_F(LevelTest, ASavedBindingIsRestoredAtTheStartUnlessItIsNonsense) {
    InputButtonSO& jump = Button("jump");
    // Stored before the start, because that is when bindings are restored. The key comes back as
    // Q, and the type, which makes no sense, does not keep that key from working.
    Platform::Preferences::SetInt("CorvaneButtonJump", 113);
    Platform::Preferences::SetInt("CorvaneTypeJump", 77);
    Start();
    Press(KeyCode::Q);
    EXPECT_EQ(Watch(jump, 1), "PH ");
    EXPECT_EQ(jump.InputName(), "Q");
}

TEST_F(LevelTest, ALevelGoesFullScreenUnlessAWindowWasChosen) {
    // The preference holds 1 for a window; missing or 0 is full screen.
    const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, true}, {0, true}, {1, false}};
    for (const auto& [stored, fullScreen] : cases) {
        Platform::Preferences::DeleteKey("IsFullScreen");
        if (stored) Platform::Preferences::SetInt("IsFullScreen", *stored);
        // Puts the screen into the opposite state first, so that a start which ignored the
        // preference would fail each case.
        Platform::Screen::SetFullScreen(!fullScreen);
        Start();
        EXPECT_EQ(Platform::Screen::IsFullScreen(), fullScreen) << stored.value_or(-1);
    }
}

TEST_F(LevelTest, APauseGivesBackTheBlockItFound) {
    UserInputs inputs;
    inputs.inputSO = {nullptr, Button("jump")};
    Button("jump").ButtonPressed();
    // Once with the input free and once already blocked. The pause blocks it either way, and its
    // end must bring back the state it found instead of simply unblocking. PressedUnblocked reads
    // the button regardless of the block.
    for (const bool blocked : {false, true}) {
        inputs.Block(blocked);
        inputs.RememberBlock(true);
        EXPECT_FALSE(inputs.Pressed("Jump"_name));
        EXPECT_TRUE(inputs.PressedUnblocked("Jump"_name));
        inputs.RememberBlock(false);
        EXPECT_EQ(inputs.Pressed("Jump"_name), !blocked);
    }
}

TEST_F(LevelTest, ToolsAreSwitchedByItemsAndFollowTheirHolder) {
    Start(R"({"name": "Other", "components": [{"type": "TestActor"}]},
             {"name": "Hero", "components": [{"type": "TestActor"}], "children": [
                {"name": "Gun", "components": [{"type": "TestGadget", "toolName": "gun", "localPosition": [1, 2]}]},
                {"name": "Bow", "active": false, "components": [{"type": "TestGadget", "toolName": "bow"}]}]},)");
    // The first frame lets everything start. The names that the actors write in it are thrown
    // away, so the next check sees only what the tool call adds.
    Step();
    TakeTrace();
    auto& hero = Get<Character>("Hero");
    hero.ToggleOrActivate(false, "gun"_name);
    EXPECT_EQ(TakeTrace(), "") << "a tool that is out is not reset";

    ItemEventData item;
    // Asks for the bow by name. The first use takes it out as the only active tool, and the second
    // puts it away again, which leaves the hero with nothing in hand.
    item.Reset(0, "bow", true);
    hero.ToggleOrActivateOnly(item);
    EXPECT_EQ(item.success, true);
    EXPECT_EQ(hero.ReturnActiveTool(), &At("Hero/Bow"));
    hero.ToggleOrActivateOnly(item);
    EXPECT_FALSE(hero.EquipmentIsActive());

    auto& gun = Get<Tool>("Hero/Gun");
    EXPECT_TRUE(gun.EquipToolToParent());
    gun.GetTransform().SetParent(&At("Other").GetTransform());
    // The call returns false when it finds a new holder, and it moves the tool from the old list
    // to the new one on the way. The next call finds nothing to change and returns true. The tool
    // also takes up its local position under the new holder.
    EXPECT_FALSE(gun.EquipToolToParent());
    EXPECT_TRUE(gun.EquipToolToParent());
    EXPECT_TRUE(Get<Character>("Other").tools.Contains(gun) && !hero.tools.Contains(gun));
    EXPECT_EQ(PositionOf("Other/Gun"), Vector2(1, 2));
}

TEST_F(LevelTest, AMenuTakesAClickButNotAHoldThatBeganOutsideIt) {
    Start(R"({"name": "Gun", "components": [{"type": "TestGadget"}]},
             {"components": [{"type": "Canvas"}], "children": [{"components": [
                {"type": "RectTransform", "size": [200, 200]}, {"type": "Image"},
                {"type": "Button", "selectOnEnable": true}]}]},)");
    // Moves the pointer, sets the fire key and gives the tool two frames to notice. The tool
    // remembers where a hold began, so each call below builds on the one before.
    const auto isBlocked = [&](Vector2 pointer, bool holding) {
        Platform::InputFeed::MouseMove(pointer);
        Platform::InputFeed::Key(KeyCode::X, holding);
        Step(2);
        return Get<Tool>("Gun").MouseOverUI(Button("fire"));
    };
    const Vector2 level{10, 10}, menu{640, 360};
    // The hold begins over the level and is then dragged onto the menu, where it still belongs to
    // the level. Only after the key is let go does the menu block, and then it also keeps a hold
    // that begins on it.
    EXPECT_FALSE(isBlocked(level, true));
    EXPECT_FALSE(isBlocked(menu, true));
    EXPECT_TRUE(isBlocked(menu, false));
    EXPECT_TRUE(isBlocked(menu, true));
    // A tool that was put away mid-hold did not see the button go up: taken out again, a click on the menu is new.
    EXPECT_FALSE(isBlocked(level, true));
    // The key goes up while the tool is paused. If the tool still believed in the old hold from
    // the level, the click on the menu would pass through and fire.
    Get<Tool>("Gun").Pause(true);
    Platform::InputFeed::Key(KeyCode::X, false);
    Step(2);
    Get<Tool>("Gun").Pause(false);
    EXPECT_TRUE(isBlocked(menu, true));
}

TEST_F(LevelTest, EachListenerReactsOnceEvenIfAnotherLeavesMeanwhile) {
    Provide("assets/alarm", R"({"type": "WorldEventSO"})");
    std::string listeners;
    for (const char* name : {"a", "b", "c", "d"}) {
        listeners += fmt::format(R"({{"name": "{}", "components": [{{"type": "WorldEventListener",
                                      "worldEvent": "assets/alarm"}}]}},)",
                                 name);
    }
    Start(listeners);
    for (WorldEventListener* each : Scene::FindAll<WorldEventListener>()) {
        each->onWorldEvent.Add(*each, [=] { trace += each->Owner().GetName(); });
    }
    // While "d" reacts, it takes "a" off the list. Listeners are called from last to first, so
    // with a, c and d left the removal shifts "d" down by one place. A plain loop going backwards
    // by index would then call "d" a second time and give "ddc".
    Get<WorldEventListener>("d").onWorldEvent.Add(&Get<WorldEventListener>("a"),
                                                  &WorldEventListener::UnregisterListener);
    Step();
    Scene::DestroyNow(At("b"));
    Platform::Assets::Load<WorldEventSO>("assets/alarm").TriggerEvent();
    EXPECT_EQ(TakeTrace(), "dc");
}

TEST_F(LevelTest, AListenerSubscribedTwiceHearsTwiceUntilItsFirstSubscriptionGoes) {
    Provide("assets/alarm", R"({"type": "WorldEventSO"})");
    Start(R"({"name": "a", "components": [{"type": "WorldEventListener", "worldEvent": "assets/alarm"}]},
             {"name": "b", "components": [{"type": "WorldEventListener", "worldEvent": "assets/alarm"}]},
             {"components": [{"type": "LifecycleEvents", "onStart": [
                {"target": "assets/alarm", "call": "RegisterListener", "with": "a"}]}]},)");
    for (const char* name : {"a", "b"}) {
        Get<WorldEventListener>(name).onWorldEvent.Add(Get<WorldEventListener>(name), [name] { trace += name; });
    }
    // The start event registers "a" once more, so the list is now a, b, a.
    Step();
    auto& alarm = Platform::Assets::Load<WorldEventSO>("assets/alarm");
    alarm.TriggerEvent();
    EXPECT_EQ(TakeTrace(), "aba");
    // Removes the first matching entry and leaves b, a. Called from the last to the first, that
    // reads "ab"; had the later entry gone, it would be "ba".
    alarm.UnregisterListener(&Get<WorldEventListener>("a"));
    alarm.TriggerEvent();
    EXPECT_EQ(TakeTrace(), "ab");
}

TEST_F(LevelTest, TintsEndAndFadesHoldFirst) {
    // A sixteenth of a second is exact in binary, so ten frames add up to 0.625 without rounding
    // and the alphas can be compared for equality.
    frameTime = 0.0625f;
    const auto sprite = [](const char* name, const char* effect) {
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "SpriteRenderer"}}, {{"rendererRef": ".", {}}}]}},)", name,
            effect);
    };
    Start(sprite("Tint", R"("type": "SpriteRendererColor", "color": {"colorKeys": [{"color": "#0000ff"}]})") +
          sprite("Out", R"("type": "SpriteRendererFadeColor", "deactivate": true)") +
          sprite("In", R"("type": "SpriteRendererFadeColor", "reverseFade": true)") +
          R"({"name": "Text", "components": [{"type": "TextLabel"}, {"type": "TextFadeColor", "text": "."}]},)" +
          R"({"name": "Timed", "components": [{"type": "BasicTimer", "time": 0.75}]},)");
    const auto colorOf = [&](const char* name) { return Get<Platform::SpriteRenderer>(name).color; };
    Get<SpriteRendererColor>("Tint").Interpolate(0);
    EXPECT_EQ(colorOf("Tint"), Color(0, 0, 1));
    StepSeconds(0.625f);
    EXPECT_EQ(colorOf("Tint"), Color::white);
    // After 0.625 s only a quarter of the fade has been done, so out is at 0.75 and in at 0.25. By
    // 1.125 s both are finished, and the one asked to deactivate has switched off its object.
    EXPECT_EQ(colorOf("Out").a, 0.75f);
    EXPECT_EQ(colorOf("In").a, 0.25f);
    EXPECT_EQ(Get<Platform::TextLabel>("Text").GetColor().a, 0.75f);
    EXPECT_TRUE(At("Timed").IsActive());
    StepSeconds(0.5f);
    EXPECT_FALSE(At("Out").IsActive() || At("Timed").IsActive());
    EXPECT_EQ(colorOf("In").a, 1);
}

TEST_F(LevelTest, TheAreaInPlayIsAMultipleOfTheView) {
    Start(R"({"position": [4, 2, -10], "components": [{"type": "Camera", "orthographic": false},
                                                      {"type": "CameraGameplayBounds"}]},)");
    Step();
    EXPECT_TRUE(WorldManager::gameCam);
    EXPECT_EQ(CameraGameplayBounds::get->GamePlayBounds.center, Vector3(4, 2, 0));
    // The camera looks from a distance of 10, where a 60 degree view is 2 * 10 * tan 30 = 11.55
    // high. The area is twice that, 23.09, and a 16:9 screen makes it 41.06 wide. Its centre lies
    // on the plane z = 0, not at the camera.
    EXPECT_THAT(CameraGameplayBounds::get->GamePlayBounds.Size(), IsNear(Vector3(41.06f, 23.09f, 0), 0.01));
}

TEST(AnimationSignalsTest, TheFacingOutlastsTheVelocityAndForcedValuesLastOneFrame) {
    AnimationSignals signals;
    // Sets the signals for one frame and lists those that are on, in the order of the names below
    // and not in the order they were raised.
    const auto raised = [&](Vector2 velocity, bool onWall = false) {
        signals.SetSignals(velocity, true, onWall);
        std::string names;
        for (const char* name : {"velXLeft", "velXRight", "velXZero", "velYUp", "changedDirection", "onGroundWall"}) {
            if (signals.IsSet(Name(name))) names += std::string(name) + " ";
        }
        return names;
    };
    EXPECT_EQ(raised({-1, 0}), "velXLeft changedDirection ");
    // A speed of 0.0005 counts as standing still, so it raises the zero signal and does not turn
    // the facing to the right.
    EXPECT_EQ(raised({0.0005f, 0}, true), "velXLeft velXZero onGroundWall ");
    signals.ForceDirection(-1);
    signals.forcedVelocity = {0, 5};
    // The forced values win over a real velocity to the right, but just for this call. The next
    // one, with the same velocity, turns right and reports the change.
    EXPECT_EQ(raised({1, 0}), "velXLeft velXZero velYUp ");
    EXPECT_EQ(raised({1, 0}), "velXRight changedDirection ");
}

TEST(AnimationSignalsTest, AShotWaitsForItsAnimation) {
    AnimationSignals signals;
    WaitForAnimation gate;
    gate.wait = true;
    gate.weaponAnimation = "draw"_name;
    const auto frame = [&](bool fire) {
        float counter = 0;
        signals.signals->Clear();
        // The gate may change both the fire flag and the counter, so they are read after the call.
        // That is how a frame without a press can still fire. A counter at the largest value means
        // that the shot need not wait for its fire rate.
        const bool fires = gate.AnimationNotPlaying(fire, counter, signals) && fire && counter == Maths::largest;
        return std::string(fires ? "fires" : "") + (signals.IsSet("draw"_name) ? "draws" : "");
    };
    // The press starts the animation and holds back the shot. The next frame has no press and
    // still draws, because the gate remembers that it is waiting.
    EXPECT_EQ(frame(true), "draws");
    EXPECT_EQ(frame(false), "draws");
    gate.ShootAndAnimationComplete();
    EXPECT_EQ(frame(false), "fires");
    EXPECT_EQ(frame(true), "") << "the animation must see a gap to start over";
    // This event lets the shot go while the animation carries on, so one frame both fires and
    // draws. The gate stays closed to new shots until the animation reports its end.
    gate.ShootAndWaitForAnimation();
    EXPECT_EQ(frame(false), "firesdraws");
    EXPECT_EQ(frame(true), "draws");
    gate.AnimationComplete();
    EXPECT_EQ(frame(false), "");
}

}  // namespace
}  // namespace Corvane::TaldorEngine
