/*
 * Checks tree nodes that act on the scene around them, such as locks, hiding places, teleports,
 * spawners, shakes and cannons. A test describes its level in JSON, loads it through Spawn or
 * SpawnTree, steps frames and then reads the outcome from the objects or from the root's answer.
 * Some tests load several scenes in turn, so a reference to an object belongs to the scene it was
 * taken from and is looked up anew after the next load. Answers steps before it reads, so a call
 * made just ahead of it shows in its first letter.
 */
#include <fmt/ranges.h>

#include <set>

#include "ai/ai_fixture.h"
#include "ai/tree/root.h"
#include "core/input/input_button.h"
#include "platform/content/assets.h"
#include "platform/render/sprite_renderer.h"
#include "player/player.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {
namespace {

using FixtureNodeTest = AITest;

// The box is 1 high and centred at -0.5, so its top lies at y 0 and whatever stands on it has y 0.
// It reaches from x -20 to 20.
const std::string ground =
    R"({"name": "Ground", "layer": "World", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [40, 1]}]})";

std::string Point(float x, float y) { return fmt::format(R"({{"type": "TargetPoint", "point": [{}, {}]}})", x, y); }

/// A switch that sends `call` with `with` to the AI each time it is pressed.
std::string Button(std::string_view name, std::string_view call, std::string_view with) {
    // `with` goes in without quotes, so it has to be valid JSON as it stands, such as false or 7.
    // The doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "WorldFloat", "maxValue": 99,
        "onValueChanged": [{{"target": "AI", "call": "{}", "with": {}}}]}}]}})",
                       name, call, with);
}

TEST_F(FixtureNodeTest, ALockOpensToItsDigitsInOrderAndNoMore) {
    const std::pair<std::vector<std::string_view>, std::string> tries[] = {
        {{"3", "0", "7"}, "S"},
        {{"7", "0", "3"}, "R"},
        {{"3", "0", "7", "1"}, "R"},  // A digit too many.
        {{"3", "0"}, "R"},
    };
    std::string buttons = Button("Check", "CombinationLock.CheckAnswer", "false");
    // These are the digits that the tries use. A try with another digit would ask for a Key object
    // that the scene does not have.
    for (const char* digit : {"0", "3", "7", "1"})
        buttons += ", " + Button(fmt::format("Key{}", digit), "CombinationLock.EnterKey", digit);
    for (const auto& [keys, answer] : tries) {
        // A new scene for each try keeps the digits of the one before out of its answer.
        SpawnTree(R"({"type": "CombinationLock", "keyCode": 307})", "", buttons);
        // The lock gets a frame to start in before the keys reach it. The next test covers a check
        // that comes earlier than that.
        Step();
        for (std::string_view key : keys) Get<WorldFloat>(fmt::format("Key{}", key)).Increment(1);
        // The check comes after the keys, and its result is read from the node's answer in the
        // following frame, which Answers steps for.
        Get<WorldFloat>("Check").Increment(1);
        EXPECT_EQ(Answers(1), answer) << fmt::format("{}", fmt::join(keys, " "));
    }
}

// The lock sits on an object of its own while the AI's tree merely idles, so the check reaches it
// through the event alone. Success would add 1 to Opened, so a value still at 0 shows that the
// lock stayed shut.
TEST_F(FixtureNodeTest, ALockThatHasNotStartedDoesNotOpenToAnEmptyAnswer) {
    SpawnTree(R"({"type": "Idle"})", "", R"({"name": "Check", "components": [{"type": "WorldFloat", "maxValue": 99,
            "onValueChanged": [{"target": "Lock", "call": "CombinationLock.CheckAnswer", "with": false}]}]},
        {"name": "Opened", "components": [{"type": "WorldFloat", "currentValue": 0, "maxValue": 9}]},
        {"name": "Lock", "components": [{"type": "CombinationLock", "keyCode": 4,
            "onSuccess": [{"target": "Opened", "call": "WorldFloat.IncrementValueBypass", "with": 1}]}]})");
    Get<WorldFloat>("Check").Increment(1);  // Before the first frame, so before the lock has started.
    EXPECT_EQ(Get<WorldFloat>("Opened").GetValue(), 0);
}

TEST_F(FixtureNodeTest, ABarrelHidesAPlayerThatDropsInAndAResetGivesItBack) {
    Spawn("AIFSM", {R"("root": {}, "state": [{"stateName": "Barrel", "action": [
                     {"node": {"type": "JumpInObject", "player": "Hero", "top": 1.5, "width": 1.5}}]}])",
                    R"({"type": "SpriteRenderer", "sortingLayer": "Scenery"})",
                    ground + R"(, {"name": "Hero", "template": "templates/hero", "position": [0.5, 3]})"});
    // Both references belong to the first scene. After the second load the player is fetched
    // again.
    const Player& hero = Get<Player>("Hero");
    const auto& looks = *At("Hero").FindBelow<Platform::SpriteRenderer>();
    // The hero falls from y 3 at x 0.5, and its sprite going dark is the sign that the barrel took
    // it in.
    EXPECT_TRUE(StepUntil([&] { return !looks.IsEnabled(); }, 3));
    EXPECT_TRUE(hero.inputs.block && hero.world.isHidingExternal && !looks.IsEnabled());
    EXPECT_NEAR(PositionOf("Hero").x, 0, 0.3f);

    Character::ResetAllAI();  // As the level's reset does.
    EXPECT_TRUE(!hero.inputs.block && !hero.world.isHidingExternal && looks.IsEnabled());

    // Walking in from the side, below the opening, it never goes in.
    SpawnTree(R"({"type": "JumpInObject", "player": "Hero"})", "",
              ground + R"(, {"name": "Hero", "template": "templates/hero", "position": [-3, 0]})");
    // From x -3 to beyond 2 the hero has to cover more than 5 units in the second, which takes it
    // right across the AI at x 0. A barrel that caught it would stop it there.
    Press(KeyCode::RightArrow);
    StepSeconds(1);
    EXPECT_GT(PositionOf("Hero").x, 2);
    EXPECT_FALSE(Get<Player>("Hero").inputs.block);
}

// The target is at x 5 and the distance 2, so the full jump would end at 7. The wall's near face
// is at 3 - 0.5 = 2.5, and the AI's box reaches 0.5 to each side, so the AI stops at x 2. With
// exitOnWall the node fails instead and the AI stays at 0.
TEST_F(FixtureNodeTest, ATeleportBeyondATargetStopsShortOfAWallOrRefuses) {
    const std::string wall =
        R"({"name": "Wall", "layer": "World", "position": [3, 1], "components": [{"type": "BoxCollider", "size": [1, 3]}]})";
    for (const auto& [exitOnWall, answer, x] : {std::tuple{false, "S", 2.f}, {true, "F", 0.f}}) {
        // "$type" has to be the first member, because Spawn looks for it at the start of the text
        // and otherwise puts in NoCollisionChecks, which would not suit a test about walls.
        Spawn(
            "AITree",
            {fmt::format(R"("$type": "Regular", "root": {{"children": [{{"type": "TeleportNextToTarget", "distance": 2,
                            "exitOnWall": {}, "target": {}}}]}})",
                         exitOnWall, Point(5, 0)),
             R"({"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5]})", ground + ", " + wall});
        EXPECT_EQ(Answers(1), answer);
        EXPECT_NEAR(Position().x, x, 0.01f) << exitOnWall;
    }
}

// The node spawns once in each of these frames. The first makes a copy, the second finds that copy
// inactive and wakes it, and the third finds none to reuse and makes another, hence the counts 1,
// 1 and 2.
TEST_F(FixtureNodeTest, ARecyclingSpawnerReusesWhatWasPutAway) {
    SpawnTree(R"({"type": "SpawnSceneObject", "sceneObject": "templates/coin", "recycle": true, "position": [2, 1]})");
    const auto copies = [&] { return At("AI").GetTransform().Children().size(); };
    Step();
    ASSERT_EQ(copies(), 1u);
    At("AI").GetTransform().Children()[0]->Owner().SetActive(false);
    Step();
    EXPECT_EQ(copies(), 1u);
    EXPECT_TRUE(At("AI").GetTransform().Children()[0]->Owner().IsActive());
    Step();
    EXPECT_EQ(copies(), 2u);
    EXPECT_THAT(At("AI").GetTransform().Children()[1]->PositionXY(), IsNear(Vector2(2, 1), 1e-5f));
}

// Turned by the holder's 90 degrees, the local offset (1, 2) becomes (-2, 1), and the holder's
// (10, 0) brings it to (8, 1). The angles add up to 90 + 30 = 120. A copy that took over the local
// values would stand at (1, 2) instead.
TEST_F(FixtureNodeTest, APoolCopyStandsWhereItsTemplateStandsInTheWorld) {
    SpawnTree(R"({"type": "SpawnPoolGO", "templateSpawn": "Holder/Piece"})", "",
              R"({"name": "Holder", "position": [10, 0], "rotation": 90,
                  "children": [{"name": "Piece", "position": [1, 2], "rotation": 30}]})");
    Step();
    // The template hangs below Holder and so is not a root. A root called Piece can only be the
    // copy.
    const auto copy =
        std::ranges::find_if(Scene::Roots(), [](const Transform* root) { return root->Owner().GetName() == "Piece"; });
    ASSERT_NE(copy, Scene::Roots().end());
    EXPECT_THAT((*copy)->PositionXY(), IsNear(Vector2(8, 1), 1e-5f));
    EXPECT_NEAR((*copy)->Euler().z, 120, 1e-3f);
}

TEST_F(FixtureNodeTest, AWallBounceGoesBackAsFastAsItCameAndSlowsToAHalt) {
    const std::string body = R"({"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5]})";
    const std::string wall =
        R"({"name": "Wall", "layer": "World", "position": [1.5, 2], "components": [{"type": "BoxCollider", "size": [1, 6]}]})";
    // Moving right at 6 into the wall, it goes back at 6 and slows to 0 over 2 seconds: 4.5 units in the first.
    Spawn("AITree", {R"("$type": "Regular", "root": {"children": [{"type": "Move", "velocity": [6, 0]},
                     {"type": "WallBounce", "time": 2, "bounceForce": 0}]})",
                     body, ground + ", " + wall});
    // The bounce is measured from the frame in which the wall is felt, not from the start, so the
    // time of the approach does not matter.
    ASSERT_TRUE(StepUntil([&] { return Brain().world.rightWall; }, 1));
    const float atWall = Position().x;
    StepSeconds(1);
    // Speed falls evenly from 6 to 3 in the first of the two seconds, which averages 4.5.
    EXPECT_NEAR(Position().x, atWall - 4.5f, 0.15f);
}

TEST_F(FixtureNodeTest, DropsAndBurstsMakeTheirCountsAndNoMore) {
    // Dropped coins are scene roots, so counting them relies on each load starting without the
    // coins of the scene before.
    const auto coins = [] {
        return std::ranges::count_if(Scene::Roots(),
                                     [](const Transform* root) { return root->Owner().GetName() == "Coin"; });
    };
    std::set<long> dropped;
    for (int seed = 0; seed < 12; ++seed) {
        // Fixed seeds make the draws repeatable. Twelve of them have to turn up both 1 and 2, as
        // the set is compared with exactly these two.
        Random::InitState(seed);
        SpawnTree(R"({"type": "DropItem", "TemplateDrop": "templates/coin", "MinDrop": 1, "MaxDrop": 3})");
        Step();
        dropped.insert(coins());
    }
    EXPECT_THAT(dropped, ElementsAre(1, 2)) << "the maximum is never reached";

    SpawnTree(R"({"type": "Instantiate", "TemplateInstantiate": "templates/coin", "MinMaxInstances": [2, 5]})");
    const std::string answers = Answers(6);
    const long made = coins();
    EXPECT_TRUE(made >= 2 && made <= 4) << made;
    // One copy is made in each running frame, and once all are out the node answers success. With
    // 3 copies, six frames spell RRRSSS.
    EXPECT_EQ(answers, std::string(made, 'R') + std::string(6 - made, 'S'));
}

TEST_F(FixtureNodeTest, AShakeEndsWhereItBegan) {
    for (const char* kind : {"Random", "Perlin", "Sine"}) {
        SpawnTree(
            fmt::format(R"({{"type": "Shake", "$type": "{}", "duration": 0.5, "displacement": [0.5, 0.5]}})", kind));
        bool moved = false;
        const bool ended = StepUntil(
            [&] {
                // Movement is gathered during the run, since at the end the AI is back near its
                // start and a shake that never moved it would look the same.
                moved |= Position() != Vector2::zero;
                return Brain().root->nodeState == NodeState::Success;
            },
            1);
        EXPECT_TRUE(ended && moved) << kind;
        EXPECT_THAT(Position(), IsNear(Vector2::zero, 0.05f)) << kind;
    }
}

// Wait runs CannonEnter until it succeeds and then passes to Fire, which holds the shot back for
// 0.5 seconds and afterwards returns to Wait. CannonEnter is therefore active again while the hero
// is still in the air.
TEST_F(FixtureNodeTest, ACannonLoadsThePlayerFiresItAndLetsItLeaveBeforeTakingItAgain) {
    Spawn("AIFSM", {R"("root": {}, "state": [
                     {"stateName": "Wait", "action": [{"node": {"type": "CannonEnter", "player": "Hero"}, "onSuccess": "Fire", "goToSuccess": true}]},
                     {"stateName": "Fire", "action": [{"node": {"type": "Sequence", "children": [{"type": "Clock", "wait": 0.5},
                         {"type": "CannonExit", "player": "Hero", "force": 12, "airFriction": 1}]}, "onSuccess": "Wait", "goToSuccess": true}]}])",
                    R"({"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5], "isTrigger": true})",
                    ground + R"(, {"name": "Hero", "template": "templates/hero", "position": [-2, 0]})"});
    const Player& hero = Get<Player>("Hero");
    const auto& looks = *At("Hero").FindBelow<Platform::SpriteRenderer>();
    Press(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return !looks.IsEnabled(); }, 2));
    // With the key let go, the hero is not steered aside in flight and can come down on the cannon
    // again.
    Release(KeyCode::RightArrow);
    EXPECT_TRUE(hero.inputs.block);
    EXPECT_NEAR(PositionOf("Hero").x, 0, 1e-4f);

    ASSERT_TRUE(StepUntil([&] { return looks.IsEnabled(); }, 1));
    float highest = 0;
    // The predicate also notes the highest point on the way. Its result is not used here, as the
    // check on the block below tells whether the flight ended in time.
    StepUntil(
        [&] {
            highest = std::max(highest, PositionOf("Hero").y);
            return !hero.inputs.block;
        },
        5);
    EXPECT_GT(highest, 2);
    EXPECT_FALSE(hero.inputs.block);
    StepSeconds(2);
    EXPECT_TRUE(looks.IsEnabled()) << "landing on the cannon again does not count until the player has left it";
}

TEST_F(FixtureNodeTest, APressOfAButtonThatOnlyANodeReadsEndsWithTheFrame) {
    // The second string ends in a key without a value, and the path of the button is added behind
    // it when the tree is built.
    const std::pair<std::string_view, std::string_view> nodes[] = {
        {"CannonExit", R"("exitType": "Button", "input")"},
        {"SceneDoorExit", R"("onButtonPress": true, "inputButtonSO")"},
        {"WaitForPlayerInput", R"("inputButtonSO")"},
    };
    for (const auto& [type, button] : nodes) {
        // A button of its own, as one that an earlier case registered stays registered.
        const std::string path = fmt::format("assets/input/test_{}", type);
        Provide(path, R"({"type": "InputButtonSO", "buttonName": "Use", "key": "E"})");
        SpawnTree(fmt::format(R"({{"type": "{}", {}: "{}"}})", type, button, path));
        // The node has its first frame before the press, so the press falls between two frames of
        // a node that is already running.
        Step();
        auto& pressed = Platform::Assets::Load<InputButtonSO>(path);
        pressed.ButtonPressed();
        Step();
        EXPECT_FALSE(pressed.inputPressed) << type;
    }
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI
