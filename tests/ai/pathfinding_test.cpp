/*
 * Checks path searches and the graphs they run on at two levels. The job tests need no scene: they
 * build a small grid or list of points by hand, execute the job directly and compare the result.
 * The scene tests load a level and read the nodes and neighbours that came out of its tiles,
 * ladders or stored map. In both, row 0 is the lowest, and a found path is listed from its far end
 * back to the start.
 */
#include "ai/ai_fixture.h"
#include "ai/pathfinding/a_star.h"
#include "ai/pathfinding/pathfinding_basic.h"
#include "ai/pathfinding/target_pathfinding.h"
#include "ai/pathfinding/target_pathfinding_rt.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine::AI {
namespace {

using namespace BlackboardData;
using PathfindingTest = AITest;

/// A tilemap at the origin, with its rows from the top down, and a graph built from it.
std::string TileGraph(std::string_view rows, std::string_view marks = "") {
    // The last row given is row 0, so standing on it means row 1. The marks are further fields of
    // the graph component and get their leading comma only when there are some, which keeps the
    // JSON valid.
    return fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
        {{"name": "Tiles", "layer": "World", "components": [{{"type": "Tilemap", "rows": [{}]}}, {{"type": "TilemapCollider"}}]}},
        {{"name": "Graph", "components": [{{"type": "PathfindingRT", "tilemaps": ["Tiles"] {}}}]}})",
                       rows, marks.empty() ? "" : ", " + std::string(marks));
}

// A grid for searches, from rows written from the top down: "g" stands, "." is air and "#" is solid. Every free cell
// has room for a follower of height 1.
PathGridCopy Grid(std::vector<std::string> rows) {
    PathGridCopy grid;
    const auto width = static_cast<int>(rows.front().size());
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < width; ++x) {
            // Turns the rows over, so that y = 0 reads the last string. Indices then run from the
            // bottom left: in a grid four wide, the cell at x = 0, y = 2 has index 8. All rows
            // must be as long as the first.
            const char cell = rows[rows.size() - 1 - static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            grid.nodes.push_back({.index = x + y * width,
                                  .x = x,
                                  .y = y,
                                  .height = cell == '#' ? 0 : 2,
                                  .air = cell == '.',
                                  .ground = cell == 'g'});
        }
    }
    return grid;
}

struct Search {
    PathGridCopy grid;
    int start;
    int target;
    std::optional<std::vector<int>> path;  ///< None: the result is left unwritten.
};

TEST(PathfindingJob, FindsThePathOrTheNearestGroundOrLeavesTheResult) {
    const std::vector<std::string> split = {"gg..gg"};
    PathGridCopy linked = Grid({"gg..gg"});
    linked.links[1] = {4};
    // In "gg..gg" the gap cuts cell 5 off from cell 0, so the path ends at cell 1, the nearest
    // ground that can be reached. With a link from 1 to 4 the same search gets across and gives 5,
    // 4, 1, 0. In the grid with the "#", the target stands on a solid cell and the start itself is
    // the nearest ground.
    const Search cases[] = {
        {Grid({"ggggg"}), 0, 4, {{4, 3, 2, 1, 0}}},
        {Grid({"ggggg"}), 2, 2, {{2}}},
        {Grid(split), 0, 5, {{1, 0}}},
        {Grid(split), 1, 5, {{1}}},
        {linked, 0, 5, {{5, 4, 1, 0}}},
        // A target in the air comes down onto the path node under it.
        {Grid({"....", "....", "....", "gggg"}), 0, 15, {{3, 2, 1, 0}}},
        {Grid({"g...", "#...", "gggg"}), 0, 8, {{0}}},
        // From the air, without links, nothing is reached.
        {Grid({".ggg"}), 0, 3, std::nullopt},
    };
    for (const Search& each : cases) {
        // The path starts with an index that no case expects, so a leftover cannot pass for a
        // found path.
        PathResult<int> result{.path = {-1}};
        const auto width = static_cast<int>(each.grid.nodes.back().x + 1);
        PathfindingJob job{.grid = &each.grid,
                           .start = each.grid.nodes.at(static_cast<std::size_t>(each.start)),
                           .characterSizeY = 1,
                           .linesX = width,
                           .linesY = static_cast<int>(each.grid.nodes.size()) / width,
                           .result = &result,
                           .target = each.grid.nodes.at(static_cast<std::size_t>(each.target))};
        job.Execute();
        EXPECT_EQ(result.written, each.path.has_value()) << each.start << " to " << each.target;
        if (each.path) {
            EXPECT_EQ(result.path, *each.path) << each.start << " to " << each.target;
        }
    }
}

