/*
 * Checks how the walker's box meets still geometry: floors, walls, slopes, edges, corners and
 * carrying surfaces. Some tests make a single exact move through MoveBy, where the result can be
 * worked out by hand; others step whole frames, so that gravity, speed and jumps take part. A last
 * test sends the walker at random through generated levels and only asks that it stays inside
 * them. Contacts carry over from move to move, so a case that needs a fresh state calls Start
 * again.
 */
#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "core/mover_fixture.h"
#include "platform/maths/random.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr std::string_view climbs = R"("climbSlopes": true)";
constexpr std::string_view leans = R"("climbSlopes": true, "rotateToSlope": true)";

// Height gained over a run at this slope: 30 degrees over 10 units give about 5.77.
float Rise(float degrees, float run) { return run * std::tan(degrees * Maths::degreesToRadians); }

class MoverTest : public MoverFixture {
protected:
    /// One move of the walker's box by this much, outside its own step.
    Vector2 MoveBy(Vector2 displacement) {
        float verticalSpeed = 0;
        bool onSurface = false;
        // The box has to be brought up to date before the move, just as TestWalker::Execute does
        // it.
        World().box.Update();
        // With a time step of 1 the velocity equals the displacement. Move writes back what was
        // left of it after collisions, and that is what the caller gets.
        World().Move(displacement, verticalSpeed, false, 1, onSurface);
        return displacement;
    }

    // Flat ground up to x = 0, then a slope 10 units wide.
    static std::string Ramp(float degrees) { return Hill({{-20, 0}, {0, 0}, {10, Rise(degrees, 10)}}); }
};

TEST_F(MoverTest, TheBoxFollowsTheColliderItsScaleAndItsTurn) {
    Start("", {0, 0}, R"("box": {"rays": [1, 2]})");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("two rays")));
    BoxInfo& box = World().box;
    // Two rays leave one gap, so the spacing is the whole span: the width of 1, and the height of
    // 2 less 0.01 at both ends.
    EXPECT_EQ(box.spacing, Vector2(1, 1.98f));
    EXPECT_EQ(box.bottomLeft, Vector2(-0.5f, 0.01f));
    EXPECT_EQ(box.center(), Vector2(0, 1));

    box.ChangeColliderHeight(1);
    EXPECT_EQ(box.topCenter(), Vector2(0, 1));
    EXPECT_EQ(box.bottomCenter(), Vector2(0, 0));

    // The reset also brings back the height of 2. The corner at (0.5, 2) is scaled to (1, 2), and
    // the quarter turn takes it to (-2, 1).
    World().transform->SetLocalScale({2, 1, 1});
    World().transform->SetEuler({0, 0, 90});
    box.ColliderReset();
    EXPECT_THAT(box.TopExactCorner(1), IsNear(Vector2(-2, 1), 1e-5));
    EXPECT_FLOAT_EQ(box.angle(), 90);
}

TEST_F(MoverTest, FloorsWallsAndCeilingsStopIt) {
    Start(floor + Solid({0.55f, 0}, {2, 9}) + Solid({-9, 3}, {0, 4}), {0, 0.5f});
    // The right side is at 0.5 and the wall at 0.55, so the box ends 0.00025 short of touching.
    // The floor cuts the fall of 3 to the 0.5 below the feet.
    EXPECT_THAT(MoveBy({0.1f, -3}), IsNear(Vector2(0.04975f, -0.5f), 1e-6));
    EXPECT_TRUE(World().onGround && World().rightWall && !World().leftWall);
    EXPECT_EQ(World().groundNormal, Vector2::up);

    // The head is at 2 and the ceiling at 3, which leaves 1 of the 5. wasOnGround still tells of
    // the move before.
    EXPECT_THAT(MoveBy({-1, 5}), IsNear(Vector2(-1, 1), 1e-6));
    EXPECT_TRUE(World().onCeiling && World().wasOnGround);
    EXPECT_FALSE(World().onGround || World().onWall());

    Time::SetScale(0);
    Step();
    EXPECT_TRUE(World().onCeiling) << "a frame of no time must change nothing";
    Time::SetScale(1);
    EXPECT_TRUE(PlayScript("wait-until Walker:Character.world.onGround == true within 30"));
}

