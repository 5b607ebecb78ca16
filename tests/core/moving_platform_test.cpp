/*
 * Checks how the walker and moving platforms act on each other: riding, jumping off, clinging,
 * being pushed and being crushed. StartRider loads a level with the settings a rider needs, Board
 * goes on to stand the walker on a platform and sets that moving, and Cling ties the walker to one
 * it does not touch. Most expected numbers follow from speed times time and from the walker's half
 * width of 0.5. Crushes are counted by the walker, so a test can also demand that there were none.
 */
#include "core/level/world_manager.h"
#include "core/mover_fixture.h"

namespace Corvane::TaldorEngine {
namespace {

class MovingPlatformTest : public MoverFixture {
protected:
    void StartRider(const std::string& level, Vector2 feet) {
        Start(level, feet, R"("useMovingPlatform": true, "climbSlopes": true, "crushedWE": "Squash")");
    }

    /// The walker stands on the middle of "Lift", which is about to move.
    void Board(Vector2 drift, const std::string& level = "") {
        // The lift starts at rest and gets its drift after one step, so that the walker is already
        // standing on it when it first moves.
        StartRider(level + Mover("Lift", {-4, -1}, {4, 0}, {}), {0, 0});
        Step();
        Lift().drift = drift;
    }

    // Latches the walker by call instead of by contact, so the platform can be far away and only
    // its movement matters.
    void Cling(LatchMPType latch) const { MovingPlatform::LatchToPlatform(World(), Lift().GetTransform(), latch); }

