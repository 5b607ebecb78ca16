/*
 * Checks how a 2D camera follows its target: smoothing, zones, look-ahead, rails, blocks, peeks,
 * highlights and control by the player. A test gives Start the follow settings as JSON, moves the
 * target with Jump (one frame) or Walk (many frames), or feeds keys and pointers, and compares
 * View() with a position worked out by hand. The view reaches 10 units sideways and 5 up from its
 * centre, on a screen where 20 pixels make a unit. Settings given as fractions are measured
 * against those reaches.
 */
#include "presentation/camera/camera_fixture.h"

namespace {

using CameraFollow = GameCameraTest;

TEST_F(CameraFollow, TrailsTheSameAtAnyFrameRate) {
    for (const int rate : {30, 144}) {
        // Set before Start, and the expected values are the same for both rates.
        frameTime = 1.f / static_cast<float>(rate);
        Start(R"("follow": {"smoothX": 0.5, "smoothY": 0.5})");
        Rig().SetCameraPosition({0, 10, 0});
        for (int frame = 1; frame <= rate; ++frame) Jump({10 * frameTime * static_cast<float>(frame), 0});
        // A smoothing of 0.5 closes the gap by a factor of e^-5 in a second, so the height falls
        // from 10 to 0.067. Behind a target at 10 units a second the lag tends to 10 / 5 = 2.
        // Easing towards just the target's latest place would give a lag of 1.84 at 30 frames a
        // second, so the motion within a frame has to be counted.
        const float remaining = std::exp(-5.f);
        EXPECT_THAT(View(), IsAt(10 - 2 * (1 - remaining), 10 * remaining, 0.002f)) << rate;
        // SetCameraPosition was given a z of 0, which must not move the camera off its plane.
        EXPECT_EQ(Eye().Position().z, -10);
    }
}

TEST_F(CameraFollow, ZonesShapeOneStep) {
    // Each case is one frame from the origin. A dead zone 4 wide lets the target go 2 units, so 3
    // gives 1. A screen zone of 0.5 reaches 5 across and 2.5 up, so (8, -4) gives (3, -1.5) even
    // with smoothing that never follows. A scroll of 60 a second adds 1 and ignores the target's
    // x. The downward push starts 1 unit below the centre: the 75 units beyond it give 75 / 60 /
    // 1.25 = 1.
    const struct {
        const char* follow;
        Vector2 target, view;
    } cases[] = {
        {R"("offset": [1, 2])", {3, 0}, {4, 2}},
        {R"("deadZone": {"size": [4, 0]})", {1.5f, 1}, {0, 1}},
        {R"("deadZone": {"size": [4, 0]})", {3, 0}, {1, 0}},
        {R"("smoothX": 0, "smoothY": 0, "screenZone": {"size": [0.5, 0.5]})", {8, -4}, {3, -1.5f}},
        {R"("autoScroll": [60, 0])", {-5, 2}, {1, 2}},
        {R"("regions": {"enable": true, "regions": [{"position": [20, 0]}]})", {12.5f, 0}, {16.25f, 0}},
        {R"("regions": {"enable": true, "regions": [{"position": [20, 0], "outerRegion": 5}]})", {15, 0}, {20, 0}},
        {R"("pushZone": {"horizontal": "PushRight", "zoneX": 0.5})", {4, 1}, {0, 1}},
        {R"("pushZone": {"vertical": "PushDown", "zoneY": 0.2})", {1, -76}, {1, -1}},
    };
    for (const auto& [follow, target, view] : cases) {
        Start(fmt::format(R"("follow": {{{}}})", follow));
        Jump(target);
        EXPECT_THAT(View(), IsNear(view, 0.01f)) << follow;
    }
}

TEST_F(CameraFollow, GlidesBackOnceWhenForcedEvenWithALookAhead) {
    // The look-ahead asks for a snap every frame, and the glide must win until it arrives; then it snaps again.
    Start(R"("follow": {"lookAhead": {"enable": true, "distanceX": 0.3}})");
    Rig().SetCameraPosition({10, 0, 0});
    Corvane::GameCamera::ForceFollowSmooth(&At("Target").GetTransform());
    Step(12);
    // Twelve frames are 0.2 seconds, so about 2.23 of the 10 units are left.
    EXPECT_THAT(View(), IsAt(10 * std::exp(-7.5f * 0.2f), 0));
    StepSeconds(1);
    // Once the glide has arrived, a jump of the target is followed within the same frame.
    Jump({0, 7});
    EXPECT_THAT(View(), IsAt(0, 7));
}

TEST_F(CameraFollow, ARegionSnapsEvenOverAGlide) {
    Start(R"("follow": {"regions": {"enable": true, "regions": [{"outerRegion": 20, "innerRegion": 19}]}})");
    Rig().SetCameraPosition({10, 0, 0});
    Corvane::GameCamera::ForceFollowSmooth(&At("Target").GetTransform());
    // The target stands inside the inner region, so one frame must bring the camera all the way. A
    // glide would still be near 8.8.
    Step();
    EXPECT_THAT(View(), IsAt(0, 0));
}

TEST_F(CameraFollow, LookAheadKindsDifferOnceTheTargetStops) {
    // After a second's walk the lead is half of 3 units; a second's rest halves what is left to go.
    const std::pair<const char*, float> cases[] = {
        {R"("distanceX": 0.3)", 2.25f},
        {R"("distanceX": 0.3, "type": "Recenter")", 0.75f},
        {R"("distanceX": 0.3, "type": "Incremental")", 1.5f},
        {R"("distanceX": 0.3, "type": "Threshold", "threshold": [11, 0])", 0},
        {R"("radius": 0.6, "zoneType": "Circle")", 2.25f},
        {R"("distanceX": 0.3, "type": "Mouse")", -2.25f},
    };
    for (const auto& [settings, lead] : cases) {
        Start(fmt::format(R"("follow": {{"lookAhead": {{"enable": true, {}}}}})", settings));
        Walk({10, 0});
        Step(60);
        EXPECT_THAT(View(), IsAt(10 + lead, 0, 0.03f)) << settings;
    }
}

TEST_F(CameraFollow, GroundDetectionIgnoresJumpsAndMovesToANewTarget) {
    Start(
        R"("follow": {"detectWalls": {"direction": "IgnoreGravity", "layerMask": "World"}})", {0, 23},
        R"({"name": "Floor", "layer": "World", "position": [0, 20], "components": [{"type": "BoxCollider", "size": [40, 1]}]},
             {"name": "Other", "position": [9, 21], "components": [{"type": "BoxCollider"}]})");
    // The target rises by 2 away from the floor, and the view keeps its height of 23 while still
    // following sideways.
    Walk({4, 25});
    EXPECT_THAT(View(), IsAt(4, 23));
    Rig().ChangeTargetTransform(&At("Other").GetTransform());
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(9, 21));
}

