/*
 * Checks how the hero pushes, pulls, lifts, carries, drops and throws blocks in small scenes built
 * from JSON. Each test spawns the hero with the ability it needs and the blocks around it, then
 * holds keys and steps the game, and compares positions, signals, the lifting state and the
 * crate's layer. Pressed keys stay down until they are released, so a test lets one arrow go
 * before it presses the opposite one.
 */
#include "ai/characters/ai_fsm.h"
#include "ai/tree/root.h"
#include "core/level/world_manager.h"
#include "player/abilities/blocks/pick_and_throw.h"
#include "player/abilities/blocks/push_block.h"
#include "support/hero_test.h"

namespace {

using namespace Corvane::TaldorEngine;
using namespace Corvane::TaldorEngine::ThePlayer;
using AI::AIFSM;
using PickState = PickAndThrow::PickState;

class BlockAbilitiesTest : public HeroTest {
protected:
    /// A crate of 1 x 1 standing on its position, which flies off in its state "Throw". Like any block it lies on the
    /// platforms' layer and collides with the world alone, so that its rays never meet its own box.
    static std::string Crate(Vector2 position, std::string_view name = "Crate") {
        // The offset puts the bottom of the box, not its middle, at the position: a crate at (2,
        // 0) fills x from 1.5 to 2.5 and y from 0 to 1. Doubled braces come out of the formatting
        // as single ones.
        return fmt::format(R"({{"name": "{}", "tag": "Block", "layer": "Platform", "position": [{}, {}], "components": [
            {{"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5]}},
            {{"type": "AIFSM", "root": {{}}, "world": {{"collideWorldOnly": true}}, "state": [{{"stateName": "Rest"}},
                {{"stateName": "Throw", "action": [{{"node": {{"type": "Throw", "velocity": [4, 6]}}, "onSuccess": "Rest", "goToSuccess": true}}]}}]}}]}})",
                           name, position.x, position.y);
    }

    Vector2 CrateAt() const { return PositionOf("Crate"); }
    PickState State() const { return Get<PickAndThrow>("Hero").State(); }
    int CrateLayer() const { return At("Crate").Layer(); }
};

TEST_F(BlockAbilitiesTest, AnAutomaticPushMovesTheBlockAtItsShareOfTheSpeedUntilThePlayerStepsBack) {
    Spawn({.components = R"({"type": "PushBlock", "pushSpeed": 0.5})", .objects = Crate({2, 0})});
    Press(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return Signal("pushBlock"); }, 2));
    const float start = CrateAt().x;
    StepSeconds(1);
    // The hero's speed of 10 units a second times pushSpeed 0.5 makes 5 units in this second.
    EXPECT_NEAR(CrateAt().x - start, 10 * 0.5f, 0.2f);
    // The hero stays in touch with the crate: half a unit of each lies between their centres.
    EXPECT_NEAR(Position().x, CrateAt().x - 1, 0.02f);

    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    Step();
    // Read one step after the turn, when the push has ended, so that the comparison below can be
    // exact.
    const float left = CrateAt().x;
    StepSeconds(0.5f);
    EXPECT_EQ(CrateAt().x, left);
    EXPECT_FALSE(Signal("pullBlock"));
}

TEST_F(BlockAbilitiesTest, AButtonBlockMovesOnlyWithTheButtonAndAPullStopsAtTheWallBehind) {
    Spawn({.components = R"({"type": "PushBlock", "$type": "Button", "pushButton": "Interact", "pullSpeed": 0.5})",
           .objects = Crate({2, 0}) + "," + Block({-3, 0}, {-2, 3})});
    Press(KeyCode::RightArrow);
    StepSeconds(0.5f);
    EXPECT_NEAR(CrateAt().x, 2, 0.001f) << "without the button the crate is a wall";

    Press(KeyCode::E);
    StepSeconds(0.3f);
    EXPECT_GT(CrateAt().x, 2.5f);
    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    // Two steps let the pull get going before the start and the gap are measured.
    Step(2);
    const Vector2 before = CrateAt();
    const float gap = before.x - Position().x;
    StepSeconds(0.2f);
    EXPECT_TRUE(Signal("pullBlock"));
    // Half of the speed of 10 for 0.2 seconds makes 1 unit.
    EXPECT_NEAR(before.x - CrateAt().x, 10 * 0.5f * 0.2f, 0.1f) << "both go at half the speed";
    EXPECT_NEAR(CrateAt().x - Position().x, gap, 0.001f);

    StepSeconds(2);
    // The wall's near face is at x = -2 and the hero reaches half a unit to each side, so its
    // centre stops at -1.5.
    EXPECT_NEAR(Position().x, -1.5f, 0.05f) << "the pull ends at the wall";
    const float stopped = CrateAt().x;
    StepSeconds(0.3f);
    EXPECT_EQ(CrateAt().x, stopped);
}

TEST_F(BlockAbilitiesTest, JumpingEndsAPushAndATaggedObjectWithoutACharacterIsNotPushed) {
    // The wall carries the Block tag but has no state machine, so it offers the ability nothing to
    // move.
    Spawn({.components = R"({"type": "PushBlock"}, {"type": "ThePlayer.Jump"})",
           .objects = Crate({2, 0}) + R"(, {"name": "Wall", "tag": "Block", "layer": "World", "position": [-2.5, 1],
                                             "components": [{"type": "BoxCollider", "size": [1, 2]}]})"});
    Press(KeyCode::RightArrow);
    StepUntil([&] { return Signal("pushBlock"); }, 2);
    Press(KeyCode::Space);
    Step();
    EXPECT_FALSE(Signal("pushBlock"));
    const float crate = CrateAt().x;
    Step(5);
    // The right arrow is still down here, so the crate must stop because of the jump and not for
    // want of a key.
    EXPECT_NEAR(CrateAt().x, crate, 0.001f);

    Release(KeyCode::Space);
    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    StepSeconds(1);
    EXPECT_NEAR(PositionOf("Wall").x, -2.5f, 1e-5f);
    EXPECT_FALSE(Signal("pushBlock"));
}

TEST_F(BlockAbilitiesTest, ALiftedBlockFollowsThePathIsCarriedAndThrownWithHalfThePlayersSpeed) {
    Spawn({.components = R"({"type": "PickAndThrow", "grabButton": "Interact", "dropButton": "Down", "pickUpTime": 0.25,
                             "pickUpPath": [[0.8, 1], [0.5, 2]], "holdPosition": [0, 2]})",
           .objects = Crate({1, 0})});
    Press(KeyCode::E);
    Press(KeyCode::RightArrow);
    StepUntil([&] { return State() != PickState::None; }, 1);
    Release(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(State(), PickState::PickingUp);
    EXPECT_EQ(CrateLayer(), Platform::ContactFilter::unseenLayer);
    // This is the whole pickUpTime, after which the crate has left the path and sits at
    // holdPosition, two units above the hero.
    StepSeconds(0.25f);
    EXPECT_EQ(State(), PickState::Holding);
    EXPECT_THAT(CrateAt(), IsNear(Position() + Vector2(0, 2), 0.02f));

    // E was down through the whole lift and threw nothing, so a throw takes a fresh press.
    Release(KeyCode::E);
    Press(KeyCode::LeftArrow);
    StepSeconds(0.3f);
    EXPECT_THAT(CrateAt(), IsNear(Position() + Vector2(0, 2), 0.02f)) << "carried";
    EXPECT_TRUE(Signal("holdingBlock"));

    Press(KeyCode::E);
    // The throw takes two steps: this one raises the signal, and the next empties the hero's hands
    // and puts the crate into its Throw state.
    Step();
    EXPECT_TRUE(Signal("throwingBlock"));
    Release(KeyCode::LeftArrow);
    const float thrownAt = Position().x;
    Step();
    EXPECT_EQ(State(), PickState::None);
    EXPECT_EQ(Get<AIFSM>("Crate").CurrentStateName(), "Throw"_name);
    // The crate's own 4 and half of the hero's 10 add up to 9, negative because the hero faces
    // left.
    EXPECT_NEAR(Get<AIFSM>("Crate").velocity.x, -(4 + 10 * 0.5f), 0.01f) << "thrown the way the player faces";
    EXPECT_EQ(CrateLayer(), WorldManager::platformLayer);
    StepSeconds(2);
    EXPECT_EQ(Get<AIFSM>("Crate").CurrentStateName(), "Rest"_name);
    EXPECT_LT(CrateAt().x, thrownAt - 2);
}

TEST_F(BlockAbilitiesTest, ABlockStoodOnIsLiftedAndADroppedOneLetsThePlayerOutBeforeItIsSolidAgain) {
    Spawn({.components = R"({"type": "PickAndThrow", "grabButton": "Interact", "dropButton": "Fire"})",
           .objects = Crate({0, 0}),
           .position = {0, 1.5f}});
    StepUntilLanded();
    // The hero drops from 1.5 onto the top of the crate, which is 1 high.
    ASSERT_NEAR(Position().y, 1, 0.01f);
    Press(KeyCode::DownArrow);
    Press(KeyCode::E);
    Step(2);
    EXPECT_EQ(State(), PickState::Holding) << "no path: held at once";
    Release(KeyCode::DownArrow);
    Release(KeyCode::E);
    // With the crate lifted from under its feet, the hero falls to the ground.
    StepSeconds(0.5f);
    EXPECT_NEAR(Position().y, 0, 0.01f);

    Platform::Time::SetScale(0);
    Tap(KeyCode::E);
    EXPECT_EQ(State(), PickState::Holding) << "no throw while the game stands still";
    Platform::Time::SetScale(1);

    // Holds the crate so that it overlaps the hero: dropped at 0.3, its box covers x from -0.2 to
    // 0.8 while the hero's centre is at 0. A box that turned solid at once would trap the hero.
    Get<PickAndThrow>("Hero").holdPosition = {0.3f, 0};
    Step();
    Tap(KeyCode::X);
    EXPECT_EQ(State(), PickState::None);
    EXPECT_NEAR(CrateAt().x, 0.3f, 0.01f) << "dropped where it was";
    Press(KeyCode::RightArrow);
    StepSeconds(0.5f);
    EXPECT_GT(Position().x, 2) << "walked out of it";
    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    StepSeconds(0.5f);
    // Coming back from the right, the hero is stopped with its centre one unit from the crate's,
    // at about 1.3.
    EXPECT_NEAR(Position().x, CrateAt().x + 1, 0.02f) << "and it is solid again";
}

TEST_F(BlockAbilitiesTest, ABlockThatLosesItsBoxWhileHeldCollidesAgain) {
    Spawn({.components = R"({"type": "PickAndThrow", "grabButton": "Interact"})",
           .objects = Crate({0, 0}),
           .position = {0, 1.5f}});
    StepUntilLanded();
    Press(KeyCode::DownArrow);
    Press(KeyCode::E);
    Step(2);
    ASSERT_EQ(State(), PickState::Holding);
    // Taken before the box is destroyed, so that the flag can be read on the same root before and
    // after. If losing the box ended the hold without clearing it, the crate would go on ignoring
    // collisions.
    const auto& crate = *Get<AI::AIBase>("Crate").root;
    ASSERT_TRUE(crate.pauseCollision);
    Platform::Scene::Destroy(Get<Platform::BoxCollider>("Crate"));
    Step(2);
    EXPECT_EQ(State(), PickState::None);
    EXPECT_FALSE(crate.pauseCollision);
}

TEST_F(BlockAbilitiesTest, AGrabThatFindsNoBoxHoldsNothingAndLeavesTheNextGrabFree) {
    // The ball has the tag and a state machine but a circle in place of a box, so the hero reaches
    // it and still has nothing to hold.
    Spawn({.components = R"({"type": "PickAndThrow", "grabButton": "Interact"})",
           .objects = R"({"name": "Ball", "tag": "Block", "layer": "Platform", "position": [1.25, 0.5],
                          "components": [{"type": "CircleCollider", "radius": 0.5}, {"type": "AIFSM", "root": {}}]},)" +
                      Crate({-1.5f, 0})});
    Press(KeyCode::E);
    Press(KeyCode::RightArrow);
    StepSeconds(0.3f);
    EXPECT_EQ(State(), PickState::None);
    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    // E has been down since before the failed grab, so the same press must still be good for the
    // crate on the other side.
    StepUntil([&] { return State() != PickState::None; }, 1);
    EXPECT_EQ(State(), PickState::Holding);
}

}  // namespace
