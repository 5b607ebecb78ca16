/*
 * Checks nodes that take hold of something, mostly the player's input, and have to give it back
 * when they finish or are cut off. The long table in the first test runs a node up to a point
 * where its hold shows, resets the tree and expects the hold to be gone. The tests after it cover
 * the opposite duty of leaving a block alone that something else set, and then what the nodes do
 * in an undisturbed run. Times turn into frames at 60 a second, so 0.05 seconds are 3 frames.
 */
#include <functional>

#include "ai/ai_fixture.h"
#include "ai/tree/root.h"
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/render/sprite_renderer.h"
#include "player/abilities/riding/cannon.h"
#include "player/player.h"
#include "presentation/sprites/sprite_engine_base.h"
#include "world/health/health.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {
namespace {

using HoldingNodeTest = AITest;

const std::string ground =
    R"({"name": "Ground", "layer": "World", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [40, 1]}]})";
// One unit from the AI, the hero is within a grab radius of 3 but outside one of 0.1, and both are
// used below.
const std::string hero = R"({"name": "Hero", "template": "templates/hero", "position": [1, 0]})";

std::string Point(float x, float y) { return fmt::format(R"({{"type": "TargetPoint", "point": [{}, {}]}})", x, y); }

/// A node that takes hold of something, what it looks like while held, and the scene around it.
struct Hold {
    // Starts with the quoted type name and goes on with the node's members, without the closing
    // brace. It is pasted right behind "type":, and the test also tells cases apart by how it
    // begins.
    std::string node;
    // Has to be true just before the cut and false right after it. It may step the scene itself,
    // as the last case does.
    std::function<bool()> holds;
    std::string ai = "";  ///< Members of the AI besides its tree.
    std::string components = "";
    std::string children = "";
    std::function<void()> setUp = [] {};   ///< Once the scene is loaded.
    std::function<void()> setOff = [] {};  ///< Three frames later.
    int runFrames = 3;                     ///< From then to the cut-off.
};

TEST_F(HoldingNodeTest, ANodeCutOffMidRunGivesBackWhatItHeld) {
    // The box is 2 high, and the dash cases shrink it to 1, so 2 is the height they must return
    // to.
    const std::string box = R"({"type": "BoxCollider", "size": [1, 2], "offset": [0, 1]}, {"type": "Health"})";
    const std::string regular = R"("$type": "Regular", )";
    Ref<SceneObject> axe;  ///< It leaves the AI when thrown.
    const auto HeroBlocked = [this] { return Get<Player>("Hero").inputs.block; };
    // By default the cut comes after six frames, or 0.1 seconds. Times of 9 are far from over by
    // then, while those of 0.05 have already run out, so that the cut falls into what comes after
    // them.
    const Hold cases[] = {
        {R"("ControlPlayer", "player": "Hero", "velocity": 1, "target": )" + Point(30, 0), HeroBlocked},
        {R"("ControlPlayerTransform", "player": "Hero", "rate": 1, "position": [[1, 0], [9, 0]])", HeroBlocked},
        {R"("GrabPlayer", "player": "Hero", "grabRadius": 3, "holdTime": 9)", HeroBlocked},
        {R"("ThrowPlayer", "player": "Hero", "throwTime": 0.05)", HeroBlocked},
        {R"("StopPlayer", "player": "Hero", "stopTime": 9)", HeroBlocked},
        {R"("PlayerDeath", "player": "Hero", "time": 9)",
         [this, HeroBlocked] { return HeroBlocked() && !Get<BoxCollider>("Hero").IsEnabled(); }},
        {R"("PlayerDeathNoReset", "player": "Hero", "time": 0.05)", HeroBlocked},
        {R"("SceneDoorEnter", "player": "Hero", "velocity": 0.5)", HeroBlocked},
        {R"("SceneDoorExit", "player": "Hero", "manageScenes": ".", "area": [9, 9, 0], "playAnimation": true, "signalTime": 9)",
         HeroBlocked, "", R"({"type": "ManageScenes"})"},
        {R"("MeleeAttack", "colliderRef": "./Claw")", [this] { return Get<Collider>("AI/Claw").IsEnabled(); }, "", "",
         R"({"name": "Claw", "components": [{"type": "BoxCollider", "enabled": false}]})"},
        {R"("RunAndAttack", "collider2DRef": "./Claw", "radius": 4, "target": )" + Point(2, 0),
         [this] { return At("AI/Claw").IsActive(); }, "", "",
         R"({"name": "Claw", "components": [{"type": "BoxCollider"}]})"},
        {R"("ThrowAndRetrieveWeapon", "weapon": "./Axe", "firePoint": "./Hand", "throwTime": 0.05, "waitHoldTime": 9)",
         [&axe] { return axe->IsActive() && !axe->GetTransform().Parent(); }, regular, box,
         R"({"name": "Axe", "active": false, "components": [{"type": "BoxCollider", "size": [0.2, 0.2]}]},
            {"name": "Hand", "position": [0.5, 1]})"},
        {R"("KillAI")",
         [this] { return Brain().root->pauseCollision && !Get<Platform::SpriteRenderer>("AI").IsEnabled(); }, "",
         box + R"(, {"type": "SpriteRenderer"})"},
        {R"("AI.Dash", "changeHeight": true, "height": 1, "speed": 1, "time": 9, "target": )" + Point(9, 0),
         [this] { return Get<BoxCollider>("AI").Size().y == 1 && Get<Health>("AI").cantTakeDamage(); }, regular, box},
        {R"("DashToWall", "changeHeight": true, "height": 1, "speed": 1)",
         [this] { return Get<BoxCollider>("AI").Size().y == 1 && Get<Health>("AI").cantTakeDamage(); }, regular, box},
        {R"("SlowDown", "duration": 9)", [this] { return Brain().slowDownActive; }, "",
         R"({"type": "WorldFloat", "onValueChanged": [{"call": "SlowDown.Activate"}]})", "", [] {},
         [this] { Get<WorldFloat>("AI").IncrementValue(nullptr, 1, {}); }},
        {R"("CarryAIFSM", "otherAIFSM": "./Cargo", "CarryObject": true)",
         [this] { return !Get<AIBase>("AI/Cargo").IsEnabled(); }, "", "",
         R"({"name": "Cargo", "components": [{"type": "AIFSM", "$type": "NoCollisionChecks"}]})"},
        {R"("JumpInObject", "player": "Hero")", HeroBlocked, "", "", "",
         [this] {
             // The hero is set down straight above the AI, since this node takes in a player that
             // comes from above and not one that walks in from the side.
             At("Hero").GetTransform().SetPositionXY({0, 1.55f});
         }},
        {R"("JumpOutObject", "player": "Hero", "inputButtonSO": "assets/input/interact", "top": 4)", HeroBlocked, "",
         "", "",
         [this] {
             Get<Player>("Hero").BlockInput(true);  // As the object that took it in left it.
             // The key stays down through the run and is let go only just before the reset.
             Press(KeyCode::E);
         }},
        {R"("DamageFlash", "spriteRenderer": ".", "color": "#ff0000", "interval": 1)",
         [this] { return Get<Platform::SpriteRenderer>("AI").color == Color(1, 0, 0, 1); }, "",
         R"({"type": "SpriteRenderer"})"},
        {R"("Sequence", "children": [{"type": "CannonEnter", "player": "Hero"}, {"type": "CannonExit",
            "player": "Hero", "exitType": "Button", "input": "assets/input/interact"}])",
         [this, HeroBlocked] {
             // Joined by "or", this is false after the reset only if all four are undone: input,
             // loaded cannon, invulnerability and hidden sprite. A single leftover fails the case.
             return HeroBlocked() || Get<ThePlayer::Cannon>("Hero").IsLoaded() ||
                    Get<Health>("Hero").cantTakeDamage() ||
                    !At("Hero").FindBelow<Platform::SpriteRenderer>()->IsEnabled();
         },
         "", R"({"type": "BoxCollider", "size": [3, 3], "isTrigger": true})"},
        {R"("AI.PushBack", "color": "#ff0000", "spriteRenderer": ".", "spriteEngine": ".")",
         [this] {
             // As with the cannon, either sign left over counts as still held, so both the colour
             // and the paused sprites have to be restored.
             return Get<Platform::SpriteRenderer>("AI").color == Color(1, 0, 0, 1) ||
                    Get<CorvaneSprite::SpriteEngineBase>("AI").pause;
         },
         "",
         R"({"type": "SpriteRenderer"}, {"type": "SpriteEngine", "sprites": [{"name": "idle", "frame": "art/enemies:hopper_idle_0"}]},
            {"type": "Health", "recoveryTime": 0, "onValueDecreased": [{"call": "AI.PushBack.ActivatePushBack"}]})",
         "", [] {},
         [this] {
             // Losing a point of health raises onValueDecreased, and that event is what starts the
             // push back.
             Health::IncrementHealth(At("Hero").GetTransform(), At("AI").GetTransform(), -1, {1, 0});
         }},
        // A strike hurts on three frames from the event that sets it off, and no more; hurting shows over two.
        {R"("SkeletalMeleeAttack", "SkeletonAnimation": ".", "boneName": "shoot_bone", "colliderRef": "./Fist",
            "layer": "Enemy")",
         [this] {
             // Asking steps two frames and looks for lost health. No frames run between the event
             // and the first question, which therefore sees frames one and two of the strike. The
             // question after the reset covers the third, in which an uncut strike would still
             // hurt.
             const float before = Get<Health>("AI/Victim").GetValue();
             Step(2);
             return Get<Health>("AI/Victim").GetValue() < before;
         },
         "", R"({"type": "SkeletonAnimation", "data": "assets/skeletons/golem"})",
         R"({"name": "Fist", "components": [{"type": "CircleCollider", "radius": 0.7, "isTrigger": true}]},
            {"name": "Victim", "layer": "Enemy", "position": [-0.5, 0.5], "components": [
                {"type": "BoxCollider", "size": [0.5, 0.5], "isTrigger": true},
                {"type": "Health", "currentValue": 9, "maxValue": 9, "recoveryTime": 0}]})",
         [] {}, [this] { Get<Platform::SkeletonAnimation>("AI").onEvent.Raise("attack"_name); }, 0},
    };
    for (const Hold& hold : cases) {
        // The AI's own members go in front of "root", so a "$type" among them comes first, where
        // Spawn looks for it.
        Spawn("AITree", {fmt::format(R"({}"root": {{"children": [{{"type": {}}}]}})", hold.ai, hold.node),
                         hold.components, ground + ", " + hero, hold.children});
        // The path AI/Axe leads to the axe only while it hangs below the AI. Once thrown it has no
        // parent, so the reference is taken before the first frame.
        if (hold.node.find("Weapon") != std::string::npos) axe = At("AI/Axe");
        hold.setUp();
        Step(3);
        hold.setOff();
        Step(hold.runFrames);
        // Without this, a node that never took hold would pass the check after the reset.
        ASSERT_TRUE(hold.holds()) << hold.node;
        Release(KeyCode::E);
        // Resetting the root stands for whatever cuts a tree off, and the running node has to
        // clean up within this call, as no frame follows before the checks.
        Brain().root->Reset();
        EXPECT_FALSE(hold.holds()) << hold.node;
        // Whatever the case was about, the hero must not be left invisible.
        EXPECT_TRUE(At("Hero").FindBelow<Platform::SpriteRenderer>()->IsEnabled()) << hold.node;
        if (axe) EXPECT_EQ(axe->GetTransform().Parent(), &At("AI").GetTransform());
        // The next cases have no axe, and a reference kept from this one would make them check it
        // again.
        axe = nullptr;
        if (hold.node.starts_with(R"("KillAI")")) EXPECT_TRUE(Get<BoxCollider>("AI").IsEnabled());
        // The hold only asks whether the height is 1, so the exact return to 2 is checked here.
        if (hold.node.starts_with(R"("AI.Dash)") || hold.node.starts_with(R"("DashToWall)"))
            EXPECT_EQ(Get<BoxCollider>("AI").Size().y, 2);
    }
}