// Cell 2 has a height of 1, exactly the follower's. A link needs more than that and a side step
// only as much, so the search walks through cell 1 although the link from 0 to 2 would be shorter.
TEST(PathfindingJob, LinksNeedMoreRoomThanTheFollowerAndSideStepsAsMuch) {
    PathGridCopy grid = Grid({"ggg"});
    grid.nodes[2].height = 1;
    grid.links[0] = {2};
    PathResult<int> result;
    PathfindingJob job{.grid = &grid,
                       .start = grid.nodes[0],
                       .characterSizeY = 1,
                       .linesX = 3,
                       .linesY = 1,
                       .result = &result,
                       .target = grid.nodes[2]};
    job.Execute();
    EXPECT_EQ(result.path, (std::vector<int>{2, 1, 0})) << "not through the link";
}

// The fixed seed repeats the same rounds, and the narrow range of costs makes ties frequent, which
// is where two ways of choosing would differ.
TEST(PathfindingJob, TheOpenListChoosesAsAPlainScanWould) {
    Platform::RandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        const int count = random.Range(1, 60);
        AStar::OpenList<int> open(4);
        std::vector<std::pair<int, int>> costs;
        for (int i = 0; i < count; ++i) {
            costs.emplace_back(random.Range(0, 12), random.Range(0, 12));
            open.Add(i, costs.back().first, costs.back().second);
        }
        std::size_t expected = 0;
        for (std::size_t i = 1; i < costs.size(); ++i) {
            // A later entry wins only if its first cost is no higher and its second is strictly
            // lower, so the outcome depends on order. After (3, 5), an entry (2, 5) does not take
            // over, though its first cost is lower. The open list has to give the same choice.
            if (costs[i].first <= costs[expected].first && costs[i].second < costs[expected].second) expected = i;
        }
        ASSERT_EQ(open.Choose(), expected) << "round " << round;
    }
}

TEST(PathfindingBasicJob, RoundsCornersAndDropsTheLastPoints) {
    const auto smoothed = [](std::vector<Vector2> points) {
        PathfindingBasicJob::SmoothCorners(points);
        return points;
    };
    // The corner at (3, 0) becomes three points: the midpoints towards its neighbours, (3, 0.5)
    // and (2.5, 0), and between them a quarter of each plus half the corner, (2.875, 0.125). On
    // the straight run (2, 0) is dropped.
    EXPECT_THAT(smoothed({{3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}}),
                ElementsAre(Vector2(3, 0.5f), Vector2(2.875f, 0.125f), Vector2(2.5f, 0), Vector2(1, 0)));
    EXPECT_THAT(smoothed({{2, 0}, {1, 0}}), IsEmpty());
    EXPECT_THAT(smoothed({{3, 0}, {2, 0}, {1, 0}}), ElementsAre(Vector2(1, 0)));
}