TEST_F(MoverTest, AFurtherMoveIsStoppedTooAndKeepsTheFramesContacts) {
    Start(floor + Solid({1, 0}, {2, 5}), {0, 0});
    Step();
    // At 0.02 seconds a frame this asks for 0.8, but only 0.5 is free before the wall. MoveBasic
    // must keep the ground contact found by the step.
    Vector2 velocity{40, 0};
    World().MoveBasic(velocity, frameTime);
    EXPECT_THAT(velocity, IsNear(Vector2(0.5f, 0), 1e-3));
    EXPECT_THAT(Feet(), IsNear(velocity, 1e-5));
    EXPECT_TRUE(World().rightWall && World().onGround);
}

TEST_F(MoverTest, ABoxFlushBetweenTwoWallsNeitherCreepsUpThemNorIsHeldDownInAJump) {
    // Both walls touch the box exactly, at -0.5 and 0.5, so rays along its sides could take them
    // for floor or ceiling.
    Start(floor + Solid({-3, 0}, {-0.5f, 9}) + Solid({0.5f, 0}, {3, 9}), {0, 0});
    for (int frame = 0; frame < 20; ++frame) Step();
    EXPECT_THAT(Feet(), IsNear(Vector2::zero, 1e-5));
    EXPECT_TRUE(World().onGround);

    walker->Jump(5);
    Step();
    // A take-off speed of 5 gives 0.1 in one frame.
    EXPECT_GT(Feet().y, 0.05f);
    EXPECT_FALSE(World().onCeiling);
}

TEST_F(MoverTest, AClimbIsAsLongAsTheStrideUnlessTheSlopeIsTooSteepOrTheJumpFaster) {
    const Vector2 atTheFoot{-0.5f, 0};
    Start(Ramp(30), atTheFoot, climbs);
    // The stride keeps its length of 0.1 but follows the slope, about (0.087, 0.05), and the small
    // downward part is dropped.
    EXPECT_THAT(MoveBy({0.1f, -0.02f}), IsNear(Compute::Rotate({0.1f, 0}, 30), 0.0015));
    EXPECT_TRUE(World().climbingSlopeUp && World().onGround);

    Start(Ramp(30), atTheFoot, climbs);
    // Climbing would lift the box by only 0.05, less than the 0.2 asked for, so the move stays as
    // it is.
    EXPECT_EQ(MoveBy({0.1f, 0.2f}), Vector2(0.1f, 0.2f));

    Start(Ramp(50), atTheFoot, climbs);
    EXPECT_EQ(MoveBy({0.1f, -0.02f}), Vector2::zero);
    EXPECT_TRUE(World().rightWall);
}

TEST_F(MoverTest, ASlowStepWithASunkenFootDoesNotLeapToTheOrigin) {
    // The right foot, at x = -45, is 0.009 below the slope. The hill lies far from the origin, so
    // a leap there would be far over the limit of 0.02.
    Start(Hill({{-60, -10}, {-50, -10}, {-40, -10 + Rise(40, 10)}}), {-45.5f, -10 + Rise(40, 5) - 0.009f}, climbs);
    EXPECT_LT(MoveBy({0.002f, -0.001f}).Length(), 0.02f);
}

