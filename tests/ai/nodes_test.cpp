/*
 * Runs small behaviour trees, written as JSON text, and compares what they do with worked-out
 * results. A test spawns one tree with its extra components and scene objects, steps frames, then
 * checks the answer letters (R while running, S for success, F for failure, one a frame), the AI's
 * position, or the values left on components. Tests that loop over cases spawn again for each
 * case, because object names such as "AI" and "Wall" are reused. Time comes from the fixture's
 * frame length, so many expected numbers hold only at that length.
 */
#include <set>

#include "ai/ai_fixture.h"
#include "ai/blackboard/bezier_path.h"
#include "ai/blackboard/list_variables.h"
#include "ai/blackboard/target_lists.h"
#include "ai/blackboard/targets.h"
#include "ai/blackboard/variables.h"
#include "combat/effects/reactions.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_path.h"
#include "world/variables/transform_tracker.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {
namespace {

using namespace BlackboardData;
using AINodeTest = AITest;

// The box is centred half a unit down and is one unit high, so its top lies at y = 0 and it
// reaches from x = -10 to 10.
const std::string ground =
    R"({"name": "Ground", "layer": "World", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [20, 1]}]})";
// The half-unit offset puts the bottom of a box of the default one-unit size at the object's own
// position, so an AI standing on the ground has y = 0.
const std::string body = R"({"type": "BoxCollider", "offset": [0, 0.5]})";

// Doubled braces come out of fmt as single ones. The result is a whole JSON object, ready to stand
// as the value of a field.
std::string Point(float x, float y) { return fmt::format(R"({{"type": "TargetPoint", "point": [{}, {}]}})", x, y); }

// The leaf nodes are run one at a time beside a wall at x = 3, whose near face is at 2.5. The
// length of the expected string also sets how many frames a case runs.
TEST_F(AINodeTest, LeavesAnswer) {
    // A sixteenth has an exact binary form, so the Clock's wait of 0.125 is exactly two frames and
    // gives R, S, R, S with no rounding to shift it.
    frameTime = 1.f / 16;
    // Like the other node texts here, this leaves out the outer braces and the "type" key, which
    // the loop below puts around it.
    const auto logic = [](float value, std::string_view test, float other = 0) {
        return fmt::format(R"("VariableLogic", "variable": {{"type": "FloatVariable", "value": {}}}, "logic": "{}",
            "compareTo": "OtherVariable", "compareVariable": {{"type": "FloatVariable", "value": {}}})",
                           value, test, other);
    };
    // {0} is used twice to open the view equally to both sides, so halfAngle 45 gives limits of 45
    // and -45 degrees.
    const auto view = [](float x, float y, float halfAngle = 45) {
        return fmt::format(R"("FieldOfView", "yOffset": 0, "positiveAngle": {0}, "negativeAngle": -{0}, "target": {1})",
                           halfAngle, Point(x, y));
    };
    // The leading comma lets this be appended to the fields of a query node. From this origin the
    // wall's face is 2.5 away, so a ray of 2.6 hits it and one of 2.4 does not.
    const std::string here = R"(, "layer": "World", "origin": )" + Point(0, 0);
    // This origin is the centre of the wall. A ray that starts inside the collider does not report
    // it, while a point overlap does.
    const std::string inWall = R"(, "layer": "World", "origin": )" + Point(3, 0);

    // Many cases sit next to a limit. A target at (2, 1.9) is at 43.5 degrees and seen, but (2,
    // 2), at exactly 45, is not; FindTarget likewise fails at a distance equal to its radius. The
    // overlap box is turned by 90 degrees, so its 5.2 side lies along x and reaches 2.6, just past
    // the face at 2.5.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Repeat", "repeat": 3)", "RRSR"},
        {R"("SkipAFrame")", "RSRS"},
        {R"("Clock", "wait": 0.125)", "RSRS"},
        {R"("Probability", "probability": 1)", "SSS"},
        {R"("Slide", "time": 0)", "F"},
        {logic(2, "Greater", 1), "S"},
        {logic(1, "Greater", 1), "F"},
        {logic(1, "LessOrEqualTo", 1), "S"},
        {logic(-4, "IsEven"), "S"},
        {logic(2.5f, "IsOdd"), "S"},
        {logic(1, "Null"), "S"},
        {R"("ListLogic", "list": {"type": "TransformListVariable", "value": [null]})", "S"},
        {R"("Positional", "target": )" + Point(0, 1), "F"},
        {R"("Positional", "$type": "ToTheBottom", "target": )" + Point(0, 1), "S"},
        {R"("DistanceCheck", "$type": "LessThan", "transformA": ".", "transformB": "Wall", "distance": 3.1)", "S"},
        {view(2, 1.9f), "S"},
        {view(2, 2), "F"},
        {view(5.1f, 0), "F"},
        {view(0, 0), "S"},
        {view(1, 3, 80), "S"},
        {view(-2, 0, 80), "F"},
        {view(1, 3, 90), "S"},
        {R"("FindTarget", "radius": 2, "target": )" + Point(2, 0), "F"},
        {R"("FindTarget", "findType": "Distance", "distance": [4, 0], "target": )" + Point(-2, 50), "S"},
        {R"("FindTarget", "radius": 1, "mirror": true, "offset": [-3, 0], "target": )" + Point(3, 0), "S"},
        {R"("FindWorldFloat", "layerMask": "World", "radius": 3, "logic": "Equal", "compareFloat": 7)", "S"},
        {R"("FindCollider", "colliderLayer": "World")", "RRR"},
        {R"("RayCast", "directionType": "CharacterDirection", "length": 2.6)" + here, "S"},
        {R"("RayCast", "direction": [1, 0], "length": 2.4)" + here, "F"},
        {R"("RayCast", "direction": [1, 0])" + inWall, "F"},
        {R"("CircleCast", "direction": [1, 0], "length": 1.6, "searchFor": "AllHit")" + here, "S"},
        {R"("LineCast", "target": )" + Point(5, 0) + here, "S"},
        {R"("OverlapBox", "size": [1, 5.2], "angle": 90)" + here, "S"},
        {R"("OverlapPoint")" + here, "F"},
        {R"("OverlapPoint")" + inWall, "S"},
        {R"("CameraShake")", "F"},
        {R"("AddItem", "inventorySO": {"type": "InventorySO"})", "F"},
    };
    for (const auto& [node, answers] : cases) {
        // The wall also carries the value 7 that the FindWorldFloat case looks for, and it is the
        // object that DistanceCheck measures to, 3 away against a limit of 3.1.
        SpawnTree(R"({"type": )" + node + "}", "", R"({"name": "Wall", "layer": "World", "position": [3, 0],
            "components": [{"type": "BoxCollider"}, {"type": "WorldFloat", "currentValue": 7}]})");
        EXPECT_EQ(Answers(answers.size()), answers) << node;
    }
}

// Two rules of the search are pinned down: distance is measured with depth included, and no more
// than twenty-five colliders are considered.
TEST_F(AINodeTest, AWorldFloatIsTakenFromTheNearestOfTheFirstTwentyFiveColliders) {
    const std::string test =
        R"({"type": "FindWorldFloat", "layerMask": "World", "radius": 3, "logic": "Equal", "compareFloat": 7})";
    // The nearer in the plane lies far off in depth.
    SpawnTree(test, "", R"({"name": "Deep", "layer": "World", "position": [1, 0, 5],
            "components": [{"type": "BoxCollider"}, {"type": "WorldFloat", "currentValue": 7}]},
        {"name": "Near", "layer": "World", "position": [2, 0, 0],
            "components": [{"type": "BoxCollider"}, {"type": "WorldFloat", "currentValue": 3}]})");
    // Deep is about 5.1 away once its depth of 5 counts, so Near at 2 wins. Near holds 3, not the
    // 7 asked for, and the node fails.
    EXPECT_EQ(Answers(1), "F");

    // With 24 stones the crate is the twenty-fifth collider and is found. With 25 the stones take
    // all the places, and the crate is missed although it is nearer than they are.
    for (const int stones : {24, 25}) {
        std::string objects;
        // The stones have a collider but no WorldFloat, so they use up places in the search
        // without offering a value. Each text ends in a comma because the crate follows in the
        // same list.
        for (int i = 0; i < stones; ++i) {
            objects += fmt::format(R"({{"name": "Stone{}", "layer": "World", "position": [2.5, 0],
                "components": [{{"type": "BoxCollider"}}]}}, )",
                                   i);
        }
        objects += R"({"name": "Crate", "layer": "World", "position": [1, 0],
            "components": [{"type": "BoxCollider"}, {"type": "WorldFloat", "currentValue": 7}]})";
        SpawnTree(test, "", objects);
        EXPECT_EQ(Answers(1), stones < 25 ? "S" : "F") << stones;
    }
}

// Node types come from the type registry, so a newly registered node is covered without being
// listed here. Such a node has to run with every field at its default, keep quiet in the log and
// leave the position finite.
TEST_F(AINodeTest, EveryNodeSurvivesHavingNothingSet) {
    for (const Platform::TypeInfo* type : Platform::TypeInfo::All()) {
        // Types that cannot be created have no instance to run, and those whose short name starts
        // with "Scripted" are left out as well.
        if (!type->IsA(Node::StaticType()) || !type->CanCreate() || type->ShortName().starts_with("Scripted")) continue;
        SpawnTree(fmt::format(R"({{"type": "{}"}})", type->name));
        Step(3);
        // These two tell the designer once what they lack.
        const bool warns = type->ShortName() == "CameraDetector" || type->ShortName() == "OnRenderEvent";
        // The log is read after three frames, so a size of one also shows that the warning is not
        // repeated each frame.
        EXPECT_THAT(TakeLog(), testing::SizeIs(warns ? 1 : 0)) << type->name;
        EXPECT_TRUE(Position().IsFinite()) << type->name;
    }
}