TEST_F(HoldingNodeTest, ANodeLiftsOnlyTheBlockThatItsOwnRunSet) {
    // Each waits behind a branch that keeps running, and so never runs itself, or runs and lets the player be.
    const std::string idle = R"({"type": "Selector", "children": [{"type": "Idle"}, {"type": )";
    // The first five never get their turn. The grab does run but finds the hero 1 unit away with a
    // reach of 0.1, and door 3 is not the one the player came through.
    const std::string waiting[] = {
        idle + R"("ControlPlayer", "player": "Hero", "target": )" + Point(9, 0) + "}]}",
        idle + R"("ControlPlayerTransform", "player": "Hero", "position": [[0, 0]]}]})",
        idle + R"("ThrowPlayer", "player": "Hero"}]})",
        idle + R"("StopPlayer", "player": "Hero"}]})",
        idle + R"("PlayerDeath", "player": "Hero"}]})",
        R"({"type": "GrabPlayer", "player": "Hero", "grabRadius": 0.1, "grabTime": 0.05})",
        R"({"type": "SceneDoorEnter", "player": "Hero", "doorIndex": 3})",
    };
    for (const std::string& branch : waiting) {
        SpawnTree(branch, "", ground + ", " + hero);
        Get<Player>("Hero").BlockInput(true);  // As a pause or a dialogue would.
        // Ten frames are about 0.17 seconds, enough for the grab's 0.05 to run out and miss.
        Step(10);
        Brain().root->Reset();
        EXPECT_TRUE(Get<Player>("Hero").inputs.block) << branch;
    }
}

TEST_F(HoldingNodeTest, AnAnimatedExitWritesWhatThePlayerCarriesOnceWhileItWaitsForTheLoad) {
    // The loader has no steps, so it never finishes, and the door asks for the load on every frame.
    SpawnTree(R"({"type": "SceneDoorExit", "player": "Hero", "manageScenes": ".", "sceneName": "Level_1",
                  "area": [9, 9, 0], "playAnimation": true, "signalTime": 0.05})",
              R"({"type": "ManageScenes"})", ground + ", " + hero);
    // The value is added once the scene is loaded, and with its name and save flag set it becomes
    // something the door has to write, in a file called coins.
    auto& coins = At("Hero").Add<WorldFloat>();
    coins.variableName = "coins";
    coins.save = true;
    const std::filesystem::path file = Storage::path() / Storage::CurrentFolder() / "coins";
    Step(10);
    // This shows that the door writes at all. Without it, the count of zero below would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(file));
    int writes = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Removing the file ahead of each frame makes a repeated write visible, as the file can
        // only be back if that frame wrote it.
        std::filesystem::remove(file);
        Step();
        writes += std::filesystem::exists(file);
    }
    EXPECT_EQ(writes, 0);
}

TEST_F(HoldingNodeTest, AScenePlacesThePlayerAtOneDoorOnly) {
    // Door 0 serves a start through no door; it takes the player once, and the door taken does not match again.
    const std::string door =
        R"({"type": "SceneDoorEnter", "player": "Hero", "targetX": 2, "velocity": 20, "doorIndex": 0})";
    SpawnTree(door + ", " + R"({"type": "SceneDoorEnter", "player": "Hero", "targetX": -2, "velocity": 20})", "",
              ground + ", " + hero);
    // At 20 units a second the hero could cover 10 units in these 30 frames, more than enough to
    // be led on to -2 as well. Ending at 2 with its input free shows that the second door left it
    // alone.
    Step(30);
    EXPECT_NEAR(PositionOf("Hero").x, 2, 0.01f);
    EXPECT_FALSE(Get<Player>("Hero").inputs.block);
}

TEST_F(HoldingNodeTest, ControlNodesMoveThePlayerWhereTheyShould) {
    // Walked 3 units at 4 units a second, it arrives in 45 frames, and the node answers in the next.
    SpawnTree(R"({"type": "ControlPlayer", "player": "Hero", "velocity": 4, "target": )" + Point(4, 0) + "}", "",
              ground + ", " + hero);
    EXPECT_EQ(Answers(46), std::string(45, 'R') + "S");
    EXPECT_NEAR(PositionOf("Hero").x, 4, 1e-4f);
    EXPECT_FALSE(Get<Player>("Hero").inputs.block);

    // Grabbed, it is pulled onto the hold point and squeezed at 0.5 a second, past its recovery time.
    SpawnTree(R"({"type": "GrabPlayer", "player": "Hero", "grabTime": 0.25, "holdTime": 1, "damageRate": 0.5,
                  "holdPoint": "./Hand"})",
              "", ground + ", " + hero, R"({"name": "Hand", "position": [0.5, 1.5]})");
    // Twenty frames are 0.33 seconds, past the pull of 0.25 but well within the hold, so the hero
    // has to be exactly on the hand.
    Step(20);
    EXPECT_THAT(PositionOf("Hero"), IsNear(Vector2(0.5f, 1.5f), 1e-4f));
    EXPECT_TRUE(StepUntil([&] { return !Get<Player>("Hero").inputs.block; }, 2));
    // The squeeze lasts through the pull and the hold, 0.25 + 1 = 1.25 seconds, and takes 0.625
    // from the 3 it started with, leaving 2.375. The tolerance allows for about three frames of
    // damage.
    EXPECT_NEAR(Get<WorldFloat>("Hero").GetValue(), 3 - 0.5f * 1.25f, 0.03f);

    // Thrown, it flies off the way the AI faces and is let go half a second after landing.
    SpawnTree(R"({"type": "ThrowPlayer", "player": "Hero", "throwTime": 0.2, "force": [6, 2]})", "",
              ground + ", " + hero);
    // The block is also off before the throw begins, so the distance is needed too. The hero
    // starts at x 1 and passes 2 only by flying.
    EXPECT_TRUE(StepUntil([&] { return !Get<Player>("Hero").inputs.block && PositionOf("Hero").x > 2; }, 3));
    EXPECT_EQ(PositionOf("Hero").y, 0);
}

TEST_F(HoldingNodeTest, ASavePointKeepsTheLastEightSafePlacesOldestFirst) {
    Load(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
            {"name": "Ground", "layer": "World", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [90, 1]}]},
            {"name": "Hero", "template": "templates/hero", "position": [-40, 0], "components": [
                {"type": "AITree", "$type": "NoCollisionChecks", "root": {"children": [
                    {"type": "SavePoint", "player": ".", "RecordDistance": 2, "LayerMaskGround": "World"}]}}]})");
    // The node is found by the name of its type and its list read through reflection, so the test
    // needs no header for it. The first star yields the pointer in the list, the second the
    // component.
    Component& node = **std::ranges::find_if(
        At("Hero").Components(), [](const Component* each) { return each->GetType().ShortName() == "SavePoint"; });
    // Returns a copy, so a list taken earlier does not change as the hero walks on.
    const auto saved = [&] { return node.GetType().FindField("SavePoints")->Get<std::vector<Vector2>>(node); };
    Press(KeyCode::RightArrow);
    StepSeconds(1);
    ASSERT_FALSE(saved().empty());
    EXPECT_NEAR(saved().front().x, -40, 0.2f) << "the first is where it first stood";
    // Five seconds in all have to bring the hero past more than eight places, so that the oldest
    // are dropped. The ground reaches from -45 to 45 and leaves room for the walk from -40.
    StepSeconds(4);
    const std::vector<Vector2> points = saved();
    ASSERT_EQ(points.size(), 8u);
    // Walking right, a later place has the larger x, so a positive gap also proves the order from
    // oldest to newest.
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x - points[i - 1].x, 2);
    // A new place is due once the hero is 2 units past the last one, and the extra 0.2 allows for
    // what it covers in a frame.
    EXPECT_NEAR(points.back().x, PositionOf("Hero").x, 2.2f);
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI
