/*
 * Plays ladders, ropes, ziplines and bridges with a simulated hero and checks how it takes hold,
 * moves, lets go and falls. Each fixture writes its scene as JSON text and passes it to Spawn; a
 * test then presses keys, steps frames and reads positions, component state or flags by address.
 * Swing, Hang and StandOn also wait until the hero is attached, so their tests start from a hold.
 * The zipline and bridge tests switch off one object of a pair, then the other, to see which one
 * the hero depends on.
 */
#include "combat/verlet/bridge.h"
#include "combat/verlet/rope.h"
#include "core/level/world_manager.h"
#include "platform/scene/object_path.h"
#include "player/abilities/climbing/ladder_climb.h"
#include "player/abilities/climbing/rope_swing.h"
#include "player/abilities/climbing/ziplining.h"
#include "support/hero_test.h"

namespace {

using namespace Corvane::TaldorEngine;

/// A flag that the game shows to scripts, such as "Hero:RopeSwing.onRope".
bool Watched(std::string_view address) {
    // An address that yields no value reads as false, just like a flag that is off, so a misspelt
    // address would satisfy an EXPECT_FALSE.
    const std::optional<Platform::Value> value = Platform::ReadMember(address);
    return value && value->Bool();
}

/// A ladder or fence whose rectangle stands on its object's position.
std::string Ladder(std::string_view name, Vector2 bottom, Vector2 size, std::string_view members = "") {
    // Doubled braces come out of fmt as single ones. The rectangle is centred by starting it half
    // its width to the left: a size of 1 by 5 gives -0.5 to 0.5 around the object. The extra
    // members follow a closed object, so they must bring their own leading comma.
    return fmt::format(R"({{"name": "{}", "position": [{}, {}], "components": [
        {{"type": "SpriteRenderer", "sortingOrder": 20}},
        {{"type": "Interactables.Ladder", "localBounds": true,
          "ladder": {{"size": [{}, {}], "bottomLeft": [{}, 0]}} {}}}]}})",
                       name, bottom.x, bottom.y, size.x, size.y, -size.x / 2, members);
}

class LadderTest : public HeroTest {
protected:
    void Climb(const std::string& ladders, Vector2 start = {}) {
        // The hero's sorting order of 10 lies below that of the ladders, so an order changed by
        // climbing can be told from the one it began with.
        Spawn({.components = R"({"type": "SpriteRenderer", "sortingOrder": 10},
                                {"type": "ThePlayer.LadderClimb", "ID": 21, "climbSpeed": 5})",
               .objects = ladders,
               .position = start});
    }
    ThePlayer::LadderClimb& Climber() const { return Get<ThePlayer::LadderClimb>("Hero"); }
    int SortingOrder() const { return Get<Platform::SpriteRenderer>("Hero").sortingOrder; }

    /// Holds `key` until the condition holds, for ten seconds at most, and gives the largest step that the hero made
    /// in a frame.
    float StepsWhile(KeyCode key, const std::function<bool()>& until) {
        float largest = 0;
        Press(key);
        // The condition is tested before each frame and once more after the loop, so it must have
        // no side effects; if it holds at the start, no frame runs and the result is 0. The check
        // below is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        for (int frame = 0; frame < 600 && !until(); ++frame) {
            const Vector2 before = Position();
            Step();
            largest = std::max(largest, Distance(before, Position()));
        }
        EXPECT_TRUE(until());
        Release(key);
        return largest;
    }
};

TEST_F(LadderTest, AClimberPassesFromLadderToLadderAtItsClimbingSpeed) {
    // The lower ladder covers heights 0 to 5 and the upper one 5 to 10, so a climb past 7 has
    // crossed the seam. Five times frameTime is one frame's climb at climbSpeed 5, and the extra
    // 0.001 allows for rounding.
    Climb(Ladder("Lower", {0, 0}, {1, 5}) + "," + Ladder("Upper", {0, 5}, {1, 5}));
    const float largest = StepsWhile(KeyCode::UpArrow, [&] { return Position().y > 7; });
    EXPECT_LE(largest, 5 * frameTime + 1e-3f) << "passing to the upper ladder must not throw it by their distance";
    EXPECT_TRUE(Watched("Hero:LadderClimb.onLadder"));
}