TEST_F(AINodeTest, MovementNodesEndUpWhereTheyShould) {
    const std::pair<std::string, Vector2> afterOneSecond[] = {
        {R"({"type": "Move", "velocity": [-2, 1], "flipVelX": true})", {2, 1}},
        {R"({"type": "FollowTarget", "speed": 2.5, "target": )" + Point(3, 4) + "}", {1.5f, 2}},
        {R"({"type": "FollowTarget", "axis": "Y", "target": )" + Point(3, 4) + "}", {0, 4}},
        {R"({"type": "FollowTarget", "axis": "X", "speed": 2, "pauseOnChange": true, "pauseTimer": 0.5, "target": )" +
             Point(-3, 4) + "}",
         {-1, 0}},
        {R"({"type": "FloatingFollowTarget", "speed": 30, "wobbleHeight": 0, "offset": [1, 1], "target": )" +
             Point(3, 4) + "}",
         {4, 5}},
        {R"({"type": "Slide", "speed": 2, "time": 1.01})", {0.5f, 0}},
        {R"({"type": "Move", "velocity": [9, -9]}, {"type": "Clamp", "clampX": true, "clampY": true, "distanceX": 1, "distanceY": 2,
            "bounds": {"position": [-9, -9], "size": [1, 1]}})",
         {1, -2}},
        {R"({"type": "Move", "velocity": [9, -9]}, {"type": "FreezeAtPosition"})", {0, 0}},
        {R"({"type": "RotatePosition", "center": [1, 1], "radius": 2, "speed": 90})", {1, 3}},
        {R"({"type": "RotateAround", "speed": 180, "target": )" + Point(1, 0) + "}", {2, 0}},
        {R"({"type": "Wiggle", "tween": {"target": [4, 2], "time": 2, "tween": "Linear"}})", {2, 1}},
        {R"({"type": "LetsWiggle", "wiggle": {"tween": {"children": [{"target": [4, 2], "time": 2, "tween": "Linear"}]}}})",
         {2, 1}},
        {R"({"type": "SetTransform", "targetTransform": {"type": "TargetAI"}, "value": [4, 2], "lerp": true, "time": 2})",
         {2, 1}},
    };
    // A case may hold two nodes separated by a comma. They become sibling branches, which is how
    // Clamp and FreezeAtPosition get to act on the movement of the Move node before them.
    for (const auto& [branches, end] : afterOneSecond) {
        SpawnTree(branches);
        Step(60);
        EXPECT_THAT(Position(), IsNear(end, 0.05f)) << branches;
    }
}

// A radius below zero cannot describe a circle, so the node replaces it with 1, and the member
// itself shows the new value after one frame.
TEST_F(AINodeTest, ACirclingNodeWithoutARadiusKeepsOneOfOne) {
    SpawnTree(R"({"type": "RotatePosition", "center": [1, 1], "radius": -2})");
    Step();
    EXPECT_EQ(Platform::ReadMember("AI:RotatePosition.radius")->Number(), 1);
}

// The turret may turn between 0 and 90 degrees. A target outside that range leaves it at a limit:
// (1, -1) lies at -45 and gives 0, while (-3, -1) lies at about 198 and gives 90.
TEST_F(AINodeTest, ALookingTurretStaysOnItsSideOfTheForbiddenArc) {
    SpawnTree(R"({"type": "RotateLookAt", "range": true, "speed": 3, "upperLimit": 90, "lookAt": )" + Point(1, 1) +
              "}");
    // The order of the targets matters, since each turn starts from the angle the last one ended
    // at. The final target comes after 89 degrees, so the turret stops at 90 and does not cross
    // the forbidden arc to 0.
    for (const auto& [target, angle] : {std::pair{Vector2(1, 1), 45}, {{1, -1}, 0}, {{0.1f, 9}, 89}, {{-3, -1}, 90}}) {
        Get<Blackboard>("AI").Set(target);
        StepSeconds(1);
        EXPECT_NEAR(At("AI").GetTransform().Euler().z, angle, 0.5f);
    }
}

// Without a range the turret still reaches the new direction of 90 degrees, but previousAngle
// stays at the 45 of the first target. Code that reads previousAngle can't take it for the current
// angle.
TEST_F(AINodeTest, ASnappingTurretKeepsTheAngleItLastTurnedSmoothlyTo) {
    SpawnTree(R"({"type": "RotateLookAt", "lookAt": )" + Point(1, 1) + "}");
    Step();
    Get<Blackboard>("AI").Set(Vector2(0, 1));
    StepSeconds(1);
    EXPECT_NEAR(At("AI").GetTransform().Euler().z, 90, 0.5f);
    EXPECT_NEAR(Platform::ReadMember("AI:RotateLookAt.previousAngle")->Number(), 45, 1e-3f);
}

// The thief is inside the territory at x = 5 and x = 1 and outside it at x = 7. The guard's own
// post at x = -1 is where it has to end.
TEST_F(AINodeTest, AGuardChasesInsideItsTerritoryAndWalksBack) {
    Spawn(
        "AITree",
        {R"("$type": "Regular", "root": {"children": [{"type": "GuardTerritory", "target": "Thief", "findDistance": 1,
        "guardPoint": {"type": "TargetPoint", "point": [-1, 0]}, "territory": {"type": "Territory", "bounds": {"size": [6, 2]}},
        "onExit": [{"target": "Thief", "call": "WorldFloat.SetFalse"}]}]})",
         body,
         ground +
             R"(, {"name": "Thief", "position": [5, 0], "components": [{"type": "TargetAI"}, {"type": "WorldFloat"}]})"});
    // With a findDistance of 1 the guard stops one unit short of the thief at 5, hence x = 4, and
    // eighty frames are enough for it to get there and report success.
    EXPECT_TRUE(Answers(80).ends_with("S"));
    EXPECT_NEAR(Position().x, 4, 0.1f);
    At("Thief").GetTransform().SetPositionXY({1, 0});
    // This one frame lets the guard see the thief back inside at a distance, so that the jump to 7
    // is a real exit during a chase.
    Step();
    At("Thief").GetTransform().SetPositionXY({7, 0});
    StepSeconds(2);
    EXPECT_NEAR(Position().x, -1, 1e-4f);
    // The onExit event calls SetFalse on the thief, which shows that events can reach an object
    // other than the AI.
    EXPECT_FALSE(Get<WorldFloat>("Thief").IsTrue());
}

// The outline has a wall at x = -3, a hill between 1 and 9, and a drop of half a unit at x = 12.
// The slopes must be walked over, while the wall and the drop must each turn the walker round.
TEST_F(AINodeTest, AWalkerCrossesHillsButTurnsAtAStepAndAWall) {
    Spawn("AITree", {R"("$type": "Regular", "world": {"climbSlopes": true},
                        "root": {"children": [{"type": "IndefiniteWalk", "speed": 4, "detectAirGap": true}]})",
                     body, R"({"layer": "World", "components": [{"type": "PolygonCollider", "points":
        [[-4, 3], [-3, 3], [-3, 0], [1, 0], [4, 1.5], [6, 1.5], [9, 0], [12, 0], [12, -0.5], [15, -0.5], [15, -2], [-4, -2]]}]})"});
    float left = 0, right = 0;
    // At speed 4, a thousand frames cover about 66 units, enough for the walker to reach both ends
    // more than once.
    for (int frame = 0; frame < 1000; ++frame) {
        Step();
        left = std::min(left, Position().x);
        right = std::max(right, Position().x);
    }
    // The body is half a unit wide on each side, so it meets the wall at -3 + 0.5 = -2.5 and turns
    // at the drop at 12 - 0.5 = 11.5.
    EXPECT_NEAR(left, -2.5f, 0.01f);
    EXPECT_NEAR(right, 11.5f, 0.1f);
}

// The events of the clock add 1 to a WorldFloat on the AI, so its value is a count of how often
// they fired.
TEST_F(AINodeTest, AClockBeginsOncePerWaitEvenInAPauseAndCanCarryOn) {
    const std::string count = R"({"type": "WorldFloat", "currentValue": 0})";
    SpawnTree(R"({"type": "Clock", "onBeginClock": [{"call": "WorldFloat.Increment", "with": 1}]})", count);
    // With time stopped the clock can't finish, so all five frames belong to the same wait and the
    // begin event fires once.
    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(Get<WorldFloat>("AI").GetValue(), 1);

    // The time scale is put back before the second tree, which needs time to pass.
    Time::SetScale(1);
    // The parent fails on every frame, yet dontReset lets the clock keep its elapsed time. A wait
    // of 0.49 s ends on the thirtieth frame, so sixty frames hold two finishes.
    SpawnTree(R"({"type": "AlwaysFail", "children": [{"type": "Clock", "dontReset": true, "wait": 0.49,
                  "onFinishClock": [{"call": "WorldFloat.Increment", "with": 1}]}]})",
              count);
    Step(60);
    EXPECT_EQ(Get<WorldFloat>("AI").GetValue(), 2);
}

// Both watchers answer success only on the frame of the change and keep running otherwise, so the
// position of the S in the string matters.
TEST_F(AINodeTest, WatchersWaitForTheChangeTheyWant) {
    SpawnTree(R"({"type": "MonitorVariable", "returnSuccess": "OnIncrease", "variable": {"type": "FloatVariable"}})");
    std::string answers;
    // The first 5 only sets the value to compare with. The last 4 succeeds because it is above the
    // 3 just before it, even though it is below the earlier 5.
    for (const float value : {5, 5, 3, 4}) {
        Get<Blackboard>("AI").Set(value);
        answers += Answers(1);
    }
    EXPECT_EQ(answers, "RRRS");

    SpawnTree(R"({"type": "FindTerritory", "target": ".:TargetPoint", "territory": {"type": "Territory"}})",
              Point(0, 0));
    answers.clear();
    // The point starts outside, enters at 1, stays in at 2 and leaves at -1. Leaving gives the S;
    // entering does not, and neither does staying outside afterwards.
    for (const float x : {-1, 1, 2, -1, -1}) {
        Get<TargetPoint>("AI").point = {x, 1};
        answers += Answers(1);
    }
    EXPECT_EQ(answers, "RRRSR");
}

// The Health component is read through WorldFloat and starts at 10. A rate of 120 a second adds 2
// in one frame, giving 12, and a Divide without a divisor leaves the 10 alone.
TEST_F(AINodeTest, SettersChangeNumbers) {
    const std::pair<std::string, float> fromTen[] = {
        {R"("WorldFloatOperation", "worldFloat": ".", "operation": "Subtract", "valueType": "FloatValue", "floatValue": 4)",
         6},
        {R"("WorldFloatOperation", "worldFloat": ".", "operation": "Multiply", "worldFloatValue": ".")", 100},
        {R"("WorldFloatOperation", "worldFloat": ".", "operation": "Divide")", 10},
        {R"("IncDecWorldFloat", "worldFloat": ".", "$type": "Decrease", "by": 3)", 7},
        {R"("SetWorldFloatAtRate", "worldFloat": ".", "rate": 120)", 12},
        {R"("SetHealth", "value": 2)", 2},
    };
    for (const auto& [node, value] : fromTen) {
        SpawnTree(R"({"type": )" + node + "}", R"({"type": "Health"})");
        Step();
        EXPECT_FLOAT_EQ(Get<WorldFloat>("AI").GetValue(), value) << node;
    }

    SpawnTree(
        R"({"type": "SetValue", "data": {"type": "IntVariable", "id": "n"}, "floatVal": -2.9}, {"type": "IncDecFloat", "data": "#n"},
                 {"type": "SetValueFromBlackboard", "data": {"type": "FloatVariable"}, "from": "#n"})");
    Step();
    // Storing -2.9 in an integer cuts it to -2, and the increment makes it -1. Rounding to -3
    // would have ended at -2.
    EXPECT_EQ(Get<FloatVariable>("AI").value, -1);
}