    TestPlatform& Lift() const { return Get<TestPlatform>("Lift"); }
};

TEST_F(MovingPlatformTest, ItCarriesItsRiderInAnyDirectionAndOnlyWhileItMoves) {
    for (const Vector2 drift : {Vector2(5, 0), Vector2(0, 6), Vector2(0, -12), Vector2(-3, 2), Vector2(3, -2)}) {
        Board(drift);
        // The first half second lets buffers grow; after that, riding must not allocate. Both
        // halves make one second, so the rider has moved by exactly the drift.
        StepSeconds(0.5f);
        EXPECT_EQ(AllocationsDuring([&] { StepSeconds(0.5f); }), 0);
        EXPECT_THAT(Feet(), IsNear(drift, 1e-3));
        EXPECT_TRUE(World().onGround && World().mp.standing());
        EXPECT_EQ(Lift().movingPlatform.passengerCount(), 1);

        Lift().paused = true;
        StepSeconds(0.5f);
        EXPECT_THAT(Feet(), IsNear(drift, 1e-3));
        EXPECT_EQ(walker->crushes, 0);
    }
}

TEST_F(MovingPlatformTest, AJumpTakesItsSpeedAlongUntilTheLanding) {
    struct Case {
        bool shakes, boosts;
        Vector2 gained;
    };
    // A plain platform hands over its own drift, a shaking one only the vertical part, and a
    // boosting one its launchVelocity instead. That is set in all three cases but counts only with
    // canBoostLaunch.
    for (const Case each : {Case{false, false, {3, 2}}, Case{true, false, {0, 2}}, Case{false, true, {-1, 6}}}) {
        Board({3, 2});
        Lift().shakes = each.shakes;
        Lift().movingPlatform.canBoostLaunch = each.boosts;
        Lift().movingPlatform.launchVelocity = {-1, 6};
        walker->Jump(15);
        Step();
        // In the first case (15 + 2) * 0.02 = 0.34.
        EXPECT_NEAR(walker->setVelocity.y, (15 + each.gained.y) * frameTime, 1e-5);
        const float takeOff = Feet().x;
        Step(10);
        // The walker has no speed of its own, so what it covers sideways is the gain alone: 3 over
        // ten frames makes 0.6.
        EXPECT_NEAR(Feet().x - takeOff, each.gained.x * 10 * frameTime, 1e-4);
        EXPECT_TRUE(StepUntil([&] { return World().onGround; }));
        EXPECT_FALSE(World().mp.launching);
    }
}

TEST_F(MovingPlatformTest, AFollowerKeepsPaceWithThePlatformItLeftUntilThatIsGone) {
    // There is no floor, so the walker falls throughout and only x is compared. "Other" keeps a
    // platform in the level after "Lift" is gone.
    StartRider(Mover("Lift", {9, 0}, {10, 1}, {3, 0}) + Mover("Other", {19, 0}, {20, 1}, {}), {0, 0});
    Cling(LatchMPType::Holding);
    World().mp.Follow();
    Step(5);
    Lift().drift = {-6, 0};
    Step(5);
    Scene::DestroyNow(At("Lift"));
    Step(5);
    // Five frames at 3 give 0.3, five at -6 take 0.6, and the last five add nothing: -0.3 in all.
    EXPECT_NEAR(Feet().x, (3 - 6) * 5 * frameTime, 1e-4);
    EXPECT_FALSE(World().mp.launching);
}

TEST_F(MovingPlatformTest, ARiderThatClingsIsCrushedByWhatItIsDraggedIntoOrCaughtBetween) {
    const struct {
        const char* what;
        LatchMPType latch;
        // At 0.02 seconds a frame, a drift of 2 moves 0.04, more than the gap of 0.02 to the wall
        // or to either of the two others. One step is therefore enough to close it.
        Vector2 drift;
        std::string trap;
        bool crushes;
    } cases[] = {
        {"hanging, into the floor", LatchMPType::Ceiling, {0, -2}, "", true},
        {"holding, into the floor", LatchMPType::Holding, {0, -2}, "", false},
        {"holding, into a wall", LatchMPType::Holding, {2, 0}, Solid({0.52f, 0}, {2, 3}), true},
        {"between two others",
         LatchMPType::Holding,
         {},
         Mover("Left", {-3, 0.1f}, {-0.52f, 3}, {2, 0}) + Mover("Right", {0.52f, 0.1f}, {3, 3}, {-2, 0}),
         true},
    };
    for (const auto& [what, latch, drift, trap, crushes] : cases) {
        StartRider(floor + trap + Mover("Lift", {9, 5}, {10, 6}, drift), {0, 0});
        Cling(latch);
        Step();
        EXPECT_EQ(walker->crushes > 0, crushes) << what;
    }
}

TEST_F(MovingPlatformTest, AWallScrapesTheRiderOffAndASlopeLiftsIt) {
    // The wall starts 0.1 above the platform, which slides on beneath it. The rider's right side
    // stops at 1.5, so its feet stay at 1.
    Board({4, 0}, Solid({1.5f, 0.1f}, {3, 5}));
    StepSeconds(0.8f);
    EXPECT_NEAR(Feet().x, 1, 1e-3);
    EXPECT_EQ(walker->crushes, 0);

    Board({4, 0}, Hill({{1, 0}, {9, 4}}));
    StepSeconds(0.5f);
    EXPECT_GT(Feet().y, 0);
    // The hill rises by half its run from x = 1, and the rider touches it with its right corner,
    // 0.5 ahead of its feet.
    EXPECT_NEAR(Feet().y, (Feet().x + 0.5f - 1) / 2, 0.01);
}

TEST_F(MovingPlatformTest, ItPushesWhatItRunsInto) {
    StartRider(floor + Mover("Lift", {-3, 0.5f}, {-1, 1}, {2, 0}), {0, 0});
    StepSeconds(1);
    // The lift's right side goes from -1 to 1, and the walker's feet are half a width beyond it.
    EXPECT_THAT(Feet(), IsNear(Vector2(1.5f, 0), 1e-3));

    // The top starts 0.06 below the feet and rises 0.1 in the first frame, so it comes through the
    // floor and lifts the walker by 0.04.
    StartRider(floor + Mover("Lift", {-2, -1.06f}, {2, -0.06f}, {0, 5}), {0, 0});
    Step();
    EXPECT_NEAR(Feet().y, 0.04f, 1e-3);
    StepSeconds(1);
    EXPECT_NEAR(Feet().y, 5.04f, 1e-3);
    EXPECT_EQ(walker->crushes, 0);
}

TEST_F(MovingPlatformTest, AnEdgePlatformPushesOnlyUpwards) {
    // The argument finishes the position and leaves the platform's component open after its drift;
    // the format closes it and adds the collider.
    const auto plank = [](std::string_view place) {
        return fmt::format(R"({{"position": {} }}, {{"type": "EdgeCollider", "points": [[-1, 0], [1, 0]]}}]}},)",
                           place);
    };
    StartRider(floor + plank(R"([-2, 0.5], "components": [{"type": "TestPlatform", "drift": [2, 0])"), {0, 0});
    // The plank travels 4 units, from one side of the walker right through to the other, without
    // moving it.
    StepSeconds(2);
    EXPECT_EQ(Feet(), Vector2::zero);

    StartRider(floor + plank(R"([0, -0.05], "components": [{"type": "TestPlatform", "drift": [0, 2])"), {0, 0});
    StepSeconds(1);
    EXPECT_NEAR(Feet().y, 1.95f, 1e-3);
}

TEST_F(MovingPlatformTest, ItCrushesAgainstTheLevelOrAnotherPlatform) {
    // Its face is 0.51 from the walker's left side and closes in at 2 a second, so they meet after
    // about 0.255 seconds. The other traps close in about 0.25, hence no crush at 0.2 seconds and
    // one before 0.4.
    const std::string ram = Mover("Lift", {-3, 0.1f}, {-1.01f, 3}, {2, 0});
    const std::pair<const char*, std::string> traps[] = {
        {"into the ceiling", Mover("Lift", {-2, -1}, {2, 0}, {0, 2}) + Solid({-2, 2.5f}, {2, 3})},
        {"into the floor", floor + Mover("Lift", {-2, 2.5f}, {2, 3}, {0, -2})},
        {"into a wall", floor + ram + Solid({0.5f + 0.001f, 0}, {2, 3})},
        {"from both sides", floor + ram + Mover("Other", {1.01f, 0.1f}, {3, 3}, {-2, 0})},
    };
    for (const auto& [what, level] : traps) {
        SCOPED_TRACE(what);
        StartRider(level, {0, 0});
        StepSeconds(0.2f);
        EXPECT_EQ(walker->crushes, 0);
        EXPECT_TRUE(StepUntil([&] { return walker->crushes > 0; }, 0.2f));
        EXPECT_EQ(ImpactPacket::impact.name, "Squash"_name);
    }
}

TEST_F(MovingPlatformTest, ABlockPassesThroughWhatItWouldCrush) {
    StartRider(floor + Mover("Lift", {-3, 0.1f}, {-1.01f, 3}, {2, 0}) + Solid({0.501f, 0}, {2, 3}), {0, 0});
    At("Lift").SetTag("Block"_name);
    // At the moment when the ram would crush, the block's layer is dropped from what the walker
    // collides with.
    EXPECT_TRUE(StepUntil([&] { return World().mp.ignoreBlockCollision; }, 0.5f));
    EXPECT_FALSE(World().collisionLayer.Contains(At("Lift").Layer()));
    // The block's far side needs 1.75 seconds to clear the walker, so by now it has passed and its
    // layer must be back.
    StepSeconds(2.5f);
    EXPECT_TRUE(World().collisionLayer.Contains(At("Lift").Layer()));
    EXPECT_EQ(walker->crushes, 0);
}

TEST_F(MovingPlatformTest, ARiderSurvivesTheLossOfItsPlatform) {
    Board({3, 0});
    Step();
    Scene::DestroyNow(At("Lift"));
    StepSeconds(0.5f);
    EXPECT_LT(Feet().y, -1);
    // The destroyed platform must also have left the shared list.
    EXPECT_THAT(Character::movingPlatforms, IsEmpty());
}

TEST_F(MovingPlatformTest, ARiderStandsInAPlatformItIsSunkInAndRisesThroughOneItsHeadIsIn) {
    // The platform's top is 0.3 above the feet. The walker is neither lifted onto it nor dropped
    // through.
    StartRider(Mover("Lift", {-4, -1}, {4, 0.3f}, {}), {0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(Feet().y, 0, 1e-4);
    EXPECT_TRUE(World().onGround);

    // The head, at 2, starts inside the platform. The jump has to pass it and end on its top at
    // 2.05.
    StartRider(floor + Mover("Lift", {-4, 1.9f}, {4, 2.05f}, {}), {0, 0});
    walker->Jump(15);
    StepSeconds(1);
    EXPECT_NEAR(Feet().y, 2.05f, 1e-3);
    EXPECT_TRUE(World().onGround && World().mp.standing());
}

TEST_F(MovingPlatformTest, CharactersMoveWithCastsThatSeeWhatTheyStartInAndTheLevelPutsTheSettingBack) {
    for (const bool withPlatform : {false, true}) {
        SCOPED_TRACE(withPlatform ? "with a platform" : "without one");
        Physics::SetCastsHitFromInside(false);
        StartRider(withPlatform ? Mover("Lift", {-4, -1}, {4, 0}, {1, 0}) : floor, {0, 0});
        std::vector<bool> seen;
        // Records the setting as seen during the frame, while the check after Step sees what is
        // left once the frame is over.
        WorldManager::get->update.Add(*walker, [&](bool) { seen.push_back(Physics::CastsHitFromInside()); });
        Step();
        EXPECT_FALSE(Physics::CastsHitFromInside());
        // A still frame leaves the setting alone.
        Time::SetScale(0);
        Step();
        Time::SetScale(1);
        EXPECT_THAT(seen, ElementsAre(true, false));
    }
}

TEST_F(MovingPlatformTest, APlatformIsStoodSquare) {
    // A platform's turn is rounded to the nearest quarter. Halfway cases go to the even multiple
    // of 90: 45 is half a quarter and becomes 0, while 135 is one and a half and becomes 180.
    for (const auto& [placed, square] : {std::pair(44, 0), {45, 0}, {46, 90}, {135, 180}, {-10, 0}}) {
        Load(fmt::format(R"({{"name": "Lift", "rotation": {}, "components": [{{"type": "TestPlatform"}}]}})", placed));
        EXPECT_NEAR(Maths::DeltaAngle(square, At("Lift").GetTransform().Euler().z), 0, 1e-3) << placed;
    }
}

}  // namespace
}  // namespace Corvane::TaldorEngine
