/*
 * Runs behaviour nodes in small scenes written as JSON and checks what they leave behind:
 * positions, health, signals and log lines. A test spawns an AI with a tree or a state machine,
 * steps frames of a sixtieth of a second, and compares the outcome with numbers worked out from
 * the speeds and sizes in the scene. Many tests share the ground, body and gravity strings below,
 * so a change to these shifts expected values in several places. Shorter checks compare a string
 * with one letter for each frame: F for failure, R for running, S for success.
 */
#include "ai/ai_fixture.h"
#include "ai/blackboard/blackboard.h"
#include "ai/characters/ai_fsm.h"
#include "ai/tree/root.h"
#include "core/events/impact_packet.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/render/sprite_renderer.h"
#include "player/player.h"
#include "presentation/sprites/sprite_engine_base.h"
#include "world/health/health.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {
namespace {

using ActionNodeTest = AITest;

// The box is 1 high with its centre at -0.5, so the floor's surface is y = 0, from x = -20 to 20.
// Heights can then be read straight off Position().y.
const std::string ground =
    R"({"name": "Ground", "layer": "World", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [40, 1]}]})";
// Raised by half its height, the box has its bottom edge at the object's own position: an AI
// standing on the ground is at y = 0.
const std::string body = R"({"type": "BoxCollider", "size": [1, 1.5], "offset": [0, 0.75]})";
/// Falling as fast as rising, so arcs come down where they were aimed.
const std::string regular =
    R"("$type": "Regular", "gravity": {"jumpHeight": 2, "jumpTime": 1, "multiplier": 1}, )";  // 16 units/s².

// The doubled braces are the formatter's escapes for single ones. The result is a complete JSON
// object, ready to follow a "target" key.
std::string Point(float x, float y) { return fmt::format(R"({{"type": "TargetPoint", "point": [{}, {}]}})", x, y); }

// Each row pairs a node with the x at which its arc from 0 should end. For JumpAway, a launch at 8
// against a gravity of 16 lasts 2 * 8 / 16 = 1 s, which at 2 units a second lands at 2. These
// figures hold only for a landing at the height of the take-off.
TEST_F(ActionNodeTest, JumpsComeDownWhereTheyAimed) {
    // The launch frame moves it upwards only, except for Jump, which goes a frame further.
    const std::pair<std::string, float> landings[] = {
        {R"("JumpTo", "height": 2, "target": )" + Point(0, 0), 1},    // At least minDistanceX, to the right.
        {R"("JumpTo", "height": 2, "target": )" + Point(100, 0), 5},  // At most maxDistanceX.
        {R"("JumpTo", "height": 2, "target": )" + Point(-2.5f, 0), -2.5f},
        {R"("JumpToDirection", "distanceXTo": 3, "minHeight": 1, "maxHeight": 2)", 3},
        {R"("AI.Jump", "fullJump": true, "jump": [4, 1])", 4 + 4 / std::sqrt(0.5f) / 60},  // The flight takes 0.71 s.
        {R"("JumpAway", "jumpForce": 8, "velocityX": 2, "target": )" + Point(0, 0), 2},
    };
    for (const auto& [node, x] : landings) {
        // The rows leave the node's object open after its last field. The text added here closes
        // the node, the list of children and the root, in that order.
        Spawn("AITree", {regular + R"("root": {"children": [{"type": )" + node + "}]}", body, ground});
        EXPECT_TRUE(StepUntil([&] { return Brain().root->nodeState == NodeState::Success; }, 3)) << node;
        // The tolerance grows with the distance, as a frame more or less matters more at higher
        // speed: 0.3 for a landing at 5, but 0.1 for one at 1.
        EXPECT_NEAR(Position().x, x, std::abs(x) / 20 + 0.05f) << node;
    }
}

TEST_F(ActionNodeTest, AJumpPointSentByAnEventAllowsALaunchFromTheAir) {
    for (const std::string node : {R"("JumpToDirection")", R"("JumpTo", "target": {"type": "TargetPoint"})"}) {
        // Cuts the type out of its quotes, as the event's call needs the bare name: from "JumpTo",
        // "target"... the second quote is at index 7, so 6 characters are taken from index 1.
        const std::string type = node.substr(1, node.find('"', 1) - 1);
        SpawnTree(R"({"type": )" + node + R"(, "maxDistanceX": 3})", "",
                  fmt::format(R"({{"name": "Call", "components": [{{"type": "WorldFloat", "currentValue": 0,
                      "onValueChanged": [{{"target": "AI", "call": "{}.SetJumpPoint",
                                          "with": {{"origin": [1, 4], "direction": -1}}}}]}}]}})",
                              type));
        // The scene has no ground, so without a jump point neither node may launch.
        EXPECT_EQ(Answers(2), "FF") << type << ": in the air";
        // Goes from 0 to 1, inside the default bounds, so onValueChanged is raised and calls
        // SetJumpPoint with the origin and direction given above.
        Get<WorldFloat>("Call").Increment(1);
        EXPECT_EQ(Answers(2), "RR") << type;
    }
    // Reads the scene of the loop's last round, so JumpTo has to stay last in the list. From the
    // origin (1, 4), 3 units in direction -1 give 1 - 3 = -2, at the same height.
    EXPECT_EQ(Get<Blackboard>("AI").GetTarget(), Vector2(-2, 4)) << "JumpTo aims maxDistanceX along the direction";
}