TEST_F(MoverTest, ItKeepsToTheGroundOverHillsAndCrestsBothWays) {
    // Slopes of about 37, 27, 34 and 45 degrees with flats between them. On the way back the 45
    // degrees have to be climbed, while the test above has 50 refused.
    const std::vector<Vector2> outline{{-9, 0}, {0, 0}, {4, 3}, {8, 3}, {12, 1}, {15, 3}, {18, 0}, {30, 0}};
    for (const float fps : {30.f, 60.f, 144.f}) {
        Start(Hill(outline), {-3, 0}, climbs);
        // Must follow Start, which sets the frame time back to 0.02.
        frameTime = 1 / fps;
        for (const float speed : {8.f, -8.f}) {
            SCOPED_TRACE(fmt::format("{} frames a second at speed {}", fps, speed));
            walker->speed = speed;
            bool climbed = false, descended = false;
            int framesInAir = 0;
            EXPECT_TRUE(StepUntil([&] {
                climbed |= World().climbingSlopeUp;
                descended |= World().climbingSlopeDown;
                // Counts the moments of leaving the ground, not the length of a flight; one is
                // enough to fail.
                framesInAir += World().wasOnGround && !World().onGround;
                // Both ends lie on flat ground at height 0. The way back starts where the way out
                // ended, without a reload.
                return speed > 0 ? Feet().x > 22 : Feet().x < -3;
            }));
            EXPECT_TRUE(climbed && descended);
            EXPECT_EQ(framesInAir, 0);
            EXPECT_NEAR(Feet().y, 0, 1e-4);
        }
    }
}

TEST_F(MoverTest, CornerCastsFindWhatFitsBetweenTheRays) {
    // The post is 0.2 wide and stands under the middle of the box, whose lower corners pass it on
    // either side.
    const std::string post = floor + Solid({-0.1f, 0}, {0.1f, 1});
    Start(post, {0, 1.5f}, climbs);
    StepSeconds(1);
    EXPECT_NEAR(Feet().y, 1, 1e-4);
    EXPECT_TRUE(World().onSpikeY && World().onGround);

    // A bar 0.2 thick at shin height. Its face at 2 stops the feet at 1.5, half a width earlier,
    // though the speed would carry them to 5.
    Start(floor + Solid({2, 0.4f}, {4, 0.6f}), {0, 0}, R"("horizontalCorners": true)");
    walker->speed = 5;
    StepSeconds(1);
    EXPECT_NEAR(Feet().x, 1.5f, 1e-4);
    EXPECT_TRUE(World().onSpikeX && World().onWallStop());
}

TEST_F(MoverTest, EdgesArePassedByTheirTagAndTheButtonsHeld) {
    // What to expect of one edge: whether a jump from below ends on it, and whether the walker
    // drops through with holdingDown alone, then with pressedDown as well.
    struct Case {
        const char* tag;
        const char* settings;
        bool goesUp, dropsOnDown, dropsOnDownAndJump;
    };
    for (const Case& each : {Case{"Untagged", "", true, true, true}, Case{"Edge2DDownOnly", "", false, true, true},
                             Case{"Edge2DUpOnly", "", true, false, false}, Case{"Beam", "", true, false, false},
                             Case{"Untagged", R"("jumpThroughEdge": false)", false, true, true},
                             Case{"Untagged", R"("skipDownEdge": "OnDownAndJump")", true, false, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.tag, each.settings));
        Start(floor + Edge(3, each.tag), {0, 0}, each.settings);
        walker->Jump(22);
        StepSeconds(1.5f);
        EXPECT_NEAR(Feet().y, each.goesUp ? 3 : 0, 1e-4);

        // Puts the walker on the edge even if the jump could not get there, so that dropping is
        // tested apart from rising.
        World().transform->SetPositionXY({0, 3});
        World().holdingDown = true;
        StepSeconds(1);
        EXPECT_NEAR(Feet().y, each.dropsOnDown ? 0 : 3, 1e-4);
        // holdingDown is still set, so this adds to it. A walker that has already dropped stays on
        // the floor, which is why a case that drops on the first has true for both.
        World().pressedDown = true;
        StepSeconds(1);
        EXPECT_NEAR(Feet().y, each.dropsOnDownAndJump ? 0 : 3, 1e-4);
    }
}

TEST_F(MoverTest, ItLeansWithASlopeAndRightsItselfInAJump) {
    Start(Ramp(20), {3, Rise(20, 3.5f)}, std::string(leans) + R"(, "rectifyInAir": true)");
    Step();
    // The lean is gradual: the first frame covers a tenth of the slope, 2 of the 20 degrees.
    EXPECT_NEAR(World().box.angle(), 20 * frameTime * 0.5f * 10, 0.01);
    StepSeconds(1);
    EXPECT_NEAR(World().box.angle(), 20, 0.01);

    walker->Jump(40);
    StepSeconds(0.6f);
    // DeltaAngle makes an angle just under 360 count as close to 0.
    EXPECT_NEAR(Maths::DeltaAngle(0, World().box.angle()), 0, 0.01);
}