// Each step uses what the one before it left behind: the overlap's hits, then the nearest of them
// as a variable, then a list entry, then a position. The whole sequence has to pass within one
// frame.
TEST_F(AINodeTest, WhatAQueryFindsPassesThroughVariablesAndLists) {
    const auto crate = [](std::string_view name, float x) {
        return fmt::format(
            R"({{"name": "{}", "layer": "Items", "position": [{}, 0], "components": [{{"type": "BoxCollider"}}]}})",
            name, x);
    };
    // Adding and removing must name the same list and the same item type, so both nodes share this
    // text.
    const std::string entry = R"("list": "#list", "newItemType": "SceneObject")";
    SpawnTree(R"({"type": "Sequence", "children": [
        {"type": "OverlapCircle", "layer": "Items", "origin": {"type": "TargetAI"}, "radius": 9, "searchFor": "AllHit"},
        {"type": "Nearest2DResults", "setTarget": {"type": "SceneObjectVariable", "id": "found"}, "setTargetAs": "SceneObject"},
        {"type": "AddToList", "newItem": "#found", )" +
                  entry + R"(},
        {"type": "GetNearestTarget", "list": "#list", "setTarget": {"type": "Vector2Variable"}, "setTargetAs": "Vector2"},
        {"type": "RemoveFromList", "removeItem": "#found", )" +
                  entry + R"(},
        {"type": "ListLogic", "list": "#list", "logic": "IsFalse"}]})",
              R"({"type": "SceneObjectListVariable", "id": "list"})", crate("Far", 5) + "," + crate("Near", -3));
    EXPECT_EQ(Answers(1), "S");
    // Near is 3 away and Far is 5 away, so Near's position is stored. It stays in the Vector2
    // variable after the object is removed from the list.
    EXPECT_EQ(Get<Vector2Variable>("AI").value, Vector2(-3, 0));
}

// A target that finds no character must not be remembered as settled. While the prey is inactive
// the AI keeps facing right (1); once the prey is active at x = -5, the same node has to find it
// and turn left (-1).
TEST_F(AINodeTest, ATargetThatHadNothingToOfferIsAskedAgain) {
    for (const char* node :
         {R"("FollowTargetX", "radius": 0)", R"("FloatingFollowTarget")", R"("FaceTarget", "$type": "FlipByAngle")"}) {
        SpawnTree(
            fmt::format(
                R"({{"type": {}, "target": {{"type": "TargetCharacter", "layer": ["Default", "Enemy"], "ignoreInactive": true}}}})",
                node),
            "", R"({"name": "Prey", "layer": "Enemy", "position": [-5, 0], "components": [{"type": "AITree"}]})");
        At("Prey").SetActive(false);
        Step(2);
        EXPECT_EQ(Brain().signals.characterDirection, 1) << node;
        At("Prey").SetActive(true);
        Step(2);
        EXPECT_EQ(Brain().signals.characterDirection, -1) << node;
    }
}

TEST_F(AINodeTest, RoutesVisitTheirPointsInOrder) {
    // Each run of the node starts from the first point, so a route that turns at its end goes straight back to it.
    for (const auto& [settings, visits] : {std::pair{R"("loopSequence": true)", "0120120"},
                                           {R"("loopSequence": false)", "0120120"},
                                           {R"("loopSequence": false, "resetOnComplete": true)", "0120120"}}) {
        // A speed of 20 is a third of a unit a frame, so the follower spends frames between the
        // points as well as on them.
        SpawnTree(fmt::format(
            R"({{"type": "FollowTarget", "speed": 20, "target": {{"type": "TargetPoints",
            "findType": "FollowSequence", "point": [[0, 0], [1, 0], [1, 1]], {}}}}})",
            settings));
        const std::vector<Vector2>& points = Get<TargetPoints>("AI").point;
        std::string visited;
        StepUntil([&] {
            // The digit is the index of the point the AI stands on exactly. When it is between
            // points, find returns the end, index 3, and the frame is not recorded.
            const char at = static_cast<char>('0' + (std::ranges::find(points, Position()) - points.begin()));
            // The follower can stay on a point for more than one frame, so a digit equal to the
            // last one is not added again.
            if (at != '3' && !visited.ends_with(at)) visited += at;
            return visited.size() == 7;
        });
        EXPECT_EQ(visited, visits) << settings;
    }
}

TEST_F(AINodeTest, ListsOfTargetsAvoidRepeatsAndTheDead) {
    SpawnTree("", R"({"type": "TargetPoints", "findType": "GetRandom", "point": [[1, 0], [2, 0]]},
                     {"type": "TargetTransforms", "transforms": ["Far", "Near"]})",
              R"({"name": "Far", "position": [5, 0]}, {"name": "Near", "position": [0, 2]})");
    for (int draw = 0; draw < 10; ++draw) {
        // The points are (1, 0) and (2, 0), so two draws add up to (3, 0) only when they differ.
        // Equal draws would give 2 or 4.
        EXPECT_EQ(Get<TargetPoints>("AI").GetTarget() + Get<TargetPoints>("AI").GetTarget(), Vector2(3, 0));
    }
    Blackboard* transforms = &Get<TargetTransforms>("AI");
    // With both objects alive the nearest to the AI is given: Near at 2, not Far at 5. Destroying
    // Near moves the choice to Far, and with nothing left there is no point at all rather than a
    // stale one.
    EXPECT_EQ(PointOf(transforms), Vector2(0, 2));
    Scene::DestroyNow(At("Near"));
    EXPECT_EQ(PointOf(transforms), Vector2(5, 0));
    Scene::DestroyNow(At("Far"));
    EXPECT_EQ(PointOf(transforms), std::nullopt);
}