// Each fence has its own sorting order, 20 and 40, so the far side must give 19 and 39, one below
// the fence being climbed. The near side gives 9 at both, whatever the fence's order.
TEST_F(LadderTest, OnEachFenceTheFarSideIsBehindThatFence) {
    const auto fence = [](std::string_view name, float x, int order) {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [
            {{"type": "SpriteRenderer", "sortingOrder": {}}},
            {{"type": "Interactables.Ladder", "localBounds": true, "canFlip": true, "canFlipX": true,
              "reverseTime": 0.1, "ladder": {{"size": [4, 3], "bottomLeft": [-2, 0]}}}}]}})",
                           name, x, order);
    };
    Climb(fence("Near", 0, 20) + "," + fence("Far", 10, 40));
    for (const auto& [x, order] : {std::pair{0.f, 19}, std::pair{10.f, 39}}) {
        At("Hero").GetTransform().SetPositionXY({x, 0});
        Tap(KeyCode::UpArrow, 10);
        StepsWhile(KeyCode::RightArrow, [&] { return Climber().hasFlipped; });
        EXPECT_EQ(SortingOrder(), order) << "just behind the fence at " << x;
        StepsWhile(KeyCode::LeftArrow, [&] { return !Climber().hasFlipped; });
        EXPECT_EQ(SortingOrder(), 9);
        // Climbs down again before the loop moves the hero to the next fence.
        Tap(KeyCode::DownArrow, 60);
    }
}

TEST_F(LadderTest, AFenceFlipEndsAsFarPastTheMiddleAsItBeganAndTheButtonDoesNothingMeanwhile) {
    Spawn({.components = R"({"type": "SpriteRenderer", "sortingOrder": 10},
                            {"type": "ThePlayer.LadderClimb", "ID": 21, "fenceFlip": "Interact"})",
           .objects = R"({"name": "Fence", "position": [0, 0], "components": [
               {"type": "SpriteRenderer", "sortingOrder": 20},
               {"type": "SpriteEngine", "sprites": [{"name": "idle", "frame": ["art/props:fence"]}]},
               {"type": "Interactables.Ladder", "localBounds": true,
                "fenceFlip": {"canFlip": true, "flipTime": 1, "spriteEngine": "."},
                "ladder": {"size": [4, 3], "bottomLeft": [-2, 0]}}]})",
           .position = {1.2f, 0}});
    Tap(KeyCode::UpArrow, 10);
    // Read after the grab, so that the mirror point is measured from where the flip really starts.
    const float start = Position().x;
    Tap(KeyCode::E);
    EXPECT_TRUE(Signal("fenceFlipping"));
    // With a flipTime of 1, 0.6 s is past the middle and the second 0.6 s is past the end. A flip
    // started by the second press would still be running at the last checks.
    StepSeconds(0.6f);
    EXPECT_TRUE(Climber().hasFlipped) << "over the top at half time";
    EXPECT_EQ(SortingOrder(), 19);
    Tap(KeyCode::E);
    StepSeconds(0.6f);
    EXPECT_FALSE(Signal("fenceFlipping"));
    EXPECT_NEAR(Position().x, -start, 0.15f) << "it stops a little short of the mirror point";
    EXPECT_TRUE(Climber().hasFlipped) << "the press in the middle of the flip started none";
}

TEST_F(LadderTest, AWorldRectangleStandsWhereItIsWrittenAndThenMovesWithItsObject) {
    // The object stands at x = 5 and the rectangle is written in the world, from 4.5 to 5.5; once the object has
    // moved 3 further, so has the rectangle.
    const std::pair<float, float> cases[] = {{5, 0}, {8, 3}};
    for (const auto& [start, moved] : cases) {
        Climb(R"({"name": "Ladder", "position": [5, 0], "components": [{"type": "SpriteRenderer"},
                  {"type": "Interactables.Ladder", "ladder": {"size": [1, 5], "bottomLeft": [4.5, 0]}}]})",
              {start, 0});
        // In the second case the rectangle must go from 4.5..5.5 to 7.5..8.5; had it stayed
        // behind, the hero at 8 would have nothing to grab.
        At("Ladder").GetTransform().Move(Vector2(moved, 0));
        Tap(KeyCode::UpArrow, 20);
        EXPECT_TRUE(Watched("Hero:LadderClimb.onLadder")) << start;
        EXPECT_GT(Position().y, 0.5f) << start;
    }
}