TEST_F(CameraFollow, WallDetectionHoldsBothAxesUntilTheTargetTouchesOrLeavesTheZone) {
    Start(
        R"("follow": {"detectWalls": {"direction": "DetectWalls", "layerMask": "World"},
                        "screenZone": {"size": [0.8, 0.8]}})",
        {},
        R"({"name": "Wall", "layer": "World", "position": [5, 0], "components": [{"type": "BoxCollider", "size": [1, 9]}]})");
    // The wall's near face is at 4.5. At x = 3 the target does not touch it yet and the view stays
    // on both axes; at 4 it does.
    Walk({3, 2});
    EXPECT_THAT(View(), IsAt(0, 0));
    Walk({4, 2});
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(4, 2));
    // From a view at 4 the zone reaches 0.8 × 10 = 8 units, to -4. At -5 the target is outside, so
    // the camera follows without a wall.
    Walk({-5, 1});
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(-5, 1));
}

TEST_F(CameraFollow, BlockLocksTheHeightUntilAnExit) {
    Start(R"("follow": {"followBlocks": {"enable": true, "block": [
        {"bounds": {"position": [5, 0]}}, {"type": "Exit", "bounds": {"position": [30, 0]}}]}})");
    // Entering the block at height 1 fixes the view there, so the later height of 4 is ignored
    // until the exit area.
    Jump({6, 1});
    Jump({20, 4});
    EXPECT_THAT(View(), IsAt(20, 1));
    Jump({31, 4});
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(31, 4));
}

TEST_F(CameraFollow, PushBuildsUpOnlyOnAnAxisThatPushes) {
    Start(R"("follow": {"pushZone": {"horizontal": "PushRight", "zoneX": 0.5}})");
    // The height has no push yet and is simply followed to -4. Two seconds of this must not count
    // as pushing, so the first frame of the new push moves just its own share of the 4 units: 4 /
    // 60 / 1.25.
    Jump({0, -4});
    StepSeconds(2);
    Rig().follow.pushZone.vertical = Corvane::Vantrel2DCamera::PushVertical::PushDown;
    Jump({0, -8});
    EXPECT_THAT(View(), IsAt(0, -4 - 4 * frameTime / 1.25f));
}

TEST_F(CameraFollow, RailGivesTheHeightAndLetsGoPastItsEnd) {
    Start(
        R"("follow": {"rails": {"enable": true, "startPoint": [1, 1], "rails": [{"targets": [[0, 0], [4, 4]], "smooth": 0.2,
        "enterLeft": {"position": [0.5, -1], "size": [1, 2]}, "enterRight": {"size": [0, 0], "position": [99, 0]}}]}})");
    // The walk crosses the entry area in front of x = 1. On the rail from (0, 0) to (4, 4) an x of
    // 2 gives a height of 2; at 5 the rail has ended and the target's own height counts again.
    Walk({2, 0});
    StepSeconds(0.4f);
    EXPECT_THAT(View(), IsAt(2, 2));
    Walk({5, 0});
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(5, 0));
}

TEST_F(CameraFollow, VerticalRailGivesTheXUntilAnExitRail) {
    Start(R"("follow": {"rails": {"enable": true, "rails": [
        {"railType": "Vertical", "targets": [[2, -1], [23, 20]], "enterRight": {"position": [99, 0]}},
        {"railType": "Exit", "enterLeft": {"position": [99, 0]}, "enterRight": {"position": [0, 12]}}]}})");
    // The rail rises one unit for each unit across, from (2, -1), so a height of 8 gives 2 + 9 =
    // 11. Areas at x = 99 are out of the target's way.
    Walk({0, 8});
    EXPECT_THAT(View(), IsAt(11, 8));
    Walk({0, 13});
    StepSeconds(1.5f);
    EXPECT_THAT(View(), IsAt(0, 13));
}

TEST_F(CameraFollow, AutomaticRailDrivesPausesAndCompletes) {
    Start(R"("follow": {"rails": {"enable": true, "rails": [{"railType": "Auto", "targets": [[2, 0], [2, 2]]}]}})");
    const int& completed = Count(Rig().follow.rails.rails[0].onComplete);
    Step();
    // The camera must keep to its rail while the target is far away. One frame here, one before
    // and 88 after make 1.5 seconds, which puts it halfway along the leg from (2, 0) to (2, 2).
    Jump({-9, 0});
    Step(88);
    Rig().RailPause(true);
    // Paused frames must not use up the rail's time.
    Step(30);
    EXPECT_THAT(View(), IsAt(2, 1));
    Rig().RailPause(false);
    StepSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(View(), IsAt(-9, 0));
}

