/*
 * Drives path followers through small scenes written as JSON and checks where they go, when they
 * report arrival and which graph nodes they hold. The usual course is to load a scene, step until
 * the follower is under way, change something such as the goal or the tiles, and step on. Objects
 * find one another by name, so a follower's "map" and a tree node's "target" must match names in
 * the same scene. Where a single decision matters, a test sets the follower's nodes and state by
 * hand.
 */
#include "ai/ai_fixture.h"
#include "ai/blackboard/targets.h"
#include "ai/pathfinding/follower_states.h"
#include "ai/pathfinding/pathfinding_basic.h"
#include "ai/pathfinding/target_pathfinding.h"
#include "ai/pathfinding/target_pathfinding_rt.h"
#include "core/input/input_button.h"
#include "platform/content/assets.h"
#include "platform/tiles/tilemap.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {
namespace {

using namespace BlackboardData;
using PathFollowingTest = AITest;

const std::string floorAndWall = R"({"name": "Floor", "layer": "World", "position": [10, -0.5],
        "components": [{"type": "BoxCollider", "size": [20, 1]}]},
    {"name": "Wall", "layer": "World", "position": [5, 1], "components": [{"type": "BoxCollider", "size": [1, 2]}]})";

/// A flyer on an open grid of 12 by 3 cells, whose last column is blocked.
const std::string yard = R"({"name": "Block", "layer": "World", "position": [11.5, 1.5],
        "components": [{"type": "BoxCollider", "size": [1, 3]}]},
    {"name": "Yard", "components": [{"type": "PathfindingBasic", "layerWorld": ["World"], "penalty": 0,
        "bounds": {"position": [0, 0], "size": [12, 3]}}]},
    {"name": "Goal", "components": [{"type": "TargetPoint", "point": [9.5, 1.5]}]})";
// The trees below reach this component as "#path", so the id must stay in step with them. At speed
// 4 the nine units from x = 0.5 to the goal at 9.5 take at least 2.25 seconds, which bounds the
// step times chosen in the tests.
const std::string flyer = R"({"type": "TargetPathfindingBasic", "id": "path", "map": "Yard", "followSpeed": 4})";

// The goal moves into the blocked column in mid-flight, so the new search cannot end at it.
// Starting again from the first point of a path would show as a drop in x.
TEST_F(PathFollowingTest, AFlyerWhoseTargetCannotBeReachedFliesOnAlongItsPath) {
    // The scene is a format string, so its own braces are doubled, while yard and flyer are
    // inserted as they are and keep single ones.
    LoadBaked(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}}, {},
        {{"name": "AI", "position": [0.5, 1.5], "components": [{}, {{"type": "AITree", "$type": "NoCollisionChecks",
            "root": {{"children": [{{"type": "PathfinderBasic", "pathfindingBasic": "#path", "target": "Goal",
                "useFindDistance": false}}]}}}}]}})",
                          yard, flyer));
    StepSeconds(0.6f);
    const float before = Position().x;
    ASSERT_GT(before, 1);
    Get<TargetPoint>("Goal").point = {11.5f, 1.5f};
    float least = before;
    // The condition is never true, so the call runs for its full half second and serves to sample
    // the position.
    StepUntil(
        [&] {
            least = std::min(least, Position().x);
            return false;
        },
        0.5f);
    // least starts at before and can only fall, so equality means that no sample lay behind the
    // starting point.
    EXPECT_EQ(least, before) << "it does not go back to where the old path began";
    EXPECT_GT(Position().x, before + 1);
}

// An empty path can mean that no search has been answered yet or that the last point has been
// taken. Only the second is an arrival, so the tree must not succeed in its first frames.
TEST_F(PathFollowingTest, AFreeFlyerReachesItsPathsEndOnlyAfterItHasHadAPath) {
    LoadBaked(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}}, {},
        {{"name": "AI", "position": [0.5, 1.5], "components": [{}, {{"type": "AITree", "$type": "NoCollisionChecks",
            "root": {{"children": [{{"type": "PathfinderBasic", "pathfindingBasic": "#path", "target": "Goal"}}]}}}}]}})",
                          yard, flyer));
    EXPECT_EQ(Answers(3), "RRR");
    ASSERT_TRUE(StepUntil([&] { return Brain().root->nodeState == NodeState::Success; }, 5));
    // The start is at x = 0.5, so a success reported at once, before a path was found, would fail
    // here.
    EXPECT_GT(Position().x, 6) << "it has flown most of the way";
}