TEST_F(AINodeTest, EventsSetABlackboardByTheKindOfValueThatTheyGive) {
    // A bare path names the object; one that names a component gives that.
    SpawnTree("", R"({"type": "TargetPoint"}, {"type": "Vector3ListVariable"}, {"type": "ColorVariable"},
        {"type": "TargetTransform"}, {"type": "SceneObjectVariable"}, {"type": "TransformListVariable"},
        {"type": "WorldFloat", "onValueChanged": [{"call": "TargetPoint.Set", "with": [3, 4]},
            {"call": "Vector3ListVariable.AddToList", "with": [1, 2, 0]},
            {"call": "ColorVariable.SetColor", "with": "#ff0000"},
            {"call": "TargetTransform.Set", "with": "Post:Transform"},
            {"call": "SceneObjectVariable.Set", "with": "Post"},
            {"call": "TransformListVariable.AddToList", "with": "Post:Transform"},
            {"call": "TransformListVariable.AddToList", "with": "AI:Transform"},
            {"call": "TransformListVariable.RemoveFromList", "with": "Post:Transform"}]})",
              R"({"name": "Post", "position": [7, 1]})");
    // One change of the value fires the whole onValueChanged list, in which each call converts its
    // "with" value to the kind that its component holds.
    Get<WorldFloat>("AI").IncrementValue(nullptr, 1, {});
    EXPECT_EQ(Get<TargetPoint>("AI").point, Vector2(3, 4));
    EXPECT_EQ(Get<Vector3ListVariable>("AI").ListCount(), 1);
    EXPECT_EQ(Get<ColorVariable>("AI").GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(Get<TargetTransform>("AI").GetTarget(), Vector2(7, 1));
    EXPECT_EQ(Get<SceneObjectVariable>("AI").GetSceneObject(), &At("Post"));
    EXPECT_EQ(Get<TransformListVariable>("AI").GetTransform(), &At("AI").GetTransform());
    // Post and AI were added and Post was taken out again, so one entry remains and it is the AI's
    // own transform.
    EXPECT_EQ(Get<TransformListVariable>("AI").ListCount(), 1);
}

TEST_F(AINodeTest, BezierPathsEndAsTheyAreTold) {
    // Each segment takes one frame, so the follower is seen at its starts: x, with a star where it succeeds.
    const std::pair<std::string, std::string> cases[] = {
        {"Restart", "01010"},           {"Stop", "012*0"},     {"Reverse", "0121012"},
        {"ReverseAndStop", "01210*01"}, {"Endless", "012345"}, {"EndlessReverse", "0123432101"},
    };
    // The path has two straight segments, from 0 to 1 and from 1 to 2. A segment time of 0.01 s is
    // shorter than a frame, which keeps the follower to one segment a frame.
    const auto follow = [&](std::string_view ending, float time) {
        SpawnTree(fmt::format(
            R"({{"type": "FollowBezierPath", "time": {}, "bezierPath": {{"onCompletePath": "{}", "endlessLimit": 1,
            "path": [{{"end": [1, 0]}}, {{"start": [1, 0], "end": [2, 0]}}]}}}})",
            time, ending));
    };
    for (const auto& [ending, expected] : cases) {
        follow(ending, 0.01f);
        std::string seen;
        // A star counts towards the length too, so the loop runs until the text is as long as the
        // expected one, not for a fixed number of frames.
        while (seen.size() < expected.size()) {
            const bool succeeded = Answers(1) == "S";
            seen += fmt::format("{}{}", Maths::RoundToInt(Position().x), succeeded ? "*" : "");
        }
        EXPECT_EQ(seen, expected) << ending;
    }

    // With no time per segment there is nothing to spread over frames, so a single step has to
    // finish both segments and end at x = 2.
    follow("Stop", 0);
    Step();
    EXPECT_THAT(Position(), IsNear(Vector2(2, 0), 1e-4f));
}

TEST_F(AINodeTest, ABezierJumpTakesTheRiseTimeAndNoneWithoutGravity) {
    SpawnTree("");
    Step();
    // The rise takes sqrt(2 * 2 / 16) = 0.5 s, and the factor 1.05 makes that 0.525 s, or 31.5
    // frames, so the end falls in frame 32. Zero gravity gives no rise time, and the first call
    // ends the jump.
    for (const auto& [gravity, frames] : {std::pair{-16.f, 32}, {0.f, 1}}) {
        BezierJump jump;
        jump.ResetCurve({0, 0}, {4, 1}, {1, 3}, {3, 3});
        jump.ResetJumpTime({0, 0}, gravity, 2, 1.05f);
        Vector2 displacement;
        // Counting starts at 1 because the call that returns true ends the loop without adding to
        // it. The limit of 100 stops a jump that never finishes from hanging the run.
        int taken = 1;
        while (!jump.FollowJumpCurve(At("AI").GetTransform(), displacement) && taken < 100) ++taken;
        EXPECT_EQ(taken, frames);
        EXPECT_EQ(Position(), Vector2(4, 1));
    }
}

// Without a findDistance, arrival can't depend on the position being exactly equal to the target,
// for the reason given below. The three kinds of AI are each tried with three targets.
TEST_F(AINodeTest, AFollowerWithNoFindDistanceStillArrives) {
    for (const char* kind : {"NoCollisionChecks", "MovingPlatform", "Regular"}) {
        for (const float x : {0.f, 1.2345f, -7.77f}) {
            Spawn("AITree", {fmt::format(R"("$type": "{}", "root": {{"children": [
                {{"type": "FollowTarget", "axis": "X", "speed": 7.3, "target": {}}}]}})",
                                         kind, Point(x, 0)),
                             body, ground});
            // Under a parent, some world positions cannot be reached to the last bit.
            At("AI").GetTransform().SetParent(&Scene::Create("Parent").GetTransform());
            // Near 300 neighbouring floats lie about 0.00003 apart, so a local position plus the
            // parent's can miss the target by that much.
            At("Parent").GetTransform().SetPositionXY({300, 0});
            At("Parent/AI").GetTransform().SetPositionXY({3.1f, 0});
            // Once it has a parent, the AI is found by the path "Parent/AI". The longest trip,
            // from 3.1 to -7.77 at 7.3 a second, takes about 1.5 s.
            const Root& root = *Get<AIBase>("Parent/AI").root;
            EXPECT_TRUE(StepUntil([&] { return root.nodeState == NodeState::Success; }, 2)) << kind << " " << x;
            EXPECT_NEAR(PositionOf("Parent/AI").x, x, 0.001f) << kind;
        }
    }
}

// The same trigger collider covers the origin in both cases, so the difference comes from
// searchFor alone: SingleHit reports it and AllHit leaves it out.
TEST_F(AINodeTest, OnlySingleQueriesSeeTriggers) {
    for (const auto& [searchFor, answer] : {std::pair{"SingleHit", "S"}, {"AllHit", "F"}}) {
        SpawnTree(fmt::format(R"({{"type": "OverlapPoint", "layer": "Items", "searchFor": "{}", "origin": {}}})",
                              searchFor, Point(0, 0)),
                  "", R"({"layer": "Items", "components": [{"type": "BoxCollider", "isTrigger": true}]})");
        EXPECT_EQ(Answers(1), answer) << searchFor;
    }
}

TEST_F(AINodeTest, ARayFromAnOriginWithoutTargetsLeavesNoHitForTheNextNode) {
    // The last hit is a static member shared by all trees, so it is cleared here to keep a hit
    // from an earlier tree from deciding the answer.
    Root::raycastHit2D = {};
    SpawnTree(R"({"type": "Selector", "children": [
        {"type": "RayCast", "layer": "World", "direction": [1, 0], "length": 5,
            "origin": {"type": "TargetTransforms", "transforms": [null]}},
        {"type": "LayerResult", "layer": "World"}]})",
              "", R"({"name": "Wall", "layer": "World", "position": [3, 0], "components": [{"type": "BoxCollider"}]})");
    // The wall lies within the ray's length from the AI's own place, so casting from there in
    // place of the empty origin would leave a hit, and LayerResult would turn the answer into S.
    EXPECT_EQ(Answers(1), "F");
}

TEST_F(AINodeTest, SwitchesAndSettersReachTheirObjects) {
    SpawnTree(R"({"type": "Sequence", "children": [
        {"type": "DisableCollider2D"}, {"type": "DisableSpriteRenderer"}, {"type": "SetSprite", "sprite": "art/icons:heart_full"},
        {"type": "BoxCollider2DSize", "size": [2, 3]}, {"type": "SetPosition", "position": [4, 0]},
        {"type": "SetAngle", "angle": [0, 0, 90]}, {"type": "SetScale", "scale": [2, 2, 1]},
        {"type": "SetAsChild", "child": {"type": "TargetTransform", "target": "Hat"}, "setLocalPosition": true, "localPosition": [1, 0]},
        {"type": "ActivateObjectInList", "index": ".", "list": ["First", "Second", null]}]})",
              body + R"(, {"type": "SpriteRenderer"}, {"type": "WorldFloat", "currentValue": 1.9})",
              R"({"name": "Hat"}, {"name": "First"}, {"name": "Second", "active": false})");
    EXPECT_EQ(Answers(1), "S");
    const auto& renderer = Get<Platform::SpriteRenderer>("AI");
    EXPECT_TRUE(!renderer.IsEnabled() && renderer.GetSprite() && !Get<Collider>("AI").IsEnabled());
    EXPECT_EQ(Get<BoxCollider>("AI").Size(), Vector2(2, 3));
    // The hat's local (1, 0) is doubled by the scale to (2, 0), turned by 90 degrees to (0, 2) and
    // moved by the AI's (4, 0), which gives (4, 2).
    EXPECT_THAT(PositionOf("AI/Hat"), IsNear(Vector2(4, 2), 1e-4f));
    // The index comes from the AI's WorldFloat, where 1.9 is cut to 1. That activates Second and
    // deactivates First, and the null entry in the list is passed over.
    EXPECT_TRUE(!At("First").IsActive() && At("Second").IsActive());
}