TEST_F(LadderTest, AnAutomaticClimberGoesUpByItselfUntilItsMiddleIsAtTheTop) {
    Spawn({.components = R"({"type": "ThePlayer.LadderClimb", "ID": 21, "climb": "Automatic", "climbSpeed": 5})",
           .objects = Ladder("Ladder", {0, 0}, {1, 5})});
    Tap(KeyCode::UpArrow, 2);
    // The climb of 4 units takes 0.8 s at speed 5, so the rest of the time shows that the hero
    // stays at the top without a key.
    StepSeconds(2);
    EXPECT_NEAR(Position().y, 5 - 1, 0.1f) << "its centre, 1 above its feet, stops at the top";
    EXPECT_TRUE(Watched("Hero:LadderClimb.onLadder"));
}

TEST_F(LadderTest, PausedOnAMovingLadderItLetsGoAndIsCarriedNoFurther) {
    Climb(Ladder("Lift", {0, 0}, {1, 5}));
    const auto& exits = Listen(Climber().onExit);
    bool heldAtExit = false;
    Climber().onExit.Add(*hero, [&](Corvane::ImpactPacket&) { heldAtExit = Watched("Hero:LadderClimb.onLadder"); });
    StepsWhile(KeyCode::UpArrow, [&] { return Position().y > 1; });
    Climber().Pause(true);
    const float height = Position().y;
    for (int frame = 0; frame < 10; ++frame) {
        // The ladder rises by 3 in all, so a hero still attached would end well above the height
        // noted before. The single exit shows that the event is not raised again in each paused
        // frame.
        At("Lift").GetTransform().Move(Vector2(0, 0.3f));
        Step();
    }
    EXPECT_LE(Position().y, height);
    EXPECT_EQ(exits.size(), 1);
    EXPECT_TRUE(heldAtExit) << "the exit is raised before the ladder is let go of";
    EXPECT_TRUE(StepUntil([&] { return OnGround(); }, 2));
}

class RopeTest : public HeroTest {
protected:
    /// The hero hangs from the end of a rope above it, and swings it to the right.
    void Swing(std::string_view rope) {
        // Ten segments of 0.5 reach from 7 down to 2, the middle of a hero whose feet are at 1.
        // The rope's extra members follow a comma here, so they must not be empty or begin with
        // one.
        Spawn({.components = R"({"type": "ThePlayer.RopeSwing", "ID": 22, "canRotate": true, "rotateRate": 1,
                                 "swingStrength": 0.05})",
               .objects = fmt::format(R"({{"name": "Rope", "position": [0, 7], "components": [
                   {{"type": "Interactables.Rope", "segments": 10, "plankLength": 0.5, {}}}]}})",
                                      rope),
               .position = {0, 1},
               .bake = true});
        auto& swing = Get<ThePlayer::RopeSwing>("Hero");
        // Both events write to one list without saying which was raised, and an event raised
        // during Spawn comes too early to be recorded.
        for (Corvane::EventEffect* event : {&swing.onEnter, &swing.onExit})
            event->Add(*hero,
                       [this](Corvane::ImpactPacket&) { holdingAtEvents.push_back(Watched("Hero:RopeSwing.onRope")); });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return Watched("Hero:RopeSwing.onRope"); }, 1));
        Tap(KeyCode::RightArrow, 40);
    }
    float Tilt() const { return std::abs(Angle(Vector2::up, hero->world.box.up)); }

    std::vector<bool> holdingAtEvents;  ///< Whether the rope was held as each later event was raised.
};