// Arrival and a running search overlap here. The answer must come from the path that was flown,
// not from the search that has just begun.
TEST_F(PathFollowingTest, AFreeFlyerAtItsPathsEndHasArrivedThoughASearchForAMovedTargetIsUnderWay) {
    LoadBaked(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}}, {},
        {{"name": "AI", "position": [0.5, 1.5], "components": [{}, {{"type": "AITree", "$type": "NoCollisionChecks",
            "root": {{"children": [{{"type": "PathfinderBasic", "pathfindingBasic": "#path", "target": "Goal"}}]}}}}]}})",
                          yard, flyer));
    const auto& follower = Get<TargetPathfindingBasic>("AI");
    // Stops just short of the end, with one point left and the follower within 0.01 of it. Moving
    // the goal earlier could bring a new path before this one is finished.
    ASSERT_TRUE(
        StepUntil([&] { return follower.path.size() == 1 && Distance(Position(), follower.path.back()) <= 0.01f; }, 5));
    // The next frame takes the last point, and then asks for a way to where the goal has gone.
    Get<TargetPoint>("Goal").point = {0.5f, 1.5f};
    Step();
    ASSERT_TRUE(follower.path.empty());
    ASSERT_TRUE(follower.waitForPath());
    EXPECT_EQ(Answers(1), "S");
}

// The ladder fills column 2 from row 0 up, and the follower at x = 2.5, y = 0 is in the cell at
// its foot. That cell can be walked as well as climbed, so arrival is checked in both states.
TEST_F(PathFollowingTest, AClimberAtItsTargetOnALadderHasArrived) {
    LoadBaked(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Floor", "layer": "World", "position": [3, -0.5], "components": [{"type": "BoxCollider", "size": [6, 1]}]},
        {"name": "Grid", "components": [{"type": "Pathfinding", "layerWorld": ["World"], "ladder": [[2, 0], [2, 1], [2, 2], [2, 3]],
            "bounds": {"position": [0, 0], "size": [6, 5]}}]},
        {"name": "AI", "position": [2.5, 0], "components": [{"type": "BoxCollider", "offset": [0, 0.5]},
            {"type": "TargetPathfinding", "map": "Grid"}, {"type": "AITree", "root": {}}]})");
    Step(5);
    auto& follower = Get<TargetPathfinding>("AI");
    const Root& root = *Brain().root;
    // The point passed is where the follower already stands, so there is no way left to go. The
    // state is set afterwards so that the reset cannot overwrite it.
    follower.ResetState(root.world, root.gravity, root.signals, {2.5f, 0});
    follower.state = PathState::Ladder;
    EXPECT_TRUE(follower.currentNode->ladder);
    EXPECT_TRUE(follower.AtFinalTarget());
    follower.state = PathState::Follow;
    EXPECT_TRUE(follower.AtFinalTarget());
}

// Runs a single StateFollow step on nodes set by hand. The reset point is the same in all cases;
// what differs is the cell the walker is said to be in, the two nodes ahead of it and whether
// those are marked as a bridge.
TEST_F(PathFollowingTest, AWalkerPassesNextNodesThatItCanStepOverAndBridgeStepsFromAnywhere) {
    LoadBaked(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Floor", "layer": "World", "position": [3, -0.5], "components": [{"type": "BoxCollider", "size": [6, 1]}]},
        {"name": "Grid", "components": [{"type": "Pathfinding", "layerWorld": ["World"],
            "bounds": {"position": [0, 0], "size": [6, 5]}}]},
        {"name": "AI", "position": [2.5, 0], "components": [{"type": "BoxCollider", "offset": [0, 0.5]},
            {"type": "TargetPathfinding", "map": "Grid"}, {"type": "AITree", "root": {}}]})");
    Step(5);
    auto& follower = Get<TargetPathfinding>("AI");
    auto& grid = Get<Pathfinding>("Grid");
    const Root& root = *Brain().root;
    ASSERT_TRUE(root.world->onGround);
    const auto node = [&](Vector2Int cell) { return Ref<PathNode>(grid, grid.Node(cell.x, cell.y)); };

    // Passing the next node makes the future one the next; a step that is not passed may still be jumped.
    const struct {
        // Coordinates are column and row. In the first case the walker is in (2, 0) and (3, 0) is
        // one column on, so (3, 0) becomes the next node. In the third, (4, 0) is two columns away
        // and is not passed.
        Vector2Int current, next, future;
        bool bridges, passes;
        const char* what;
    } cases[] = {
        {{2, 0}, {2, 0}, {3, 0}, false, true, "at the next node, the future one beside it"},
        {{1, 0}, {2, 0}, {3, 0}, false, false, "not yet in the next node's column"},
        {{2, 0}, {2, 0}, {4, 0}, false, false, "a gap to jump"},
        {{1, 0}, {2, 1}, {2, 2}, true, true, "up a bridge, from beside it"},
        {{1, 0}, {2, 1}, {2, 3}, true, false, "two rows apart on a bridge"},
        {{1, 0}, {2, 1}, {2, 2}, false, false, "the same cells, not a bridge: a jump"},
    };
    for (const auto& each : cases) {
        // Clears what the previous case left in the follower, so it has to come before this case's
        // nodes are assigned.
        follower.ResetState(root.world, root.gravity, root.signals, {2.5f, 0});
        // The marks live in the grid that the cases share, which is why the loop body takes them
        // off again at its end.
        for (const Vector2Int cell : {each.next, each.future}) grid.Node(cell.x, cell.y).bridge = each.bridges;
        follower.currentNode = node(each.current);
        follower.nextNode = node(each.next);
        follower.futureNode = node(each.future);
        follower.path = {follower.futureNode};
        Vector2 velocity;
        StateFollow().Execute(follower, velocity);
        // Passing takes both: the old future node is now the next one, and the state is still
        // Follow. Going on by a jump does not count.
        const bool passed = follower.nextNode->cell() == each.future && follower.state == PathState::Follow;
        EXPECT_EQ(passed, each.passes) << each.what;
        for (const Vector2Int cell : {each.next, each.future}) grid.Node(cell.x, cell.y).bridge = false;
    }
}

// The floor tiles are in row 0, so the standing cells are in row 1. The followers, at heights 4
// and 6, are in cells for which the graph has no node.
TEST_F(PathFollowingTest, FollowersInCellsWithoutNodesStandInPlaceholdersOfTheirOwn) {
    const std::string chaser = R"({"type": "TargetPathfindingRT", "map": "Graph", "ignoreUnits": false})";
    LoadBaked(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
        {{"name": "Tiles", "layer": "World", "components": [{{"type": "Tilemap", "rows": ["......", "######"]}},
            {{"type": "TilemapCollider"}}]}},
        {{"name": "Graph", "components": [{{"type": "PathfindingRT", "tilemaps": ["Tiles"]}}]}},
        {{"name": "A", "position": [1.5, 4], "components": [{}]}}, {{"name": "B", "position": [4.5, 6], "components": [{}]}})",
                          chaser, chaser));
    auto& a = Get<TargetPathfindingRT>("A");
    auto& b = Get<TargetPathfindingRT>("B");
    // Both followers take their nodes before either is read. With one shared placeholder, A would
    // report B's cell (4, 6) instead of (1, 4).
    a.SetCurrentNode();
    b.SetCurrentNode();
    Step();
    EXPECT_EQ(a.currentNode->cell(), (Vector2Int{1, 4}));
    EXPECT_EQ(b.currentNode->cell(), (Vector2Int{4, 6}));
    EXPECT_TRUE(a.currentNode->air && !a.currentNode->isOccupied && !b.currentNode->isOccupied);
}

// The crawler's box is 0.8 wide and the wall's near face is at x = 4.5, so its centre gets to 4.1,
// about 0.55 seconds after leaving x = 3 at speed 2. The remaining time brings it back to roughly
// x = 1.2, still on the floor. One that kept turning at the wall would stay near 4.1 and fail.
TEST_F(PathFollowingTest, ACrawlerThatTurnsBackAtAWallLeavesIt) {
    Spawn(
        "AITree",
        {R"("$type": "Regular", "root": {"children": [{"type": "FollowPlatformWalls", "speed": 2, "probability": 0}]})",
         R"({"type": "BoxCollider", "size": [0.8, 0.8], "offset": [0, 0.4]})", floorAndWall});
    At("AI").GetTransform().SetPositionXY({3, 0});
    StepSeconds(2);
    EXPECT_LT(Position().x, 3) << "it crawls away from the wall";
    EXPECT_EQ(Brain().root->direction, -1);
}