TEST_F(CameraFollow, PeekGoesItsDistanceAndComesBackHoweverTheCameraFollows) {
    // Each set of modules could spoil the peek in its own way: by pushing, by not following, or by
    // a clamp. The world of the last is as large as the view, so without ignoreClamps there would
    // be no room to move.
    for (const char* modules : {
             R"("peek": {"enable": true})",
             R"("peek": {"enable": true, "time": 0})",
             R"("peek": {"enable": true}, "follow": {"pushZone": {"vertical": "PushUp", "zoneY": 0.5}})",
             R"("peek": {"enable": true, "ignoreClamps": true}, "follow": {"enable": false})",
             R"("peek": {"enable": true, "ignoreClamps": true},
                "worldClamp": {"enable": true, "bounds": {"position": [-10, -5], "size": [20, 10]}})",
         }) {
        Start(modules);
        Press(KeyCode::W);
        StepSeconds(0.5f);
        EXPECT_THAT(View(), IsAt(0, 5)) << modules;
        Release(KeyCode::W);
        StepSeconds(1);
        EXPECT_THAT(View(), IsAt(0, 0)) << modules;
    }
}

TEST_F(CameraFollow, HighlightStopsShortAndEndsOnTimeOrOnAMove) {
    Start(R"("follow": {"highlightTarget": {"enable": true, "targets": [
        {"name": "Door", "position": [15, 0], "range": 3, "duration": 2}, {"name": "Boss", "position": [5, 9], "stay": true}]}})",
          {5, 0});
    // The range of 3 stops the view at 15 - 3 = 12. It is still there after 1.5 seconds and back
    // at the target after 3, past the duration of 2.
    Rig().HighlightTarget("Door");
    StepSeconds(1.5f);
    EXPECT_THAT(View(), IsAt(12, 0));
    StepSeconds(1.5f);
    EXPECT_THAT(View(), IsAt(5, 0));

    // Made before the request, so that this move does not end the highlight. The next one must,
    // since a target with stay has no time limit.
    Jump({6, 0});
    Rig().HighlightTarget("Boss");
    Rig().HighlightTargetTerminateOnTargetMove();
    StepSeconds(2);
    EXPECT_THAT(View(), IsAt(5, 9));
    Jump({7, 0});
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(7, 0));
}

TEST_F(CameraFollow, HighlightMayBeAskedForBeforeTheCameraIsCreated) {
    Start(
        R"("follow": {"highlightTarget": {"enable": true, "targets": [{"name": "Door", "position": [9, 0], "stay": true}]}})",
        {}, R"({"components": [{"type": "LifecycleEvents",
                  "onAwake": [{"target": "Camera", "call": "Vantrel2DCamera.HighlightTarget", "with": "Door"}]}]})");
    // The request comes from another object's onAwake, so it has to be kept until the camera is
    // ready to act on it.
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(9, 0));
}

TEST_F(CameraFollow, SwitchesStopTheFollowAndTheScroll) {
    Start("");
    // Module names are case-sensitive. This one matches nothing, so the camera still goes to x =
    // 1; the next name stops it there.
    Rig().ModuleDisable("follow");
    Jump({1, 0});
    Rig().ModuleDisable("Follow");
    Jump({2, 0});
    Rig().ModuleEnable("Follow");
    Rig().SetAutoScrollSpeed({5, 0});
    // A paused scroll still owns the x axis: the view stays at x = 1 while the height follows to
    // 4.
    Rig().PauseAutoScroll(true);
    Jump({3, 4});
    Rig().PauseFollowMechanics(true);
    Jump({3, 8});
    EXPECT_THAT(View(), IsAt(1, 4));
}

TEST_F(CameraFollow, PlayerPansZoomsAndRolls) {
    Start(R"("follow": {"followType": "user", "smoothX": 0.99, "smoothY": 0.99,
        "userPan": {"enable": true, "useMouse": true, "useTouch": true},
        "userZoom": {"enable": true, "useKeyboard": true, "smooth": 1},
        "userRotate": {"enable": true, "useKeyboard": true, "smooth": 1}})");
    // A click 80 pixels right of the centre moves the view 80 / 20 = 4 units, and a touch 60
    // pixels above it moves it 3.
    ClickAt({280, 100});
    StepSeconds(2);
    TouchAt({200, 160});
    StepSeconds(2);
    EXPECT_THAT(View(), IsAt(4, 3));

    Tap(KeyCode::E, 31);
    Tap(KeyCode::X, 30);
    EXPECT_NEAR(Size(), 7.5f, 0.01f);
    EXPECT_NEAR(Eye().Euler().z, 50, 0.1f);
    // The reset has to undo the zoom and the roll within one frame.
    Rig().ResetAll();
    Step();
    EXPECT_EQ(Size(), 5);
    EXPECT_NEAR(Eye().Euler().z, 0, 0.01f);
}

TEST_F(CameraFollow, PointersDragEdgePanAndPinch) {
    namespace InputFeed = Platform::InputFeed;
    InputFeed::MouseMove({200, 100});
    Start(
        R"("follow": {"followType": "user", "speed": 1, "userPan": {"enable": true, "useMouse": true, "pan": "Drag", "topEdge": 0.1},
        "userZoom": {"enable": true, "useTouch": true, "smooth": 1}})");
    Step();
    Press(KeyCode::MouseLeft);
    // Dragging 40 pixels to the left moves the view 2 units to the right.
    InputFeed::MouseMove({160, 100});
    Step(3);
    EXPECT_THAT(View(), IsAt(2, 0)) << "the world stays under the pointer";

    Release(KeyCode::MouseLeft);
    // The top edge is the upper tenth of the screen, above 180 of its 200 pixels, so both heights
    // lie inside it. Together the two frames move the view up by one unit.
    Rig().follow.userPan.useEdge = true;
    for (const float y : {185.f, 195.f}) {
        InputFeed::MouseMove({200, y});
        Step();
    }
    EXPECT_THAT(View(), IsAt(2, 1));

    InputFeed::TouchDown(0, {190, 100});
    InputFeed::TouchDown(1, {210, 100});
    // Both fingers rest for a frame first, so that the spread from 20 to 82 pixels is measured
    // from a known distance.
    Step();
    for (float spread = 1; spread <= 31; ++spread) {
        InputFeed::TouchMove(0, {190 - spread, 100});
        InputFeed::TouchMove(1, {210 + spread, 100});
        Step();
    }
    Step();
    EXPECT_NEAR(Size(), 7.5f, 0.01f);
}

TEST_F(CameraFollow, FingerDragsAndRollsAndKeysPan) {
    namespace InputFeed = Platform::InputFeed;
    Start(R"("follow": {"followType": "user", "speed": 0.1,
        "userPan": {"enable": true, "useTouch": true, "useKeyboard": true, "panTouch": "Drag"},
        "userRotate": {"enable": true, "useTouch": true, "touchAxis": "Vertical", "speed": 60, "smooth": 1}})");
    // Ten frames at a speed of 0.1 move the view up by 1. The finger's pixels are multiplied by
    // the same speed, so 30 and 10 add 3 and 1, and its 10 vertical pixels also roll the camera by
    // 10 degrees.
    Tap(KeyCode::W, 10);
    InputFeed::TouchDown(0, {200, 100});
    Step();
    InputFeed::TouchMove(0, {170, 90});
    Step(3);
    EXPECT_THAT(View(), IsAt(3, 1 + 1));
    EXPECT_NEAR(Eye().Euler().z, 10, 0.01f);
}

TEST_F(CameraFollow, WarnsOfAMissingCameraOrTarget) {
    Load(R"({"name": "Blind", "components": [{"type": "Vantrel2DCamera"}]},
            {"name": "Camera", "components": [{"type": "Camera"}, {"type": "Vantrel2DCamera"}]})");
    Step();
    // ElementsAre wants exactly these two messages in this order, so any further warning fails the
    // test.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("main camera is missing"), HasSubstr("target transform is missing")));
    EXPECT_FALSE(Get<Corvane::GameCamera>("Blind").IsEnabled());
    // Without a target to follow, the camera falls back to control by the player.
    EXPECT_TRUE(Corvane::GameCamera::mainCamera->follow.IsUser());
}

}  // namespace