TEST_F(RopeTest, AWalkerPushesAnIdleRopeAsideAndCannotHoldIt) {
    Spawn({.components = R"({"type": "ThePlayer.RopeSwing", "ID": 22})",
           .objects = R"({"name": "Rope", "position": [0, 3], "components": [
               {"type": "Interactables.Rope", "$type": "Idle", "segments": 6, "plankLength": 0.5, "force": 0.05}]})",
           .position = {-4, 0},
           .bake = true});
    const auto& rope = Get<Interactables::Rope>("Rope");
    Press(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return Position().x > 1; }, 2));
    Release(KeyCode::RightArrow);
    EXPECT_FALSE(Watched("Hero:RopeSwing.onRope"));
    EXPECT_GT(rope.ropeHandle().x, 0.05f) << "the end swings the way the hero went";
    EXPECT_EQ(rope.particle.front().position(), Vector2(0, 3));
}

TEST_F(RopeTest, ARopeTiedAtBothEndsHangsLooseOnceUntiedAndItsSegmentsPassOnPushes) {
    // The rope is 4 long but its anchors are only 3 apart, so it has slack. Once the end is untied
    // it can hang down to 2, and the check asks for less than 3.
    Spawn({.objects = R"({"name": "Rope", "position": [0, 6], "components": [
               {"type": "Interactables.Rope", "segments": 8, "plankLength": 0.5, "doubleAnchor": true,
                "endOffset": [3, 0], "ropeSprite": "art/props:rope_segment"}]})",
           .position = {-20, 0},
           .bake = true});
    auto& rope = Get<Interactables::Rope>("Rope");
    StepSeconds(1);
    EXPECT_EQ(rope.ropeHandle().position(), Vector2(3, 6));
    rope.UnlatchEndAnchor();
    StepSeconds(3);
    EXPECT_LT(rope.ropeHandle().y, 6 - 3) << "it swings down from its one anchor";
    EXPECT_EQ(rope.searchPoint, Vector2(0, 6));

    auto& segment = *rope.tethers.at(3);
    // A copy, so the steps below do not change it.
    const Vector2 before = rope.particle.at(segment.particleIndexB).position();
    segment.ApplyImpact(0.5f, Vector2::right);
    Step(2);
    EXPECT_GT(rope.particle.at(segment.particleIndexB).x, before.x + 0.1f);
}

TEST_F(RopeTest, ARopeTakenAwayLeavesTheSwingerUprightAgain) {
    Swing(R"("tetherRadius": 1.5)");
    // Without a clear tilt first, the upright check at the end would prove nothing.
    ASSERT_GT(Tilt(), 5);
    At("Rope").SetActive(false);
    StepSeconds(2);
    EXPECT_FALSE(Watched("Hero:RopeSwing.onRope"));
    EXPECT_LT(Tilt(), 1);
    EXPECT_THAT(holdingAtEvents, ElementsAre(true)) << "the exit is raised before the rope is let go of";
}

class ZiplineTest : public HeroTest {
protected:
    /// Two cables from `height` to `height` + `drop`: "West" from x = -30 to -10 and "East" from 0 to 20, in ten
    /// segments each, that sag by `gravity`. Once they have settled, the hero drops onto East at `x`.
    void Hang(float x, std::string_view zip = "", float height = 5, float drop = 0, float gravity = 0) {
        const auto line = [=](std::string_view name, float start) {
            // A length of 20 in ten lines makes each segment 2 wide. The hero waits at x = 50,
            // beyond both cables, while they settle.
            return fmt::format(R"({{"name": "{}", "position": [{}, {}], "components": [
                {{"type": "Interactables.Zipline", "createOnAwake": true, "lines": 10, "endOffset": [20, {}, 0],
                  "gravity": {}, "areaOffset": {}, "areaHeight": {}}}]}})",
                               name, start, height, drop, gravity, height, 2 * height);
        };
        Spawn({.components = fmt::format(R"({{"type": "ThePlayer.Ziplining", "ID": 23, "zip": {{{}}}}})", zip),
               .objects = line("West", -30) + "," + line("East", 0),
               .position = {50, 0}});
        StepSeconds(2);
        // The hero is 2 tall, so its middle starts at the height of the cable's start and it falls
        // until its top meets the cable.
        At("Hero").GetTransform().SetPositionXY({x, height - 1});
        ASSERT_TRUE(StepUntil([&] { return Zip().Active(); }, 1));
    }
    ThePlayer::ZipInfo& Zip() const { return Get<ThePlayer::Ziplining>("Hero").zip; }
};