// The bottom row has single tiles at x = 0 and 8, and the top row, y = 4, has pairs at 3 and 4 and
// at 9 and 10. A single tile is both a left and a right ledge end, while a pair shares these
// between its two cells.
TEST_F(PathfindingTest, TilesMakeStandingCellsLedgeEndsDropsAndJumps) {
    LoadBaked(TileGraph(R"("...##....##", "...........", "...........", "...........", "#.......#..")"));
    const auto& graph = Get<PathfindingRT>("Graph").Graph();
    const auto node = [&](int x, int y) -> const PathNode& { return graph.at({x, y}); };
    EXPECT_TRUE(node(0, 1).ground && node(0, 1).leftCorner && node(0, 1).rightCorner && !node(0, 1).nextToWall);
    EXPECT_TRUE(node(1, 1).edgeOfCorner && !node(1, 1).ground);
    EXPECT_TRUE(node(3, 5).leftCorner && !node(3, 5).rightCorner);
    EXPECT_TRUE(node(4, 5).rightCorner && !node(4, 5).leftCorner);
    // Facing ledge ends within reach are joined both ways; a fall of four rows is too.
    EXPECT_THAT(node(0, 1).neighbor, testing::Contains(Vector2Int{3, 5}));
    EXPECT_THAT(node(3, 5).neighbor, testing::Contains(Vector2Int{0, 1}));
    EXPECT_THAT(node(4, 5).neighbor, testing::Not(testing::Contains(Vector2Int{9, 5}))) << "five columns away";
}

// The ledge cell (1, 6) is five rows above the floor cell (2, 1), one more than the reach of 4, so
// the follower can fall down but not jump back.
TEST_F(PathfindingTest, DropsDeeperThanTheJumpReachGoOneWay) {
    LoadBaked(TileGraph(R"("##...", "#....", "#....", "#....", "#....", "#####")", R"("maxJump": [4, 4])"));
    const auto& graph = Get<PathfindingRT>("Graph").Graph();
    EXPECT_THAT(graph.at({1, 6}).neighbor, testing::Contains(Vector2Int{2, 1}));
    EXPECT_THAT(graph.at({2, 1}).neighbor, testing::Not(testing::Contains(Vector2Int{1, 6})));
}

// The foot at (3, 4) hangs three rows above the standing cell (3, 1). Only the foot is joined to
// the floor, not the rungs above it.
TEST_F(PathfindingTest, AHangingLaddersFootIsJoinedToTheFloorUnderIt) {
    LoadBaked(TileGraph(R"("......", "......", "......", "......", "......", "......", "......", "######")",
                        R"("ladder": [[3, 4], [3, 5], [3, 6]])"));
    const auto& graph = Get<PathfindingRT>("Graph").Graph();
    EXPECT_THAT(graph.at({3, 4}).neighbor, testing::Contains(Vector2Int{3, 1}));
    EXPECT_THAT(graph.at({3, 1}).neighbor, testing::Contains(Vector2Int{3, 4}));
    EXPECT_THAT(graph.at({3, 5}).neighbor, testing::Not(testing::Contains(Vector2Int{3, 1})));
}

TEST_F(PathfindingTest, ATileGraphIsStoredAsItsCellsAndTheirNodes) {
    // Uses Load and gives no tilemap, so the two nodes can only come from the stored map, in which
    // keys and values are paired by position.
    Load(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Graph", "components": [{"type": "PathfindingRT",
            "map": {"keys": [[2, 3], [4, 3]], "values": [{"x": 2, "y": 3, "ground": true}, {"x": 4, "y": 3, "ladder": true}]}}]})");
    PathfindingRT& graph = Get<PathfindingRT>("Graph");
    ASSERT_EQ(graph.Graph().size(), 2u);
    EXPECT_TRUE(graph.Node({2, 3})->ground);
    EXPECT_TRUE(graph.Node({4, 3})->ladder);
}

TEST_F(PathfindingTest, APointOffTheGridCountsAsInTheMirroredOrTheLastCell) {
    LoadBaked(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Floor", "layer": "World", "position": [3, -0.5], "components": [{"type": "BoxCollider", "size": [6, 1]}]},
        {"name": "Grid", "components": [{"type": "Pathfinding", "layerWorld": ["World"],
            "bounds": {"position": [0, 0], "size": [6, 4]}}]})");
    Pathfinding& grid = Get<Pathfinding>("Grid");
    // A negative coordinate loses its sign, so x = -2.5 counts as 2.5 and gives column 2, and one
    // past the end gives the last cell. Heights are raised slightly first: 1.95 already gives row
    // 2 while 1.85 gives row 1, and -3 ends just under 3 after mirroring, in row 2. The huge
    // negative x must end in the last column too.
    const std::pair<Vector2, Vector2Int> cases[] = {
        {{3.4f, 1.95f}, {3, 2}}, {{3.4f, 1.85f}, {3, 1}}, {{-2.5f, 0.5f}, {2, 0}}, {{99, 0.5f}, {5, 0}},
        {{2, -3}, {2, 2}},       {{2, -0.05f}, {2, 0}},   {{2, 99}, {2, 3}},       {{-3e9f, 0.5f}, {5, 0}}};
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(grid.PositionToNode(point).cell(), cell) << point.x << ", " << point.y;
    EXPECT_TRUE(grid.Node(1, 0).ground);
    EXPECT_TRUE(grid.Node(1, 1).air && !grid.Node(1, 1).path());
}

TEST_F(PathfindingTest, APointOffTheFreeGridCountsAsInTheMirroredOrTheLastCell) {
    LoadBaked(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
        {"name": "Yard", "components": [{"type": "PathfindingBasic", "layerWorld": ["World"],
            "bounds": {"position": [0, 0], "size": [6, 4]}}]})");
    BlackboardData::PathfindingBasic& yard = Get<BlackboardData::PathfindingBasic>("Yard");
    // Here heights are not raised before the cell is taken, so y = -3 mirrors to exactly 3 and
    // gives row 3, where the walkers' grid gives row 2.
    const std::pair<Vector2, Vector2Int> cases[] = {{{3.4f, 1.5f}, {3, 1}},
                                                    {{-2.5f, 0.5f}, {2, 0}},
                                                    {{2.5f, -3}, {2, 3}},
                                                    {{-4.5f, 1.5f}, {4, 1}},
                                                    {{99, 99}, {5, 3}}};
    for (const auto& [point, cell] : cases) {
        const BlackboardData::BasicNode& node = yard.PositionToNode(point);
        EXPECT_EQ((Vector2Int{node.gridX, node.gridY}), cell) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace Corvane::TaldorEngine::AI
