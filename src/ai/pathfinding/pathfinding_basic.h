#pragma once

#include "ai/blackboard/blackboard.h"
#include "ai/pathfinding/path_map.h"
#include "ai/pathfinding/pathfinding_job.h"
#include "ai/pathfinding/search_handle.h"
#include "core/maths/simple_bounds.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

class TargetPathfindingBasic;

/// One cell of a free-movement grid.
struct BasicNode {
    DESCRIBED(BasicNode);

    int gridX = 0;
    int gridY = 0;
    int penalty = 0;  ///< What entering it costs beyond the step.
    Vector2 position;
    bool path = false;  ///< It can be flown through.
};

struct PathNodeBasicStruct {
    int index = 0;
    int gridX = 0;
    int gridY = 0;
    int penalty = 0;
    bool path = false;
};

/// One request over a free-movement grid, searched eight ways. It writes the points to fly through, from the end
/// back towards the start with the corners rounded; a target that cannot be reached leaves them unwritten.
struct PathfindingBasicJob {
    const std::vector<PathNodeBasicStruct>* jobGrid = nullptr;
    int linesX = 0;
    int linesY = 0;
    PathNodeBasicStruct start;
    PathNodeBasicStruct target;
    PathResult<Vector2>* targets = nullptr;
    Vector2 position;  ///< The grid's bottom left corner.
    float cellSize = 1;

    void Execute();
    /// Rounds each corner with three points. The last points before the target are dropped.
    static void SmoothCorners(std::vector<Vector2>& targets);
};

/// A grid of open and blocked cells for flyers, which a bake builds from the level's colliders. Open cells beside
/// blocked ones cost `penalty` more, so that paths keep off walls.
class PathfindingBasic final : public PathMap<PathfindingBasic, TargetPathfindingBasic> {
    DESCRIBED(PathfindingBasic);

public:
    LayerMask layerWorld;
    int penalty = 10;
    std::vector<BasicNode> grid;  ///< Row by row from the bottom.
    SimpleBounds bounds;
    int linesX = 0;
    int linesY = 0;

    std::vector<PathNodeBasicStruct> jobGrid;

    /// Flyers hold no cells, so there is nothing to do each frame.
    static void OccupiedNodes() {}

    void InitializeJobSystem();
    /// A point left of or below the grid counts as in the mirrored column or row, one right of or above it as in the
    /// last.
    BasicNode& PositionToNode(Vector2 position);
    bool Contains(Vector2 position) const override { return bounds.Contains(position); }

private:
    void WhenValidated() override;
    void WhenCreated() override;

    void Bake();
};

/// Flies its character in straight lines through the points of a path over a free-movement grid. Each flyer keeps
/// its own offset from the path and its own speed, so that a flock spreads out.
class TargetPathfindingBasic final : public Blackboard {
    DESCRIBED(TargetPathfindingBasic);

public:
    Ref<PathfindingBasic> map;
    float followSpeed = 4;  ///< Units a second, before its own share is taken at wake.

    std::vector<Vector2> path;  ///< The points still to fly through, the nearest at the back.
    bool activeUnit = true;
    // Only for those who write levels: they change nothing in the game.
    bool wait = false;
    float counter = 0;
    Vector2 shift;

    Vector2 GetTarget(int = 0) override { return OwnPosition(); }
    /// Searches at once, after any search before it.
    void CalculatePath(Blackboard* target);
    void RunPathFollower(Vector2& velocity);
    void DisposeFollower() { jobHandle.Collect(); }
    bool waitForPath() const { return jobHandle.Running(); }
    /// How many searches it has taken the result of.
    int collected() const { return collectedCount; }

private:
    void WhenCreated() override;
    void WhenEnabled() override { activeUnit = true; }
    void WhenDisabled() override { activeUnit = false; }
    void WhenDestroyed() override { DisposeFollower(); }

    void GetPath();

    SearchHandle jobHandle;
    PathfindingBasicJob calculateJob;
    PathResult<Vector2> pathReference;
    int collectedCount = 0;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