TEST_F(ActionNodeTest, ASomersaultOfNoFlightTimeLeavesTheSpriteUpright) {
    // No height and no ground: the spin has no duration to divide by.
    Spawn("AITree", {R"("root": {"children": [{"type": "JumpToDirection", "bypass": true, "minHeight": 0,
                     "maxHeight": 0, "targetTr": "./Sprite"}]})",
                     "", "", R"({"name": "Sprite"})"});
    Step(5);
    const Quaternion turn = At("AI/Sprite").GetTransform().Rotation();
    // A division of 0 by 0 would give a rotation that is not a number, and it would stay in the
    // transform from then on.
    EXPECT_TRUE(std::isfinite(turn.x) && std::isfinite(turn.w));
    // A quaternion and its negative describe the same rotation, so a w of 1 and a w of -1 both
    // mean upright.
    EXPECT_NEAR(std::abs(turn.w), 1, 1e-4f);
}

TEST_F(ActionNodeTest, ASlamLeansTowardsItsTargetAndHurtsAround) {
    // Both sides are tried, since a lean worked out with the wrong sign would still pass on one of
    // them.
    for (const float side : {1.f, -1.f}) {
        Spawn("AITree", {regular + fmt::format(R"("root": {{"children": [{{"type": "MultiJumpAndSlam", "canSlam": true,
                "slamDirectionType": "TowardsTarget", "slamSpeed": 20, "slamHoldTime": 0, "peakTime": 0, "slamRadius": 2,
                "slamLayer": "Player", "slamDamage": 1, "jump": [{{"height": 2, "velX": 0}}], "target": {}}}]}})",
                                               Point(5 * side, 4)),
                         body, ground + R"(, {"name": "Victim", "layer": "Player", "position": [0.5, 0],
                   "components": [{"type": "BoxCollider"}, {"type": "Health", "currentValue": 3}]})"});
        EXPECT_TRUE(StepUntil([&] { return Brain().root->nodeState == NodeState::Success; }, 3));
        // The target stands above the peak. Straight down lies at 270 degrees: the slam leans 45 degrees to the
        // target's side, however high that is.
        EXPECT_GT(Position().x * side, 0.5f) << side;
        // One slam takes 1 of the 3 hit points. A slam that hurt again in a later frame would
        // leave fewer than 2.
        EXPECT_EQ(Get<Health>("Victim").GetValue(), 2);
    }
}

// The ledge is 1.5 high with its centre at 0.75, so its top is at y = 1.5, and it spans x = 1 to
// 11. The hops must end by standing on it, not by falling back to the ground at 0.
TEST_F(ActionNodeTest, AirHopsEndOnALedgeAboveThem) {
    Spawn("AITree",
          {regular + R"("root": {"children": [{"type": "AirHopsAndProjectile", "initialJump": 1, "hop": [3, 2]}]})",
           body, ground + R"(, {"name": "Ledge", "layer": "World", "position": [6, 0.75],
                         "components": [{"type": "BoxCollider", "size": [10, 1.5]}]})"});
    EXPECT_TRUE(StepUntil([&] { return Brain().root->nodeState == NodeState::Success; }, 4));
    EXPECT_NEAR(Position().y, 1.5f, 0.05f);
}

TEST_F(ActionNodeTest, AirHopsCountOnlyTheTakeOffAsAJump) {
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "AirHopsAndProjectile", "hops": 3, "initialJump": 1,
                     "hop": [2, 1]}]})",
                     body, ground});
    // The flag is sampled once in each frame and added as 0 or 1. If the later hops raised it too,
    // the sum would pass 1.
    int jumps = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            jumps += Brain().root->hasJumped;
            return Brain().root->nodeState == NodeState::Success;
        },
        6));
    EXPECT_GT(Position().x, 3 * 2) << "three legs of 2, and the way down";
    EXPECT_EQ(jumps, 1);
}