// The second and third points are equally far from the first, so the choice between them falls to
// their order in the list.
TEST_F(PathFollowingTest, GraphPointsAreChosenByButtonsWhosePressesEndWithTheFrame) {
    Provide("assets/input/test_right", R"({"type": "InputButtonSO", "buttonName": "Right", "key": "D"})");
    SpawnTree(R"({"type": "FollowGraphPoints", "target": "#points", "right": "assets/input/test_right", "speed": 4})",
              R"({"type": "TargetPoints", "id": "points", "point": [[0, 0], [2, 0.1], [2, -0.1], [4, 0]]})");
    Step();
    auto& right = Platform::Assets::Load<InputButtonSO>("assets/input/test_right");
    // The press is made on the loaded asset between two frames. The next frame acts on it and then
    // clears it.
    right.ButtonPressed();
    Step();
    EXPECT_FALSE(right.inputPressed) << "the press ended with the frame";
    // One second at speed 4 would be enough to reach (4, 0), so stopping at (2, 0.1) shows that
    // one press leads to one point.
    StepSeconds(1);
    EXPECT_THAT(Position(), IsNear(Vector2(2, 0.1f), 0.001f)) << "the first of two as near";
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI

namespace Corvane::TaldorEngine::AI {
namespace {

// The banks cover x = 0 to 5 and 12 to 17, and the pit between them is seven wide and ten deep.
// The stone covers 7 to 10 at the same height, which splits the gap into two jumps across two
// columns each. The ledge at x = 5 is older than the stone, so it has to gain a jump it did not
// have.
TEST_F(PathFollowingTest, TilesAddedWhileSearchesRunGiveNewJumpsFromOldLedges) {
    // A ledge over a pit, a far bank out of reach, and a stepping stone that the graph learns of later.
    LoadBaked(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Banks", "layer": "World", "position": [0, -11], "components": [{"type": "Tilemap", "rows": [
            "#####.......#####", "#####.......#####", "#####.......#####", "#####.......#####", "#####.......#####",
            "#####.......#####", "#####.......#####", "#####.......#####", "#####.......#####", "#####.......#####",
            "#################"]}, {"type": "TilemapCollider"}]},
        {"name": "Stone", "layer": "World", "position": [7, -1], "components": [{"type": "Tilemap", "rows": ["###"]},
            {"type": "TilemapCollider"}]},
        {"name": "Graph", "components": [{"type": "PathfindingRT", "tilemaps": ["Banks"]},
            {"type": "WorldFloat", "onValueChanged": [{"call": "PathfindingRT.AddTilemaps", "with": "Stone"}]}]},
        {"name": "Goal", "components": [{"type": "TargetPoint", "point": [14.5, 0]}]},
        {"name": "AI", "position": [2.5, 0], "components": [{"type": "BoxCollider", "size": [0.9, 0.7], "offset": [0, 0.35]},
            {"type": "TargetPathfindingRT", "map": "Graph", "followSpeed": 4},
            {"type": "AITree", "root": {"children": [{"type": "PathfinderRT", "pathfinding": ".", "target": "Goal",
                "useFindDistance": false}]}}]})");
    auto& follower = Get<TargetPathfindingRT>("AI");
    StepSeconds(2);
    EXPECT_LT(Position().x, 5) << "it waits at the ledge";

    // Still on the far bank and still out of reach. The move makes the follower ask for a new
    // search, so that the rebuild falls while one is running.
    Get<TargetPoint>("Goal").point = {16.5f, 0};
    ASSERT_TRUE(StepUntil([&] { return follower.waitForPath(); }, 2));
    const Ref<PathNode> held = follower.currentNode;
    held->isOccupied = true;                                  // As if another follower stood there at the rebuild.
    Get<WorldFloat>("Graph").IncrementValue(nullptr, 1, {});  // Level content adds the stone.
    Step();
    // The stone's tiles lie in row -1 at columns 7 to 9, so (8, 0) is the standing cell above its
    // middle.
    EXPECT_TRUE(Get<PathfindingRT>("Graph").Contains(8, 0));
    EXPECT_TRUE(held) << "a node it held outlives the rebuild";
    EXPECT_FALSE(held->isOccupied) << "and nobody can stand in it again, so nobody waits for it";
    Get<TargetPoint>("Goal").point = {14.5f, 0};
    EXPECT_TRUE(StepUntil([&] { return Position().x > 12.5f; }, 10));
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI

namespace Corvane::TaldorEngine::AI {
namespace {

// Both followers stand in cell (2, 0) and neither ignores units, so they compete for it.
TEST_F(PathFollowingTest, TheFirstActiveFollowerInACellHoldsIt) {
    const std::string follower = R"({"type": "TargetPathfinding", "map": "Grid", "ignoreUnits": false})";
    LoadBaked(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
        {{"name": "Floor", "layer": "World", "position": [3, -0.5], "components": [{{"type": "BoxCollider", "size": [6, 1]}}]}},
        {{"name": "Grid", "components": [{{"type": "Pathfinding", "layerWorld": ["World"],
            "bounds": {{"position": [0, 0], "size": [6, 3]}}}}]}},
        {{"name": "A", "position": [2.5, 0], "components": [{0}]}}, {{"name": "B", "position": [2.5, 0], "components": [{0}]}})",
                          follower));
    auto& a = Get<TargetPathfinding>("A");
    auto& b = Get<TargetPathfinding>("B");
    // No frame is stepped in this test, so the current nodes are set by hand, before the occupancy
    // pass that follows them.
    const auto occupy = [&] {
        a.SetCurrentNode();
        b.SetCurrentNode();
        Pathfinding::OccupiedNodes();
    };
    occupy();
    const PathNode& cell = Get<Pathfinding>("Grid").Node(2, 0);
    EXPECT_TRUE(cell.isOccupied);
    EXPECT_EQ(cell.unit, Ref<TargetPathfindingBase>(&a));
    At("A").SetActive(false);
    // A is still given a current node in this round, so it must lose the cell for being inactive
    // and not for lacking a node.
    occupy();
    EXPECT_EQ(cell.unit, Ref<TargetPathfindingBase>(&b)) << "a disabled follower holds nothing";
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI

namespace Corvane::TaldorEngine::AI {
namespace {

/// A tilemap floor from x = 0 to 16 with its top at y = 0, and chasers on it that each run after a goal of its own.
std::string ChasersOnAFloor(const std::vector<std::pair<std::string, float>>& chasers) {
    std::string scene = R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Tiles", "layer": "World", "position": [0, -1], "components": [{"type": "Tilemap",
            "rows": ["################"]}, {"type": "TilemapCollider"}]},
        {"name": "Graph", "components": [{"type": "PathfindingRT", "tilemaps": ["Tiles"]}]})";
    for (const auto& [name, x] : chasers) {
        // Each block starts with a comma because it follows objects already in the scene. {0} is
        // the chaser's name and {1} its x. The goal is named after the chaser, as in "AGoal", so a
        // test can move one goal without touching the others.
        scene += fmt::format(R"(,
        {{"name": "{0}Goal", "components": [{{"type": "TargetPoint", "point": [14.5, 0]}}]}},
        {{"name": "{0}", "position": [{1}, 0], "components": [
            {{"type": "BoxCollider", "size": [0.9, 0.7], "offset": [0, 0.35]}},
            {{"type": "TargetPathfindingRT", "map": "Graph", "followSpeed": 4, "ignoreUnits": false}},
            {{"type": "AITree", "root": {{"children": [{{"type": "PathfinderRT", "pathfinding": ".",
                "target": "{0}Goal", "useFindDistance": false}}]}}}}]}})",
                             name, x);
    }
    return scene;
}

// A rebuild must neither let B walk into A's cell nor leave B waiting for good.
TEST_F(PathFollowingTest, AChaserHeldUpBehindAnotherAtARebuildGoesOnOnceTheOtherHasGone) {
    LoadBaked(ChasersOnAFloor({{"A", 6.5f}, {"B", 2.5f}}));
    // A's goal is put where A stands, so A blocks the row and B, four cells back, comes up to it.
    Get<TargetPoint>("AGoal").point = {6.5f, 0};
    auto& b = Get<TargetPathfindingRT>("B");
    ASSERT_TRUE(StepUntil([&] { return b.wait; }, 3)) << "B comes up behind A and waits";
    // Between the frames, so that A still stands in a node of the old graph at the next occupancy step.
    Get<PathfindingRT>("Graph").AddTilemaps(Get<Platform::Tilemap>("Tiles"));
    StepSeconds(1);
    EXPECT_TRUE(b.wait) << "it still waits behind A";
    EXPECT_LT(PositionOf("B").x, 6);

    Get<TargetPoint>("AGoal").point = {14.5f, 0};
    EXPECT_TRUE(StepUntil([&] { return PositionOf("B").x > 9; }, 6)) << "and goes on once A has walked off";
}