TEST_F(MoverTest, ACrawlerRollsRoundAnOuterCornerOntoTheWall) {
    // The corner is at (0, 0), 2 units ahead, so at speed 1 about 4 of the 6 seconds are left for
    // crawling down the side.
    Start(Solid({-9, -20}, {0, 0}), {-2, 0}, R"("climbSlopes": true, "rotateToSlope": true, "rotateToWall": true)");
    walker->speed = 1;
    StepSeconds(6);
    // A quarter turn clockwise from 0 reads as 270. The wall is now underfoot, so it counts as
    // ground.
    EXPECT_NEAR(World().box.angle(), 270, 0.1);
    EXPECT_NEAR(Feet().x, 0, 0.01);
    EXPECT_LT(Feet().y, -2);
    EXPECT_TRUE(World().onGround);
}

TEST_F(MoverTest, ATurnIntoAWallIsUndone) {
    // Under 1.5 degrees the whole turn is made at once, here clockwise and into the wall.
    Start(Hill({{-10, Rise(1, 10)}, {10, -Rise(1, 10)}}) + Solid({0.505f, 1}, {2, 5}), {0, Rise(1, 0.5f)}, leans);
    // The start is not 0, so that an undone turn can be told from a reset one. Turning from 0.1 to
    // -1 would swing a box 2 tall by about 0.038, but the wall is only 0.005 away.
    World().transform->SetEuler({0, 0, 0.1f});
    Step(3);
    EXPECT_NEAR(World().box.angle(), 0.1f, 0.01);
}

TEST_F(MoverTest, ATurnedCharacterClimbingIsStoppedByWhatLiesAheadOfIt) {
    // A ramp of 30 degrees and a block at head height, all turned by a quarter.
    const std::string level = Ramp(30) + Solid({0.04f, 1.5f}, {3, 4});
    // The empty object at the end of the children takes up the comma that the last shape leaves
    // behind. The feet are the point (-0.5, 0) after the same quarter turn.
    Start(fmt::format(R"({{"rotation": 90, "children": [{} {{}}]}},)", level), {0, -0.5f}, climbs);
    World().transform->SetEuler({0, 0, 90});
    // The climb alone would go about 0.087 ahead; the block allows 0.04. The displacement is
    // measured along the walker's own axes, not the world's.
    EXPECT_NEAR(MoveBy({0.1f, -0.02f}).x, 0.04f, 0.001);
    EXPECT_TRUE(World().rightWall);
}

// An endless surface at height 0 without a collider. A move that would end below it is cut to end
// on it: from 0.1 a fall of 0.3 becomes 0.1. Jumps and moves that end above it are left alone.
class TestHammock final : public Component, public CarryingSurface {
    DESCRIBED(TestHammock);

    void WhenEnabled() override { all.Add({*this, *this}); }
    void Carry(WorldCollision& world, Vector2, bool hasJumped, Vector2& displacement) override {
        if (hasJumped || world.oldPosition.y + displacement.y > 0) return;
        displacement.y = -world.oldPosition.y;
        world.onBridge = true;
    }
};
DESCRIBE(TestHammock, Component);

TEST_F(MoverTest, ACarryingSurfaceCountsAsGround) {
    const std::string hammock = R"({"components": [{"type": "TestHammock"}]},)";
    Start(hammock, {0, 1});
    StepSeconds(1);
    // Carry sets only onBridge; the mover has to derive onGround from it.
    EXPECT_TRUE(World().onGround && World().onBridge);
    EXPECT_NEAR(Feet().y, 0, 1e-5);

    Start(hammock, {0, 1}, R"("useBridges": false)");
    StepSeconds(1);
    EXPECT_LT(Feet().y, -5);
}

TEST_F(MoverTest, HidingLastsOneMove) {
    Start(floor, {0, 0});
    // Set once and not cleared here, so the second step shows that the move itself ends the
    // hiding.
    World().isHiding = true;
    Step();
    EXPECT_EQ(walker->Owner().Layer(), WorldManager::hideLayer);
    Step();
    EXPECT_EQ(walker->Owner().Layer(), WorldManager::playerLayer);
}

class LongMoverTest : public MoverFixture {
protected:
    /// Flats, slopes of any steepness, steps, posts, low roofs and ledges, between two walls.
    std::string RoughLevel() {
        outline = {{-30, 0}};
        // Runs until a point reaches 30, past the right wall's face at 29, so there is ground
        // under the whole level.
        while (outline.back().x < 30) {
            const Vector2 last = outline.back();
            // Now and then a run of 0.05 makes the next rise, of up to 2, almost a wall.
            const float run = random.Range(0, 5) == 0 ? 0.05f : random.Range(0.5f, 4.f);
            const float rise = random.Range(0, 4) == 0 ? 0 : random.Range(-2.f, 2.f);
            outline.push_back({last.x + run, Maths::Clamp(last.y + rise, -4.f, 4.f)});
        }
        std::string level = Hill(outline) + Solid({-40, -30}, {-29, 90}) + Solid({29, -30}, {40, 90}) + Edge(6.5f);
        for (const float x : {-22.f, -12.f, 9.f, 20.f}) {
            // The post starts at -5, below the lowest ground of -4, so no gap opens under it. The
            // roof hangs 3 above the ground at its left end, but the ground beneath may rise and
            // narrow the passage for a walker 2 tall.
            level += Solid({x, -5}, {x + 0.2f, GroundAt(x) + 1});
            level += Solid({x + 3, GroundAt(x + 3) + 3}, {x + 5, GroundAt(x + 3) + 4});
        }
        return level;
    }

    float GroundAt(float x) const {
        // Finds the first point to the right of x and interpolates from the one before it. So x
        // must be at least -30 and less than the last point's x.
        const auto next = std::ranges::upper_bound(outline, x, {}, &Vector2::x);
        return Compute::PointOnLine(next[-1], next[0], x, 0);
    }

    Platform::RandomGenerator random;
    std::vector<Vector2> outline;
};

TEST_F(LongMoverTest, RandomWalksNeverLeaveTheLevel) {
    const std::string settings[] = {"", std::string(climbs), std::string(climbs) + R"(, "horizontalCorners": true)",
                                    std::string(leans) + R"(, "rectifyInAir": true)"};
    for (int seed = 0; seed < 24; ++seed) {
        for (const float fps : {30.f, 60.f, 144.f}) {
            // Seeding again for each rate gives all three the same level, since RoughLevel draws
            // first. The walks then differ, because the number of draws depends on the frames.
            random = Platform::RandomGenerator(seed);
            Start(RoughLevel(), {0, 8}, settings[seed % 4]);
            frameTime = 1 / fps;
            for (int frame = 0; frame < 40 * fps; ++frame) {
                // Dividing by the rate keeps the average at two changes a second, whatever the
                // frame rate.
                if (random.Value() < 2 / fps) walker->speed = random.Range(-15.f, 15.f);
                if (random.Value() < 1 / fps) World().holdingDown = !World().holdingDown;
                if (World().onGround && random.Value() < 2 / fps) walker->Jump(random.Range(5.f, 25.f));
                Step();
                const Vector2 center = World().box.center();
                // A box that does not climb has only its corners to stand on, so a peak may reach into it.
                const float deepest = seed % 4 == 0 ? 2 : 0;
                // The order matters: GroundAt may only be asked about an x inside the outline, so
                // the finite and range checks come first.
                if (center.IsFinite() && std::abs(center.x) < 29 && center.y > GroundAt(center.x) - deepest) continue;
                ADD_FAILURE() << fmt::format("seed {} at {} frames a second, frame {}: ({}, {})", seed, fps, frame,
                                             center.x, center.y);
                // One report per walk is enough, as the frames after it would fail too.
                break;
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::TaldorEngine