// The ceiling's underside is at 1.25 - 0.5 = 0.75, too low for the body of 1.5 but not for the
// dash height of 0.5. It covers x = 0.6 to 5.8, while the dash itself goes 1 unit at most, 10 *
// 0.1, and so ends beneath it. The AI has to crawl on before it can rise.
TEST_F(ActionNodeTest, ADashUnderALowCeilingCrawlsOutAndStandsUp) {
    Spawn(
        "AITree",
        {regular + R"("root": {"children": [{"type": "AI.Dash", "$type": "SlowDown", "speed": 10, "time": 0.1,
                     "changeHeight": true, "height": 0.5, "target": )" +
             Point(9, 0) + "}]}",
         body + R"(, {"type": "Health"})", ground + R"(, {"name": "Ceiling", "layer": "World", "position": [3.2, 1.25],
                         "components": [{"type": "BoxCollider", "size": [5.2, 1]}]})"});
    EXPECT_TRUE(StepUntil([&] { return Brain().root->nodeState == NodeState::Success; }, 5));
    // The body is 1 wide, so its trailing edge clears the ceiling's end at 5.8 only once the AI is
    // at 6.3.
    EXPECT_GT(Position().x, 6);
    // The height must be the original one again; a collider left at 0.5 would alter later ground
    // and wall tests.
    EXPECT_EQ(Get<BoxCollider>("AI").Size().y, 1.5f);
    // Whatever the dash did to the health on its way, the AI must be open to damage once it is
    // over.
    EXPECT_FALSE(Get<Health>("AI").cantTakeDamage());
}

TEST_F(ActionNodeTest, AKnockBackWithoutAMachineStillPushesAndAFailureKeepsTheFacing) {
    // Its comparison is "greater" unless it says otherwise: 2 hit points left are more than 1.
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "SetDirection", "character": ".", "direction": -1},
                     {"type": "AI.PushBack", "distanceX": 2, "jumpForce": 0, "useSignal": true, "variable": ".",
                      "compareFloat": 1, "signalName": "stillStrong", "failedSignalName": "weak"}]})",
                     body + R"(, {"type": "Health", "currentValue": 3, "recoveryTime": 0,
                                  "onValueDecreased": [{"call": "AI.PushBack.ActivatePushBack"}]})",
                     ground + R"(, {"name": "Foe", "position": [-3, 0]})"});
    // In these frames no hit has come, so the knock-back node fails; the direction set by the node
    // before it has to survive that.
    Step(5);
    EXPECT_EQ(Brain().root->direction, -1);
    // Takes the health from 3 to 2. The drop raises onValueDecreased, which activates the push,
    // and the 2 left are what the node compares with 1.
    Health::IncrementHealth(At("Foe").GetTransform(), At("AI").GetTransform(), -1, {1, 0});
    Step();
    EXPECT_TRUE(Brain().signals.IsSet("stillStrong"_name) && !Brain().signals.IsSet("weak"_name));
    // Twice the 0.5 s over which the speed falls, so the push is over by the time the position is
    // read.
    StepSeconds(1);
    // The speed falls from 2 * distanceX / T to 0 over T = 0.5 s; the push takes the first half of that.
    EXPECT_NEAR(Position().x, 1.5f, 0.1f);
    // The push went to the right while the AI faced left: being moved must not turn it round.
    EXPECT_EQ(Brain().root->direction, -1);
}

TEST_F(ActionNodeTest, AWeaponStuckInAWallIsCaughtWhereTheSlowDownIsDueToBegin) {
    // The wall's face is at x = 12; at a retrieve speed of 8 the catch ray reaches 0.5 × 0.375 × 8 = 1.5 from the
    // middle.
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "ThrowAndRetrieveWeapon", "weapon": "./Axe",
                         "firePoint": "./Hand", "weaponType": "StickToWall", "throwSpeed": 40, "throwTime": 0.05,
                         "waitHoldTime": 0.5, "retrieveSpeed": 8, "holdWeaponTime": 9, "holdWeaponSignal": "hold"}]})",
                     body, ground + R"(, {"name": "Wall", "layer": "World", "position": [12.5, 2],
                                    "components": [{"type": "BoxCollider", "size": [1, 4]}]})",
                     R"({"name": "Axe", "active": false, "components": [{"type": "BoxCollider", "size": [0.2, 0.2]}]},
                        {"name": "Hand", "position": [0.5, 1]})"});
    // Caught at 10.5 to 10.63, it moves on in that frame and the next, when the signal shows, by up to 0.27.
    ASSERT_TRUE(StepUntil([&] { return Brain().signals.IsSet("hold"_name); }, 5));
    // The range follows from the catch: 10.5 at the earliest, and at most 10.63 + 0.27 = 10.9. One
    // frame at speed 8 covers 0.13, so the wide tolerance allows for where a frame happens to
    // fall.
    EXPECT_NEAR(Position().x, 10.7f, 0.2f);
}

TEST_F(ActionNodeTest, AKnockBackThatHasNotPushedLeavesTheSpritesAsOthersSetThem) {
    // Waiting for a hit, the node fails and is reset in every frame.
    SpawnTree(R"({"type": "AI.PushBack", "spriteRenderer": ".", "spriteEngine": "."})",
              R"({"type": "SpriteRenderer"},
                 {"type": "SpriteEngine", "sprites": [{"name": "idle", "frame": "art/enemies:hopper_idle_0"}]})");
    // Lets the node run once before the looks change, so that the frames after it show whether its
    // resets overwrite what others have set.
    Step();
    auto& looks = Get<Platform::SpriteRenderer>("AI");
    auto& sprites = Get<CorvaneSprite::SpriteEngineBase>("AI");
    looks.color = Color(1, 0, 0, 1);  // As a damage flash would.
    sprites.Pause(true);
    // Several frames, as the failing node is reset in each one and a single overwritten value
    // would be enough to fail the test.
    Step(3);
    EXPECT_EQ(looks.color, Color(1, 0, 0, 1));
    EXPECT_TRUE(sprites.pause);
}

TEST_F(ActionNodeTest, FlippedChildrenKeepTheirWidthBeforeTheAIMoves) {
    Spawn("AITree", {R"("root": {"children": [{"type": "FlipChildrenObjects", "flipPositionX": true}]})", "", "",
                     R"({"name": "Arm", "position": [0.5, 0], "scale": [2, 1, 1]})"});
    Step(2);
    const Transform& arm = At("AI/Arm").GetTransform();
    // The AI has not moved, so there is no movement to take a side from. A factor of 0 used for
    // the flip would squash the arm to width 0 and pull it to x = 0.
    EXPECT_EQ(arm.LocalScale().x, 2);
    EXPECT_EQ(arm.LocalPosition().x, 0.5f);
}

TEST_F(ActionNodeTest, ACarryOnAFlatObjectKeepsThePlayerFinite) {
    Spawn("AITree", {R"("root": {"children": [{"type": "ControlPlayerTransform", "player": "Hero", "hold": 9,
                     "position": [[2, 1]]}]})",
                     "", R"({"name": "Hero", "template": "templates/hero", "position": [5, 0]})"});
    // With a width of 0, turning a world position into a local one by division would give
    // infinity. It is set after the spawn, before the first steps of the test.
    At("AI").GetTransform().SetLocalScale({0, 1, 1});
    Step(2);
    // The offset (2, 1) scaled by (0, 1) is (0, 1). The y still shows that the hero was carried,
    // as it began at (5, 0).
    EXPECT_THAT(PositionOf("Hero"), IsNear(Vector2(0, 1), 1e-4f));
}

// The AI starts inside the spring's trigger, which reaches from the ground to y = 0.5 and from x =
// -1 to 1. It comes down into the same trigger, where the landing has to end the node and not
// launch it again.
TEST_F(ActionNodeTest, ATrampolinePushesOnceAndTheLandingEndsIt) {
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "AI.HighJump"}]})", body,
                     ground + R"(, {"name": "Spring", "position": [0, 0.25], "components": [
                         {"type": "Interactables.HighJump", "force": 12, "collider2DRef": ".:BoxCollider"},
                         {"type": "BoxCollider", "size": [2, 0.5], "isTrigger": true}]})"});
    // The peak has to be gathered frame by frame, since the AI is back down when the node
    // succeeds. A second push on the way up would show as a greater height.
    float highest = 0;
    const bool landed = StepUntil(
        [&] {
            highest = std::max(highest, Position().y);
            return Brain().root->nodeState == NodeState::Success;
        },
        4);
    EXPECT_TRUE(landed);
    // 12 units a second up against 16 units a second squared: 4.5 units high.
    EXPECT_NEAR(highest, 4.5f, 0.3f);
}

TEST_F(ActionNodeTest, ACameraDetectorHoldsTheAIUntilTheViewLeavesWhereItBegan) {
    // With the camera over the AI the node keeps running; with the camera 100 units away it
    // succeeds in its first frame.
    for (const auto& [x, answer] : {std::pair{0.f, "RRR"}, {100.f, "S"}}) {
        SpawnTree(
            R"({"type": "Move", "velocity": [3, 0]}, {"type": "CameraDetector", "Collider2D": "."})",
            R"({"type": "BoxCollider"})",
            fmt::format(R"({{"name": "Eye", "position": [{}, 0, -10], "components": [{{"type": "Camera"}}]}})", x));
        // The length of the expected text decides how many frames are run, so a longer answer also
        // makes a longer test.
        EXPECT_EQ(Answers(std::string_view(answer).size()), answer) << x;
        // The Move node before it asks for 3 units a second, so without the hold the AI would have
        // gone 0.05 in each frame.
        EXPECT_EQ(Position().x, 0) << "it stands still while the node runs";
    }
}