// A search without an answer must not disturb the path in use. The goal goes out of reach once the
// chaser is past x = 6, and it still has to run on towards the old end at x = 14.5.
TEST_F(PathFollowingTest, AChaserWhoseSearchFindsNoWayGoesOnAlongItsPath) {
    LoadBaked(ChasersOnAFloor({{"AI", 1.5f}}));
    ASSERT_TRUE(StepUntil([&] { return Position().x > 6; }, 3));
    // So far above the floor that no node lies under it, which leaves the next search unwritten.
    Get<TargetPoint>("AIGoal").point = {14.5f, 40};
    const float before = Position().x;
    float least = before;
    // Samples for the whole 2.5 seconds. The seven units from 6 to 13 take 1.75 seconds at speed
    // 4, which leaves some time to spare.
    StepUntil(
        [&] {
            least = std::min(least, Position().x);
            return false;
        },
        2.5f);
    EXPECT_GE(least, before) << "it does not go back to where the old path began";
    EXPECT_GT(Position().x, 13);
}

// No object in the scene supplies a map, and there is no floor either. The position is compared
// exactly, so even a small drift fails.
TEST_F(PathFollowingTest, FollowersPlacedWithoutAMapWakeAndStandStill) {
    for (const char* type : {"TargetPathfinding", "TargetPathfindingRT"}) {
        LoadBaked(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
            {{"name": "Goal", "components": [{{"type": "TargetPoint", "point": [9, 0]}}]}},
            {{"name": "AI", "position": [1, 0], "components": [{{"type": "{}"}}, {{"type": "AITree", "$type": "NoCollisionChecks",
                "root": {{"children": [{{"type": "{}", "pathfinding": ".", "target": "Goal"}}]}}}}]}})",
                              type, type == std::string_view("TargetPathfinding") ? "Pathfinder" : "PathfinderRT"));
        StepSeconds(0.5f);
        EXPECT_EQ(Position(), Vector2(1, 0)) << type;
        EXPECT_THAT(TakeLog(), IsEmpty()) << type;
    }
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI

namespace Corvane::TaldorEngine::AI {
namespace {

// A replaced graph is kept while a follower still holds one of its nodes, so the count of retired
// graphs must follow what is held and not how many rebuilds there were.
TEST_F(PathFollowingTest, RebuildsLetGoOfTheGraphsInWhichNoFollowerHoldsANode) {
    LoadBaked(ChasersOnAFloor({{"AI", 1.5f}}));
    auto& follower = Get<TargetPathfindingRT>("AI");
    auto& graph = Get<PathfindingRT>("Graph");
    const auto rebuild = [&] { graph.AddTilemaps(Get<Platform::Tilemap>("Tiles")); };
    // A rebuilt graph has a node in the same cell again, so finding the cell is not enough. The
    // address tells whether it is the same node.
    const auto inGraph = [&](const Ref<PathNode>& node) {
        const auto found = graph.Graph().find(node->cell());
        return found != graph.Graph().end() && &found->second == node.Get();
    };
    ASSERT_TRUE(StepUntil([&] { return Position().x > 4 && !follower.waitForPath(); }, 3));
    // Each rebuild is followed by a frame in which the follower can take its place in the new
    // graph. If nothing were let go, twelve retired graphs would be left instead of two.
    for (int i = 0; i < 12; ++i) {
        rebuild();
        Step();
    }
    EXPECT_EQ(graph.RetiredGraphs(), 2u) << "the one it walks in, and the one it stood in at the last rebuild";
    ASSERT_TRUE(follower.nextNode);
    EXPECT_FALSE(inGraph(follower.nextNode)) << "it still walks along the path it had";
    ASSERT_TRUE(StepUntil([&] { return Position().x > 13; }, 5));

    // Turning back needs a new search, whose path lies in the current graph, so the follower no
    // longer holds nodes of the older ones.
    Get<TargetPoint>("AIGoal").point = {3.5f, 0};
    ASSERT_TRUE(StepUntil([&] { return Position().x < 5; }, 5)) << "along a path in the graph as it is now";
    rebuild();
    EXPECT_EQ(graph.RetiredGraphs(), 1u) << "only the graph just replaced";
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI
