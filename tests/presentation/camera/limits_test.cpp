/*
 * Checks what confines or takes over a 2D camera: rooms, walls, world bounds and cinematics. A
 * test describes them in JSON, moves the target in and out of them and compares View() with the
 * place where the view's edge meets the limit. The view reaches 10 units sideways and 5 up, so a
 * limit holds its centre that far inside. Counters from Count stay live, so they are taken before
 * the moves whose events they should see.
 */
#include "presentation/camera/camera_fixture.h"

namespace {

// Room makes the JSON of one room, StartInRooms puts a list of them into a scene, and RoomAt
// reaches the result.
class CameraLimits : public GameCameraTest {
protected:
    /// A room 20 units high, centred on y = 0.
    static std::string Room(float left, float width, std::string_view settings = R"("tween": "Linear")") {
        // The settings follow a comma, so they must not be empty or the JSON breaks.
        return fmt::format(R"({{"bounds": {{"position": [{}, -10], "size": [{}, 20]}}, {}}})", left, width, settings);
    }
    // The rooms are joined by commas, and their order gives the index for RoomAt. Highlights are
    // enabled and a second object is added for the tests that need them.
    void StartInRooms(const std::string& rooms, Vector2 target) {
        Start(R"("follow": {"highlightTarget": {"enable": true}}, "rooms": {"enable": true, "rooms": [)" + rooms + "]}",
              target, R"({"name": "Friend", "position": [36, 0]})");
    }
    Corvane::Vantrel2DCamera::Room& RoomAt(int index) const { return Rig().rooms.rooms[index]; }
};

TEST_F(CameraLimits, RoomHoldsTheViewAndHandsItToTheNext) {
    StartInRooms(Room(0, 40) + "," + Room(40, 12, R"("tween": "Linear", "delay": 0.49, "holdTarget": true)"), {1, 9});
    // The target at (1, 9) is held to 0 + 10 across and 10 - 5 up.
    EXPECT_THAT(View(), IsAt(10, 5));
    const int& arrivals = Count(RoomAt(1).onTransitionComplete);
    Jump({39, 0});
    EXPECT_LT(View().x, 12) << "eases towards a wall";
    StepSeconds(3);
    EXPECT_THAT(View(), IsAt(30, 0));

    // The delay of 0.49 seconds takes 30 frames: the two jumps and 28 steps. The other 30 are half
    // of a linear second, halfway from 30 to 46. Meanwhile holdTarget puts the target back at (41,
    // 0), whatever the second jump asked.
    Jump({41, 0});
    Jump({45, 3});
    Step(28 + 30);
    EXPECT_THAT(View(), IsAt(38, 0));
    EXPECT_THAT(PositionOf("Target"), IsAt(41, 0));
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(46, 0)) << "a narrow room is centred";
    EXPECT_EQ(arrivals, 1);

    Jump({70, 0});
    StepSeconds(2);
    EXPECT_THAT(View(), IsAt(70, 0));
}

TEST_F(CameraLimits, OverlapOfRoomsIsEnteredOnce) {
    // The target starts above both rooms, so the counters are in place before any room is entered.
    StartInRooms(Room(0, 40) + "," + Room(35, 40), {37, 50});
    const int& firstEntries = Count(RoomAt(0).onEnter);
    const int& secondEntries = Count(RoomAt(1).onEnter);
    Jump({37, 0});
    StepSeconds(2);
    // In the overlap the second room wins, with its left limit at 35 + 10 = 45, and the first must
    // not report an entry.
    EXPECT_THAT(View(), IsAt(45, 0));
    EXPECT_EQ(firstEntries, 0);
    Walk({30, 0});
    EXPECT_EQ(firstEntries, 1);
    EXPECT_EQ(secondEntries, 1);
}

TEST_F(CameraLimits, TransitionGivenUpInAnOverlapWaitsAFrameForTheRoomLeft) {
    StartInRooms(Room(0, 40) + "," + Room(35, 40), {10, 0});
    // Taken after the first room was entered, so it counts just the return to it.
    const int& entries = Count(RoomAt(0).onEnter);
    const int& exits = Count(RoomAt(1).onExit);
    Jump({37, 0});
    Jump({30, 0});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(entries, 0) << "the overlap still holds";
    Step();
    EXPECT_EQ(entries, 1);
}

TEST_F(CameraLimits, LazyRoomCatchesTheViewAndGivesUpItsZoom) {
    StartInRooms(Room(0, 40, R"("lazyClamp": true, "canZoom": true, "zoomValue": 0.5, "transitionTime": 0)") + "," +
                     Room(40, 60, R"("canZoom": true, "zoomScale": "MatchHeight")"),
                 {-5, 0});
    // At half size the view reaches 5 units sideways, which would clamp it to 5. A lazy room
    // leaves it at 2 until it has once been fully inside; after the walk to 10 the same limit
    // holds.
    Walk({2, 0});
    EXPECT_THAT(View(), IsAt(2, 0));
    EXPECT_EQ(Size(), 2.5f);
    Walk({10, 0});
    Walk({1, 0});
    StepSeconds(2);
    EXPECT_THAT(View(), IsAt(5, 0));
    Jump({41, 0});
    // Matching the room's height of 20 gives a size of 10 and a reach of 20, so the view stops at
    // 40 + 20 = 60 without the first room's zoom.
    StepSeconds(1.1f);
    EXPECT_EQ(Size(), 10);
    EXPECT_THAT(View(), IsAt(60, 0));
}

TEST_F(CameraLimits, RoomRestrictsItsTargetAndFramesOthers) {
    StartInRooms(Room(0, 60, R"("name": "Arena", "multipleTargets": {"enable": true, "zoomToFit": true})"), {8, 0});
    Rig().RoomAddMultipleTarget("Arena", &At("Friend").GetTransform());
    Rig().RoomRestrict("Arena");
    StepSeconds(3);
    // The view is centred between the target at 8 and its friend at 36, and grows until both fit.
    EXPECT_THAT(View(), IsAt(22, 0));
    EXPECT_NEAR(Size(), 5 * 1.6f, 0.01f);
    // The restriction puts the target back one unit inside the room's left and top edges, at 0 and
    // 10.
    Jump({-4, 30});
    EXPECT_THAT(PositionOf("Target"), IsAt(1, 9));
}

TEST_F(CameraLimits, HighlightPastTheRoomAlwaysGivesTheClampsBack) {
    StartInRooms(Room(0, 40) + "," + Room(40, 40), {2, 0});
    const auto lookOutside = [&] { Rig().HighlightTarget(Vector2(-30, 0), 1, 10, 0, 0, false, true); };
    lookOutside();
    Step(55);
    EXPECT_LT(View().x, -29);
    // Ending the highlight this way must restore the room's clamp. The request made while the
    // module is off must not lift it again.
    Rig().ModuleDisable("HighlightTarget");
    Step();
    lookOutside();
    Step();
    EXPECT_THAT(View(), IsAt(10, 0));

    const int& arrivals = Count(RoomAt(1).onTransitionComplete);
    Rig().ModuleEnable("HighlightTarget");
    lookOutside();
    Step(50);
    // Changing rooms in the middle of a highlight must still let the transition finish, once.
    Jump({41, 0});
    StepSeconds(1.2f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraLimits, WallsStopTheViewAndSomeLetGo) {
    // The target walks from 15 units inside to 1, then 3 units past the wall. A plain wall then
    // lets go, while ClampRestrict keeps its hold. The last wall spans heights 4 to 9 and does not
    // stop a view centred at 0, although the view reaches up to 5.
    const struct {
        const char* wall;
        Vector2 inward;
        float stop, afterCrossing;
    } cases[] = {
        {R"("a": [0, -9], "b": [0, 9])", Vector2::right, 10, -3},
        {R"("a": [0, -9], "b": [0, 9], "boundsType": "Right", "clampType": "ClampRestrict")", Vector2::left, 10, 10},
        {R"("a": [9, 0], "b": [-9, 0], "boundsType": "Top")", Vector2::down, 5, -3},
        {R"("a": [-9, 0], "b": [9, 0], "boundsType": "Bottom", "clampType": "ClampRestrict")", Vector2::up, 5, 5},
        {R"("a": [0, 4], "b": [0, 9])", Vector2::right, 1, -3},
    };
    for (const auto& [wall, inward, stop, afterCrossing] : cases) {
        Start(fmt::format(R"("worldBounds": {{"enable": true, "bounds": [{{{}}}]}})", wall), inward * 15);
        Walk(inward);
        Step();
        EXPECT_THAT(View(), IsNear(inward * stop, 0.01f)) << wall;
        Walk(inward * -3);
        StepSeconds(1);
        EXPECT_THAT(View(), IsNear(inward * afterCrossing, 0.01f)) << wall;
    }
}

TEST_F(CameraLimits, WallHoldsAViewThatAlreadyCrossesIt) {
    const char* wall = R"("worldBounds": {"enable": true, "bounds": [{"a": [0, -9], "b": [0, 9]}]})";
    Start(wall, {9, 0});
    // The view crosses the wall by one unit and is eased out at 4 units a second instead of
    // jumping.
    Step();
    EXPECT_THAT(View(), IsAt(9 + 4.f / 60, 0));
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(10, 0));
    Start(wall, {7, 0});
    // A view 3 units across is not pushed out, but it must not go any further either.
    Walk({3, 0});
    EXPECT_THAT(View(), IsAt(7, 0));
}

TEST_F(CameraLimits, PlacingTheCameraBetweenFramesSticks) {
    Start(R"("follow": {"smoothX": 0.2, "smoothY": 0.2},
             "worldClamp": {"enable": true, "bounds": {"position": [0, 0], "size": [100, 8]}})",
          {20, 0});
    Step();
    At("Target").GetTransform().SetPositionXY({89, 0});
    // Both ways of placing the camera are called between frames, and the smoothed follow must not
    // pull the view back to its old place. The world is 8 high and the view 10, so its top edge
    // decides: 8 - 5 = 3.
    Rig().CenterCameraOnTarget();
    Step();
    EXPECT_THAT(View(), IsAt(89, 3));
    At("Target").GetTransform().SetPositionXY({0, 0});
    Corvane::GameCamera::ResetCameras();
    Step();
    EXPECT_THAT(View(), IsAt(10, 3));
}

TEST_F(CameraLimits, CinematicFliesItsStopsThenWaitsForThePlayer) {
    Start(
        R"("cinematics": {"enable": true, "cines": [{"bounds": {"position": [5, 0]}, "pivot": "BottomCenter", "letterBox": "Bars",
        "targets": [{"position": [26, 0], "tween": "Linear", "halt": true}, {"returnToOrigin": true, "duration": 0.5}]}]})",
        {6, 0},
        R"({"name": "Bars", "components": [{"type": "LifecycleEvents", "onEvent": [{"call": "SetActive", "with": false}]}]})");
    const int& completed = Count(Rig().cinematics.cines[0].onComplete);
    EXPECT_FALSE(At("Bars").IsActive());
    // The cinematic has to end this slow motion at once; easing would still show a scale below 1
    // after 30 frames.
    Rig().SlowMotion(0.99f, 1, true);
    Step(30);
    EXPECT_EQ(Time::Scale(), 1);
    // Halfway through a linear second from (6, 0). The stop gives the bottom edge, so the centre
    // ends 5 higher, at (26, 5).
    EXPECT_THAT(View(), IsAt(16, 2.5f));
    StepSeconds(2);
    EXPECT_THAT(View(), IsAt(26, 5));
    EXPECT_TRUE(At("Bars").IsActive());

    Rig().CinematicNextTarget();
    StepSeconds(1);
    EXPECT_FALSE(At("Bars").IsActive());
    // After the flight the view waits at its origin although the target walks off. It follows
    // again once the target has come back.
    Walk({14, 0});
    EXPECT_THAT(View(), IsAt(6, 0));
    Walk({20, 0});
    Walk({8, 0});
    StepSeconds(1);
    EXPECT_THAT(View(), IsAt(8, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraLimits, CinematicLegStartsWhereTheLastStopLeftTheCamera) {
    Start(R"("cinematics": {"enable": true, "cines": [{"bounds": {"position": [5, 0]}, "targets": [
        {"position": [10, 0], "duration": 0}, {"position": [20, 0], "tween": "EaseOutBack", "duration": 1, "halt": true}]}]})",
          {5, 0});
    Step();
    EXPECT_THAT(View(), IsAt(10, 0)) << "a stop without time is reached at once";
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        farthest = std::max(farthest, View().x);
        if (frame == 0) {
            // The second leg must start at 10, where the first stop left the camera, and not at
            // the target's 5.
            EXPECT_THAT(View().x, testing::AllOf(testing::Gt(10), testing::Lt(11)));
        }
    }
    // EaseOutBack normally runs past its end before settling, so the leg has to cut that off.
    EXPECT_NEAR(farthest, 20, 1e-4) << "the way to a stop does not overshoot it";
    EXPECT_THAT(View(), IsAt(20, 0));
}

TEST_F(CameraLimits, CinematicZoomingBackKeepsItsBottomEdgeUp) {
    Start(R"("cinematics": {"enable": true, "cines": [{"pivot": "BottomCenter", "targets": [
        {"position": [9, -5], "zoom": true, "zoomScale": 0.5},
        {"returnToOrigin": true, "zoom": true, "tween": "EaseInCubic"}]}]})");
    StepSeconds(1.1f);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The bottom edge is at -5 at both ends of the way back: -2.5 - 2.5 and 0 - 5. It stays
        // there in between if position and size follow the same curve.
        ASSERT_GE(View().y - Size(), -5.05f) << frame;
    }
    EXPECT_THAT(View(), IsAt(0, 0, 0.05f));
}

TEST_F(CameraLimits, CinematicThatStartsInAPauseEndsTheSlowMotionButNotThePause) {
    Start(R"("cinematics": {"enable": true, "cines": [{"bounds": {"position": [5, 0]}, "targets": [{}]}]})");
    Rig().SlowMotion(0.5f, 1, true);
    Step();
    Time::SetScale(0);
    // The cinematic starts while the scale is 0 and must leave the pause alone. The slow motion is
    // over all the same, so after the pause 0.5 turns into 1.
    Jump({6, 0});
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(0.5f);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CameraLimits, FinishedCinematicDoesNotStallALaterOne) {
    Start(R"("cinematics": {"enable": true, "cines": [
        {"name": "First", "type": "ByScript", "targets": [{"duration": 0}]},
        {"name": "Second", "type": "ByScript", "targets": [{"duration": 0, "halt": true},
            {"position": [50, 0], "duration": 0}, {"position": [56, 0], "tween": "Linear"}]}]})");
    Rig().CinematicTrigger("First");
    Step(3);
    Walk({1, 0});
    Rig().CinematicTrigger("Second");
    Step(3);
    Rig().CinematicNextTarget();
    // The first frame reaches the stop at 50, which takes no time, and the second covers a
    // sixtieth of the 6 units to 56.
    Step(2);
    EXPECT_THAT(View(), IsAt(50.1f, 0));
}

}  // namespace