TEST_F(ActionNodeTest, ARendererLeavingTheViewFillsTheEffectRecordEvenWithNoEffectsToPlay) {
    SpawnTree(R"({"type": "OnRenderEvent", "renderer": "./Look", "effectName": "puff"})", "", "",
              R"({"name": "Look", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})");
    // Moved off the origin, so that a position never written to the record cannot pass for the
    // right one.
    At("AI").GetTransform().SetPositionXY({3, 2});
    // The record is shared by the whole program. Filling it with other values first proves that
    // the node wrote each field checked below.
    ImpactPacket::impact.Set("other"_name, {9, 9}, {1, 0});
    EXPECT_EQ(Answers(1), "S");
    EXPECT_EQ(ImpactPacket::impact.name, "puff"_name);
    EXPECT_EQ(ImpactPacket::impact.bottomPosition, Vector2(3, 2));
    EXPECT_EQ(ImpactPacket::impact.direction, Vector2::zero);
}

TEST_F(ActionNodeTest, AFloaterSplashesInAndSettlesHalfInTheWater) {
    const std::string pool = R"({"name": "Pool", "position": [-10, 0], "components": [
                                   {"type": "Interactables.Water", "createOnAwake": true, "wave": {"amplitude": 0}}]},
                                {"name": "Splashes", "components": [{"type": "WorldFloat", "maxValue": 99}]})";
    const std::string box = R"({"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5]})";
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "WaterFloat", "water": "Pool"}]})", box, pool});
    // The surface is 5 high and the AI spawns at 0, under it, so it is lifted clear before the
    // node is asked.
    At("AI").GetTransform().SetPositionXY({0, 7});
    Step();  // The box catches up with the move.
    EXPECT_EQ(Answers(1), "F") << "above the water it does not float";

    // A second scene with an entry node beside the floating one. The wave's amplitude of 0 keeps
    // the surface level, so the resting height can be foretold.
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "WaterFloat", "water": "Pool"},
                     {"type": "WaterEnter", "water": "Pool", "onEnter": [{"target": "Splashes", "call": "WorldFloat.Increment", "with": 1}]}]})",
                     box, pool});
    At("AI").GetTransform().SetPositionXY({0, 7});
    // Long enough for the fall from 7 and for the bobbing after it to die down.
    StepSeconds(8);
    // The spring holds the middle of the box on the surface, 5 high, whatever the splashes stir up.
    EXPECT_NEAR(Position().y + 0.5f, 5, 0.15f);
    // A lower bound, not an exact count: while bobbing, the AI may leave the water and enter it
    // again.
    EXPECT_GE(Get<WorldFloat>("Splashes").GetValue(), 1);
}

// The shooter's rate of 3 is the wait in seconds, while the projectile's own rate is 0 and adds
// none. The checks fall at 2.9, 3.1, 5.9 and 6.3 s, just before and after the shots due at about 3
// and 6.
TEST_F(ActionNodeTest, ASkeletalShooterFiresOnceItsRateHasPassedWithATarget) {
    SpawnTree(R"({"type": "TargetSkeletalBone", "SkeletonAnimation": ".", "BoneName": "arm", "projectile": "./Shots",
                  "fireRate": 3, "target": {"type": "TargetTransform", "target": "Mark"}})",
              R"({"type": "SkeletonAnimation", "data": "assets/skeletons/golem"})",
              R"({"name": "Mark", "position": [-4, 1]})", R"({"name": "Shots", "components": [
                  {"type": "ProjectileBullet", "projectileObject": "./Bullet", "fireRate": 0}],
                  "children": [{"name": "Bullet", "template": "templates/weapons/bullet", "components": [
                      {"type": "BulletType.Basic", "speed": 1, "lifeSpan": 9}]}]})");
    // Shots are recognised by the log line that goes with them. Taking the log empties it, so each
    // count covers only the time since the last one.
    const auto shots = [&] {
        return std::ranges::count_if(TakeLog(), [](const std::string& line) { return line.starts_with("Euler Z"); });
    };
    StepSeconds(2.9f);
    EXPECT_EQ(shots(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(shots(), 1);
    StepSeconds(2.8f);
    EXPECT_EQ(shots(), 0) << "the next waits as long again";
    StepSeconds(0.4f);
    EXPECT_EQ(shots(), 1);
}

TEST_F(ActionNodeTest, ASkeletalStrikeWithoutItsBoneFailsAndSaysSoOnce) {
    // A bone the skeleton lacks, and no skeleton to look in.
    for (const char* skeleton : {R"("SkeletonAnimation": ".", )", ""}) {
        // The second round passes an empty text, which leaves the skeleton's field out of the node
        // altogether.
        SpawnTree(
            fmt::format(R"({{"type": "SkeletalMeleeAttack", {}"boneName": "tail", "colliderRef": "."}})", skeleton),
            R"({"type": "SkeletonAnimation", "data": "assets/skeletons/golem"},
                     {"type": "CircleCollider", "isTrigger": true})");
        EXPECT_EQ(Answers(5), "FFFFF") << skeleton;
        // The matcher accepts exactly one line, so five failing frames must share a single
        // message. A warning in each frame would flood the log.
        EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("Bone Is Missing"))) << skeleton;
    }
}