TEST_F(ZiplineTest, ARiderHangsFromTheSegmentThatCaughtIt) {
    Hang(15.5f);
    // Segments count from 0 and are 2 wide, so 15.5 / 2 = 7.75 falls in segment 7, from 14 to 16.
    EXPECT_EQ(Zip().zipIndex, 7);
    EXPECT_NEAR(hero->world.box.top(), 5, 0.05f);
}

TEST_F(ZiplineTest, ARiderThatFacesUpTheSagOfTheCableDoesNotSlideEvenAsItCatchesIt) {
    // East's middle is at x = 10, so at 15.5 the sagging cable climbs to the right. The narrow
    // tolerance below would show even a single frame of sliding.
    Hang(15.5f, R"("useGravity": true)", 5, 0, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(Position().x, 15.5f, 1e-4f) << "the slope is that of the segment it caught, from the first frame";
}

TEST_F(ZiplineTest, ARiderKeepsItsLineWhenAnotherGoesAndFallsWhenItsOwnDoes) {
    Hang(5);
    At("West").SetActive(false);
    Tap(KeyCode::RightArrow, 20);
    EXPECT_TRUE(Zip().Active());
    EXPECT_GT(Position().y, 1) << "it still hangs from the cable";

    At("East").SetActive(false);
    Step();
    EXPECT_FALSE(Zip().Active()) << "no state is left latched to a line that is gone";
    EXPECT_TRUE(StepUntil([&] { return OnGround(); }, 2));
    EXPECT_TRUE(Zip().state.empty());
}

TEST_F(ZiplineTest, AResetEndsTheSlideThatCarriesTheRiderOffTheEnd) {
    // The cable drops from (0, 9) to (20, 3), so at x = 8 it is at 6.6 and the hero falls a little
    // before it catches it.
    Hang(8, R"("useGravity": true)", 9, -6);
    ASSERT_TRUE(StepUntil([&] { return !Zip().Active(); }, 3)) << "it slides down and off the end";
    Step();
    // The hero must still carry the slide's speed to the right here, or the reset would have
    // nothing to end.
    ASSERT_GT(Velocity().x, 0);
    WorldManager::get->ResetAll();
    Press(KeyCode::LeftArrow);
    Step(2);
    EXPECT_EQ(Velocity().x, -Abilities().walk.speed) << "the walk steers, not the slide";
}

class BridgeTest : public HeroTest {
protected:
    void StandOn(float x) {
        const auto bridge = [](std::string_view name, float start) {
            return fmt::format(R"({{"name": "{}", "position": [{}, 3], "components": [
                {{"type": "Interactables.Bridge", "createOnAwake": true, "planks": 10, "endOffset": [10, 0, 0],
                  "gravity": 0.002, "stiffness": 10, "plankSprite": "art/props:bridge_plank"}}]}})",
                               name, start);
        };
        Spawn({.objects = bridge("West", -20) + "," + bridge("East", 0), .position = {x, 3.5f}});
        ASSERT_TRUE(StepUntil([&] { return hero->world.onBridge; }, 1));
    }
};

TEST_F(BridgeTest, AWalkerKeepsItsBridgeWhenAnotherGoesAndFallsWhenItsOwnDoes) {
    StandOn(5);
    At("West").SetActive(false);
    Tap(KeyCode::RightArrow, 20);
    EXPECT_TRUE(hero->world.onBridge);
    EXPECT_GT(Position().y, 1);

    At("East").SetActive(false);
    // The height is checked as well, so that the ground meant is the floor at 0 and not the bridge
    // at 3.
    EXPECT_TRUE(StepUntil([&] { return OnGround() && Position().y < 0.1f; }, 2));
    EXPECT_TRUE(hero->world.bridge.empty());
}

}  // namespace
