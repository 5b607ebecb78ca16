/*
 * Checks the height, timing and count of jumps by pressing keys, stepping frames and comparing the
 * hero's speed with values worked out from the arc below. SpawnJumper builds the hero with the
 * jump settings under test, and WalkOffACliff puts that hero into a fall without a jump. Listeners
 * are attached before the first key press, since they record only what happens after that.
 */
#include "player/abilities/jumps/jump.h"

#include "support/hero_test.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

// The default gravity: a jump 4 high that peaks after 0.375 s.
constexpr float gravity = 2 * 4 / (0.375f * 0.375f);
// Take-off speed is gravity times the time to the peak: about 56.9 * 0.375 = 21.3.
constexpr float jumpSpeed = gravity * 0.375f;

class JumpTest : public HeroTest {
protected:
    // The members are pasted after a comma, so they must not be empty. Any components already in
    // the stage are overwritten; its player, objects and position are kept.
    Jump& SpawnJumper(std::string_view members, Stage stage = {}) {
        stage.components = fmt::format(R"({{"type": "ThePlayer.Jump", {}}})", members);
        Spawn(stage);
        return Get<Jump>("Hero");
    }

    /// Stands on a block 6 high, and walks until the first frame off its edge is over.
    void WalkOffACliff(std::string_view members) {
        SpawnJumper(members, {.objects = Block({-5, 0}, {1, 6}), .position = {0, 6}});
        Press(KeyCode::RightArrow);
        // A failed assertion returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return !OnGround(); }));
        Release(KeyCode::RightArrow);
    }
};

TEST_F(JumpTest, AHeldJumpReachesItsHeightAndRepeatsOnLanding) {
    const auto& jumps = Listen(SpawnJumper(R"("jumpWE": "dust", "minJumpHeight": 1)").onJump);
    Press(KeyCode::Space);
    Step();
    EXPECT_TRUE(Signal("jumping") && Signal("velYUp"));
    // Moving in whole frames overshoots the smooth arc's 4 by half a frame at take-off speed.
    EXPECT_NEAR(StepUntilLanded(), 4 + jumpSpeed * frameTime / 2, 0.01f);
    Step();
    ASSERT_EQ(jumps.size(), 2);
    EXPECT_EQ(jumps[0].name, "dust"_name);
    EXPECT_EQ(jumps[0].direction, Vector2::down);
    EXPECT_EQ(jumps[0].colliderRef.Get(), &Get<BoxCollider>("Hero"));
}

TEST_F(JumpTest, LettingGoCutsTheJumpOnlyOnce) {
    SpawnJumper(R"("minJumpHeight": 1, "airJumps": 1)");
    Tap(KeyCode::Space, 3);
    // The speed that still rises by the minimum height of 1, from v * v = 2 * gravity * 1. The
    // second tap is an air jump, and letting go of it must not cut again.
    EXPECT_FLOAT_EQ(Velocity().y, std::sqrt(2 * gravity));
    Tap(KeyCode::Space);
    EXPECT_FLOAT_EQ(Velocity().y, jumpSpeed - gravity * frameTime);
}

TEST_F(JumpTest, CoyoteTimeAllowsALateJumpAndStandsStillInAPause) {
    // At 60 frames a second, 5 frames are 0.083 s, within the 0.1 allowed, and 8 are 0.133 s. The
    // 30 frames at time scale 0 must not count, or both jumps would fail.
    for (const auto& [framesLate, jumps] : {std::pair{5, true}, {8, false}}) {
        WalkOffACliff(R"("coyoteTime": 0.1)");
        Step(framesLate);
        Time::SetScale(0);
        Step(30);
        Time::SetScale(1);
        Tap(KeyCode::Space);
        EXPECT_EQ(Velocity().y > 0, jumps) << framesLate;
    }
}

TEST_F(JumpTest, APressShortlyBeforeLandingCountsIfTheJumpIsArmed) {
    // Falling from 6, the hero lands about 0.08 s after passing 2, inside the buffer of 0.12, but
    // about 0.27 s after passing 5.
    const std::tuple<bool, float, bool> cases[] = {{true, 2, true}, {true, 5, false}, {false, 2, false}};
    for (const auto& [armed, pressHeight, jumps] : cases) {
        WalkOffACliff(fmt::format(R"("buttonTrigger": "OnPress", "jumpBuffer": 0.12, "jumpFromFall": {})", armed));
        StepUntil([&] { return Position().y < pressHeight; });
        Tap(KeyCode::Space);
        StepUntilLanded();
        Step();
        EXPECT_EQ(Velocity().y > 0, jumps) << armed << " " << pressHeight;
    }
}

TEST_F(JumpTest, AirJumpsAreCountedAndCanBeRefilled) {
    const auto& airJumps = Listen(SpawnJumper(R"("airJumps": 2, "airJumpScale": 0.5)").onAirJump);
    Tap(KeyCode::Space);
    Tap(KeyCode::Space);
    EXPECT_FLOAT_EQ(Velocity().y, jumpSpeed / 2 - gravity * frameTime);
    EXPECT_TRUE(Signal("airJump"));
    Tap(KeyCode::Space);
    Tap(KeyCode::Space);
    EXPECT_TRUE(Signal("airJump1"));
    EXPECT_EQ(airJumps.size(), 2);

    // Grants one more air jump, so of the next two taps only the first counts: 2 + 1 = 3.
    Abilities().CheckForAirJumps(1, false);
    Tap(KeyCode::Space);
    Tap(KeyCode::Space);
    EXPECT_EQ(airJumps.size(), 3);
}

TEST_F(JumpTest, AGlideNeedsAFreshHoldAndCancelsMostOfGravity) {
    SpawnJumper(R"("glideButton": "Jump", "glideScale": 0.75, "glideBoost": 0.1)");
    Press(KeyCode::Space);
    // The peak is at 0.375 s, so by now the hero falls with the key still held from the take-off,
    // and that hold must not start a glide.
    StepSeconds(0.45f);
    EXPECT_FALSE(Signal("airGlide"));
    Release(KeyCode::Space);
    Step();
    Press(KeyCode::Space);
    Step(2);
    EXPECT_TRUE(Signal("airGlide"));
    // The boost gives a tenth of the jump speed, and a scale of 0.75 leaves a quarter of gravity
    // for one frame.
    EXPECT_NEAR(Velocity().y, jumpSpeed * 0.1f - gravity * frameTime / 4, 1e-4f);
}

TEST_F(JumpTest, MomentumCarriesTheJumpUnlessThePlayerSteersBack) {
    SpawnJumper(R"("airMomentum": 0.8)");
    Press(KeyCode::RightArrow);
    Tap(KeyCode::Space);
    Release(KeyCode::RightArrow);
    Step(5);
    // The walk's 10 times the momentum of 0.8, kept up with no key held.
    EXPECT_FLOAT_EQ(Velocity().x, 8);
    Press(KeyCode::LeftArrow);
    Step();
    EXPECT_FLOAT_EQ(Velocity().x, -10);
}

TEST_F(JumpTest, DownAndJumpDropsThroughAnEdgeButJumpsOffSolidGround) {
    SpawnJumper(R"("buttonTrigger": "OnPress", "coyoteTime": 0)",
                {.player = R"("world": {"skipDownEdge": "OnDownAndJump"})",
                 .objects = Edge({-2, 3}, {2, 3}),
                 .position = {0, 3}});
    Press(KeyCode::DownArrow);
    Tap(KeyCode::Space);
    // The highest point stays below the edge at 3, so the hero dropped at once instead of hopping
    // first.
    EXPECT_LT(StepUntilLanded(), 3);
    EXPECT_NEAR(Position().y, 0, 0.01f);
    Tap(KeyCode::Space);
    EXPECT_GT(Velocity().y, 0);
}

}  // namespace
}  // namespace Corvane::TaldorEngine::ThePlayer