TEST_F(AINodeTest, NodesNoticeALimitAMovedTargetAndATouch) {
    // At 50 units a second, a frame of 0.02 s moves the AI exactly one unit, so frames and
    // distances can be matched by counting.
    frameTime = 0.02f;
    const std::string walk = R"({"type": "Move", "velocity": [50, 0]}, )";
    // TargetChanged needs more than 1.5 units, so it succeeds on the second unit and then measures
    // afresh, giving RRS twice. The Items box spans 2.75 to 3.25 and the AI's box is one unit
    // wide, so they overlap at x = 3 but not at 2 or 4, which makes a single S.
    const std::pair<std::string, std::string> oneUnitAFrame[] = {
        {R"({"type": "Clamp", "id": "pen", "clampX": true, "distanceX": 1.5}, {"type": "IsClamped", "clamp": "#pen", "$type": "Right"})",
         "FFSS"},
        {R"({"type": "TargetChanged", "distance": 1.5, "target": {"type": "TargetAI"}})", "RRSRRS"},
        {R"({"type": "FindCollider", "colliderLayer": "Items"})", "RRRSRR"},
    };
    for (const auto& [branches, answers] : oneUnitAFrame) {
        SpawnTree(
            walk + branches, R"({"type": "BoxCollider", "isTrigger": true})",
            R"({"layer": "Items", "position": [3, 0], "components": [{"type": "BoxCollider", "size": [0.5, 1]}]})");
        EXPECT_EQ(Answers(answers.size()), answers) << branches;
    }
}

// The root has no branches, so the fall from y = 3 comes from the platform's gravity setting and
// not from a node. It ends at zero because the body's bottom is at its position.
TEST_F(AINodeTest, APlatformWithGravityFallsToTheGround) {
    Spawn("AITree", {R"("$type": "MovingPlatform", "movingPlatformGravity": true, "root": {})", body, ground});
    At("AI").GetTransform().SetPositionXY({0, 3});
    StepSeconds(2);
    EXPECT_THAT(Position(), IsNear(Vector2::zero, 0.02f));
}

TEST_F(AINodeTest, AnEnemyThatATrackerHoldsStaysDead) {
    SpawnTree(R"({"type": "Reset"})", R"({"type": "RememberTransform"})",
              R"({"components": [{"type": "TransformTracker"}]})");
    // Until the tracker holds the AI, Reset fails and the AI stays active. After Activate the same
    // node succeeds and switches the AI off.
    EXPECT_EQ(Answers(1), "F");
    Get<RememberTransform>("AI").Activate();
    EXPECT_EQ(Answers(1), "S");
    EXPECT_FALSE(At("AI").IsActive());
}

TEST_F(AINodeTest, SettersLeaveAPendingAmountPending) {
    for (const char* node :
         {R"("IncDecWorldFloat", "by": 10)", R"("SetWorldFloatAtRate", "rate": 600)",
          R"("WorldFloatOperation", "operation": "Multiply", "valueType": "FloatValue", "floatValue": 2)"}) {
        SpawnTree(fmt::format(R"({{"type": {}, "worldFloat": "."}})", node),
                  R"({"type": "WorldFloat", "onSceneStart": [{"call": "WorldFloat.IncreaseTempValue", "with": 5}]})");
        Step();
        // The value starts at 10 with 5 still pending, and the 5 must count once: 10 + 10 + 5, or
        // 10 * 2 + 5. If the pending amount were doubled too, the result would be 30.
        EXPECT_FLOAT_EQ(Get<WorldFloat>("AI").GetValue(), 25) << node;
    }
}

TEST_F(AINodeTest, PlayerTargetsFindTheNearestAndKeepARandomChoice) {
    SpawnTree("", R"({"type": "TargetPlayer", "$type": "FindNearestPlayer", "offset": [0, 1]})",
              R"({"name": "Far", "template": "templates/hero", "position": [9, 0]},
                 {"name": "Near", "template": "templates/hero", "position": [-4, 0]})");
    auto& target = Get<TargetPlayer>("AI");
    // Near is 4 away and Far is 9, so Near is chosen, and the offset of (0, 1) is added to its
    // position.
    EXPECT_EQ(target.GetTarget(), Vector2(-4, 1));

    target.type = PlayerFindType::FindRandomPlayer;
    // A set keeps its values sorted and without repeats, so twenty draws can be compared with the
    // two expected places in ascending order.
    std::set<float> chosen;
    for (int draw = 0; draw < 20; ++draw) {
        target.ResetIndex();
        chosen.insert(target.GetTarget().x);
        // Without ResetIndex between them, two calls must give the same player, so a random target
        // doesn't jump about from frame to frame.
        EXPECT_EQ(target.GetTarget(), target.GetTarget());
    }
    EXPECT_THAT(chosen, ElementsAre(-4, 9));

    // A player that has gone keeps its place in the registry until the next frame walks it: a draw can fall on
    // it, which gives the AI's own place, and the nearest of players who have all gone is the own place moved.
    Scene::DestroyNow(At("Far"));
    chosen.clear();
    for (int draw = 0; draw < 20; ++draw) {
        target.ResetIndex();
        chosen.insert(target.GetTarget().x);
    }
    // The AI stands at x = 0, so the 0 here comes from draws that fall on the destroyed Far, in
    // place of its old 9.
    EXPECT_THAT(chosen, ElementsAre(-4, 0));
    Scene::DestroyNow(At("Near"));
    target.type = PlayerFindType::FindNearestPlayer;
    EXPECT_EQ(target.GetTarget(), Vector2(0, 1));
    // This frame lets the registry drop the destroyed players. Before it the offset is still
    // added, giving (0, 1); after it the AI's own place comes back without the offset.
    Step();
    EXPECT_EQ(target.GetTarget(), Vector2::zero) << "an empty registry gives the own place as it is";
}

}  // namespace

}  // namespace Corvane::TaldorEngine::AI