TEST_F(ActionNodeTest, ASkeletalStrikeCutOffAfterItsFirstFrameStillHurtsOnAllThree) {
    SpawnTree(R"({"type": "SkeletalMeleeAttack", "SkeletonAnimation": ".", "boneName": "shoot_bone",
                  "colliderRef": "./Fist", "layer": "Enemy"})",
              R"({"type": "SkeletonAnimation", "data": "assets/skeletons/golem"})", "",
              R"({"name": "Fist", "components": [{"type": "CircleCollider", "radius": 0.7, "isTrigger": true}]},
                 {"name": "Victim", "layer": "Enemy", "position": [-0.5, 0.5], "components": [
                     {"type": "BoxCollider", "size": [0.5, 0.5], "isTrigger": true},
                     {"type": "Health", "currentValue": 9, "maxValue": 9, "recoveryTime": 0}]})");
    // Gives the skeleton and the colliders some frames to settle before the strike.
    Step(3);
    Get<Platform::SkeletonAnimation>("AI").onEvent.Raise("attack"_name);
    // Resets the tree straight after the event, before another frame has run, as a change of
    // behaviour would.
    Brain().root->Reset();
    Step(4);
    // Three hits of 1 take 9 to 6, with a recovery time of 0 so that hits in successive frames all
    // count. The 4 frames stepped leave room for a fourth hit, which would show as 5.
    EXPECT_EQ(Get<Health>("AI/Victim").GetValue(), 6);
}

TEST_F(ActionNodeTest, AZigZagCountsItsBouncesAndAChainSpreadsItsLinks) {
    // The outline runs round the inner room first and then round the outside, so the solid part is
    // a frame 1 thick. The hollow inside reaches from x = -4 to 4 and from y = 0 to 4.
    const std::string box = R"({"name": "Box", "layer": "World", "components": [{"type": "PolygonCollider", "points":
        [[-4, 0], [4, 0], [4, 4], [-4, 4], [-4, -1], [-5, -1], [-5, 5], [5, 5], [5, -1], [-4, -1]]}]})";
    Spawn("AITree", {R"("$type": "Regular", "root": {"children": [{"type": "ZigZagAttack", "attacks": 5, "speed": 12,
                     "angle": 30}]})",
                     R"({"type": "BoxCollider", "size": [0.5, 0.5], "offset": [0, 0.25]})", box});
    // Starts it in the hollow, above the floor, so that its bounces meet the walls from within.
    At("AI").GetTransform().SetPositionXY({0, 1});
    EXPECT_TRUE(StepUntil([&] { return Brain().root->nodeState == NodeState::Success; }, 5));
    // At a speed of 12 a bounce missed by the collision test would carry it into the frame or
    // beyond, so staying inside is part of the result.
    EXPECT_THAT(Position(), testing::Truly([](Vector2 at) { return std::abs(at.x) < 4 && at.y >= 0 && at.y < 4; }));

    SpawnTree(R"({"type": "Chain", "anchor": "Post", "offset": [1, 1], "links": ["./L0", "./L1", "./L2"]})", "",
              R"({"name": "Post", "position": [-3, 2]})", R"({"name": "L0"}, {"name": "L1"}, {"name": "L2"})");
    Step();
    EXPECT_THAT(PositionOf("AI/L0"), IsNear(Vector2(-3, 2), 1e-5f));
    // The chain runs from the post at (-3, 2) to the AI's offset (1, 1), a span of (4, -1). Link i
    // of 3 sits at i / 3 of it, so the last is at two thirds, about (-0.33, 1.33), and not at the
    // end.
    EXPECT_THAT(PositionOf("AI/L2"), IsNear(Vector2(-3, 2) + Vector2(4, -1) * (2.f / 3), 1e-5f));
}

TEST_F(ActionNodeTest, SmallNodesGiveTheirAnswers) {
    const std::string heroOnGround = ground + R"(, {"name": "Hero", "template": "templates/hero"})";
    // Each row holds a node, the other objects in the scene and the answers expected frame by
    // frame. Several rows leave out the player or another reference on purpose: the node must then
    // give an answer and not break. The player's death still runs in the fifth frame, at 0.08 s,
    // though its two times add up to 0.04.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("CollisionStatus")", "", "FF"},  // No player to test.
        {R"("CollisionStatus")", heroOnGround, "SS"},
        {R"("CollisionStatus", "$type": "TouchingWall")", heroOnGround, "FF"},
        {R"("CharacterAnimationSignal", "signalName": "cheer")", "", "F"},
        {R"("CharacterAnimationSignal", "signalName": "cheer")", heroOnGround, "RR"},
        {R"("ApplyCharacterVelocity")", heroOnGround, "RR"},
        {R"("AnimationSignal", "useWorldFloat": true, "logic": "Equal", "compareTo": "OtherVariable", "variable": "Zero")",
         R"({"name": "Zero", "components": [{"type": "WorldFloat", "currentValue": 0}]})", "S"},  // Against 0.
        {R"("AnimationSignal", "useWorldFloat": true)", "", "F"},
        {R"("HasPassengers")", "", "F"},
        {R"("LaunchCharacter")", "", "F"},
        {R"("InputGet", "key": "Space")", "", "F"},
        {R"("PlayerInputAny")", "", "F"},
        {R"("IsQuestActive")", "", "F"},
        {R"("WallHold")", "", "S"},  // No wall to hold.
        {R"("StopPlayer")", "", "S"},
        {R"("DamageEffect")", "", "RR"},  // Waits to be set off.
        {R"("PlayerDeathNoReset", "player": "Hero", "time": 0.02, "transitionTime": 0.02)", heroOnGround, "RRRRR"},
        {R"("Idle")", "", "RRR"},
        {R"("NullifyGravity")", "", "RR"},
        {R"("PauseCollisions", "enable": true)", "", "S"},
    };
    for (const auto& [node, objects, answers] : cases) {
        SpawnTree(R"({"type": )" + node + "}", "", objects);
        // The size of the objects' text tells apart rows that share a node, such as
        // CollisionStatus with and without the hero.
        EXPECT_EQ(Answers(answers.size()), answers) << node << " " << objects.size();
    }
}

TEST_F(ActionNodeTest, AButtonTestLeftAtItsDefaultAnswersWhileTheButtonIsHeld) {
    SpawnTree(R"({"type": "InputButtonSOGet", "inputButtonSO": "assets/input/interact"})");
    Press(KeyCode::E);
    // Three frames, as an answer to the press alone would succeed in the first and fail in the
    // other two.
    EXPECT_EQ(Answers(3), "SSS");
    Release(KeyCode::E);
    EXPECT_EQ(Answers(1), "F");
}

TEST_F(ActionNodeTest, AKnockBackLeavesAStateThatMayBeLeftOnly) {
    // The always-on state runs last in each frame and may always be left: the current state is the one that counts.
    for (const bool cantInterrupt : {true, false}) {
        Spawn("AIFSM", {regular + fmt::format(R"("root": {{}}, "state": [
                         {{"stateName": "Guard", "cantInterrupt": {}, "action": [{{"node": {{"type": "Idle"}}}}]}},
                         {{"stateName": "Hurt", "action": [{{"node": {{"type": "AI.PushBack", "id": "push", "stateName": "Hurt"}},
                             "onSuccess": "Guard", "goToSuccess": true}}]}}],
                         "alwaysState": [{{"stateName": "Watch", "cantInterrupt": {}, "action": [{{"node": {{"type": "Idle"}}}}]}}])",
                                              cantInterrupt, !cantInterrupt),
                        body + R"(, {"type": "Health", "currentValue": 3, "recoveryTime": 0,
                                     "onValueDecreased": [{"target": "#push", "call": "ActivatePushBack"}]})",
                        ground + R"(, {"name": "Foe", "position": [-3, 0]})"});
        // Lets the machine enter Guard, its first state, before the hit arrives.
        Step(2);
        Health::IncrementHealth(At("Foe").GetTransform(), At("AI").GetTransform(), -1, {1, 0});
        // One frame only: a finished push succeeds, and its state then goes back to Guard, which
        // would hide the change.
        Step();
        // Watch carries the opposite flag in each round, so a machine that asked the wrong state
        // would give the two answers exchanged.
        EXPECT_EQ(Get<AIFSM>("AI").CurrentStateName().Text(), cantInterrupt ? "Guard" : "Hurt") << cantInterrupt;
    }
}

TEST_F(ActionNodeTest, ASelectiveKnockBackActsOnlyWhileTheRootAllowsIt) {
    // A level may start the root allowing it; a knock-back that it lets through clears that again.
    for (const bool allowed : {true, false}) {
        // Unlike the test above, neither state forbids leaving. Both the node and the root carry
        // selectInterrupt here, and the root's value alone differs between the rounds.
        Spawn("AIFSM", {regular + fmt::format(R"("root": {{"selectInterrupt": {}}}, "state": [
                         {{"stateName": "Guard", "action": [{{"node": {{"type": "Idle"}}}}]}},
                         {{"stateName": "Hurt", "action": [{{"node": {{"type": "AI.PushBack", "id": "push",
                             "stateName": "Hurt", "selectInterrupt": true}}}}]}}])",
                                              allowed),
                        body + R"(, {"type": "Health", "currentValue": 3, "recoveryTime": 0,
                                     "onValueDecreased": [{"target": "#push", "call": "ActivatePushBack"}]})",
                        ground + R"(, {"name": "Foe", "position": [-3, 0]})"});
        Step(2);
        Health::IncrementHealth(At("Foe").GetTransform(), At("AI").GetTransform(), -1, {1, 0});
        Step();
        // The knock-back has no success target here, so Hurt is not left for Guard by the push
        // itself.
        EXPECT_EQ(Get<AIFSM>("AI").CurrentStateName().Text(), allowed ? "Hurt" : "Guard") << allowed;
        // Clear in both rounds: used up by the knock-back in the first, never set in the second.
        EXPECT_FALSE(Brain().root->selectInterrupt);
    }
}

// The sum 1 + 2 + ... + 60 is 1830, so the fall is about 1.02 units. The tree's ordinary gravity
// of 16 would add 8 units in that second, so the expected value also shows that it is not applied.
// There is no ground to cut the fall short.
TEST_F(ActionNodeTest, AGravityOfItsOwnGrowsEveryFrame) {
    // Falling at 2 * n * dt in the n-th frame: after 60 frames, 2 * 1830 / 60² units.
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "ApplyGravity", "direction": [0, -1], "force": 2}]})",
                     body, ""});
    At("AI").GetTransform().SetPositionXY({0, 5});
    Step(60);
    EXPECT_NEAR(Position().y, 5 - 2 * 1830.f / 3600, 1e-3f);
}

TEST_F(ActionNodeTest, AFidgetWaitsForItsAnimationAndPlaysItsLoops) {
    SpawnTree(
        R"({"type": "RandomAnimation", "targetAnimation": "idle", "randomAnimation": "yawn",
                  "signalAnimation": "yawning", "time": 0.5, "loop": 2})",
        R"({"type": "SpriteRenderer"}, {"type": "SpriteEngine", "tree": {"branch": {"yawning": "yawn", "alwaysTrue": "idle"}},
                  "sprites": [{"name": "idle", "frame": "art/enemies:hopper_idle_0..1", "rate": 0.1},
                              {"name": "yawn", "frame": "art/enemies:hopper_move_0..1", "rate": 0.1}]})");
    const auto playing = [&] { return Get<CorvaneSprite::SpriteEngineBase>("AI").currentAnimation; };
    // Short of the 0.5 s wait, so idle must still be playing. The 0.3 s allowed next reach to 0.7
    // s and cover the moment when the wait ends.
    StepSeconds(0.4f);
    EXPECT_EQ(playing(), "idle"_name);
    EXPECT_TRUE(StepUntil([&] { return playing() == "yawn"_name; }, 0.3f));
    float yawned = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            // Adds up the frames from the change to yawn until the node succeeds, which is the
            // time the fidget was on show.
            yawned += Time::Delta();
            return Brain().root->nodeState == NodeState::Success;
        },
        1));
    // Two loops of two frames a tenth of a second each.
    EXPECT_NEAR(yawned, 0.4f, 0.1f);
}

TEST_F(ActionNodeTest, PlacingNodesPutTheAIWhereTheyShould) {
    // Back to where it began, with its collider on again.
    SpawnTree(R"({"type": "SpawnPoint"})", R"({"type": "BoxCollider", "enabled": false})");
    // Moves it away first; otherwise a node that did nothing would pass the test of the position.
    At("AI").GetTransform().SetPositionXY({4, 4});
    Step();
    EXPECT_EQ(Position(), Vector2::zero);
    EXPECT_TRUE(Get<BoxCollider>("AI").IsEnabled());

    // Walked to a wall, it climbs it at its climbing speed.
    Spawn("AITree", {regular + R"("root": {"children": [{"type": "WallClimb", "walkSpeed": 6, "climbSpeed": 3,
                     "climbTime": 9}]})",
                     body, ground + R"(, {"name": "Wall", "layer": "World", "position": [2, 4],
                         "components": [{"type": "BoxCollider", "size": [1, 8]}]})"});
    // The wall's face is at x = 1.5 and the body reaches 0.5 ahead, so at a speed of 6 the AI
    // arrives after about a sixth of a second. Measuring starts only once it is off the ground,
    // which keeps the walk out of the climbing speed.
    ASSERT_TRUE(StepUntil([&] { return Position().y > 0.1f; }, 1));
    const float from = Position().y;
    StepSeconds(1);
    // One second at a climbing speed of 3. The wall is 8 high and the climbing time is 9, so
    // neither ends the climb early.
    EXPECT_NEAR(Position().y - from, 3, 0.1f);

    // Out of the gameplay camera's view it passes through the world; in view it collides again.
    Spawn("AITree",
          {R"("root": {"children": [{"type": "Oclussion", "AIFSM": "."}]})",
           R"({"type": "BoxCollider"}, {"type": "AIFSM", "$type": "NoCollisionChecks", "enabled": false})",
           R"({"name": "Eye", "position": [100, 0, -10], "components": [{"type": "Camera", "orthographic": false},
                         {"type": "CameraGameplayBounds", "sizeMul": 1}]})"});
    Step(2);
    EXPECT_TRUE(Brain().root->pauseCollision);
    // Only the camera moves, so the change in collisions can come from nothing but the view.
    At("Eye").GetTransform().SetPosition({0, 0, -10});
    Step(2);
    EXPECT_FALSE(Brain().root->pauseCollision);
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI
