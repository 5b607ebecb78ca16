#pragma once

#include <array>
#include <memory>

#include "ai/blackboard/bezier_path.h"
#include "ai/pathfinding/pathfinding_job.h"
#include "ai/pathfinding/search_handle.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

class FollowerState;

enum class PathState { Follow, Jump, Ceiling, CornerGrab, Ladder, Wall, Moving };
enum class JumpType {
    Jump,  ///< Along a curve.
    Fall,  ///< Off an edge, or dropping from a ceiling.
};

/// Walks its character along the paths of a path map, one node at a time, with a state for each way of moving. A
/// path-following node starts it with ResetState, asks for paths with CalculatePath and steps it with
/// RunPathFollower; the states in between set the velocity.
class TargetPathfindingBase : public Blackboard {
    DESCRIBED(TargetPathfindingBase);

public:
    using NodeStack = std::vector<Ref<PathNode>>;  ///< The top is the back.

    // What a designer sets. Speeds are in units a second.
    float followSpeed = 5;
    float ceilingSpeed = 5;
    float ladderSpeed = 5;
    float wallSpeed = 5;
    bool ignoreUnits = true;   ///< Off, it holds the cell it stands in, and waits while its next cell is held.
    float pauseAfterJump = 0;  ///< Seconds it stands still after landing.

    // Working state, shared with the states.
    NodeStack path;     ///< The nodes after `nextNode`, the first of them (`futureNode`) on top.
    float velRef = 0;   ///< The sideways speed kept in a fall.
    float counter = 0;  ///< Of the wait at a held node.
    float gravity = 0;
    float pauseCounter = 0;
    float timeStamp = 0;       ///< When the pending request is made, on the game clock.
    bool recalculate = false;  ///< A request is pending.
    bool wait = false;
    bool followToCenter = false;
    bool activeUnit = true;
    bool pauseAfterJumpActive = false;
    bool instant = false;  ///< The next request is served at once.
    Ref<WorldCollision> world;
    Ref<AnimationSignals> signals;
    BezierJump bezierJump;
    Ref<Blackboard> targetRef;
    Ref<PathNode> nextNode;
    Ref<PathNode> futureNode;
    Ref<PathNode> currentNode;
    int targetX = 0;
    int targetY = 0;
    PathState state = PathState::Follow;
    PathState previousState = PathState::Follow;
    Vector2 size;
    Vector2 position;  ///< `bottomCenter` raised by the map's `cellYOffset`.
    Vector2 bottomCenter;
    JumpType jumpType = JumpType::Jump;
    PathState jumpToState = PathState::Follow;
    float variance = 0;  ///< Its own share of the delay before a request is made.

    TargetPathfindingBase();
    TargetPathfindingBase(const TargetPathfindingBase&) = delete;
    ~TargetPathfindingBase() override;

    virtual float cellSize() const { return 1; }
    virtual Vector2 cellYOffset() const { return {0, 1}; }
    /// Asks for a path to the target, after a short delay unless `instant` is set.
    virtual void CalculatePath(Blackboard* target);
    /// Completes its search. A map that goes first calls it on each of its followers.
    virtual void DisposeFollower() {}
    /// Marks the node it stands in as held, when it holds nodes.
    virtual void OccupyNode() {}
    virtual bool JobIsComplete() { return false; }
    /// Waits for the search in flight, if any; its result is still collected in the usual way.
    void CompleteRunningSearch() { jobHandle.Complete(); }
    /// A search is running.
    bool waitForPath() const { return jobHandle.Running(); }

    Vector2 GetTarget(int = 0) override { return OwnPosition(); }
    void ResetState(Ref<WorldCollision> collision, Ref<Gravity> aiGravity, Ref<AnimationSignals> aiSignals,
                    Vector2 target) override;
    /// One step along the path, which sets `velocity` or moves the character.
    void RunPathFollower(Vector2& velocity);
    /// It stands where a chase may end; that ends any wait.
    bool CanExit();
    bool AtFinalTarget() const;
    void SetCurrentNode();
    Vector2 CharacterSize() const;
    Transform& Body() const { return OwnTransform(); }

    bool followingSafeNode() const;
    bool followingUnsafeNode() const { return !followingSafeNode(); }
    bool followingSafeNodeX() const { return state == PathState::Follow || state == PathState::Ceiling; }
    bool followingSafeNodeY() const { return state == PathState::Ladder || state == PathState::Wall; }
    /// A new path may replace this one now.
    bool pathSafeToChagne() const { return followingSafeNode() && currentNode && currentNode->path(); }
    bool blockUnits() const { return !ignoreUnits; }
    bool notJumpingState() const { return state != PathState::Jump; }
    bool stateChanged() const { return state != previousState; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override { activeUnit = true; }
    void WhenDisabled() override { activeUnit = false; }
    void WhenDestroyed() override { DisposeFollower(); }

    virtual bool HasMap() const = 0;
    virtual void RegisterWithMap() = 0;
    /// The node under a reference point; this follower's own air node where the map has none.
    virtual Ref<PathNode> FindNode(Vector2 point) = 0;
    virtual Vector2Int TargetCell(Vector2 target) const = 0;
    /// Whether a request may wait for its turn, and whether its turn may come now.
    virtual bool CanDeferRequest() const = 0;
    virtual bool CanMakeRequest() const { return true; }
    /// Schedules one search.
    virtual void Recalculate() = 0;
    virtual bool ResultWritten() const = 0;
    /// The nodes of the collected search, from the end back to the start.
    virtual std::vector<Ref<PathNode>> ResultNodes() = 0;
    /// The node of the map's graph as it is now in the cell of `node`, which may be one that a rebuild retired.
    virtual PathNode* CurrentGraphNode(PathNode& node) const { return &node; }

    SearchHandle jobHandle;

private:
    void GetPath();
    void WaitForOccupiedNode(Vector2& velocity);

    std::array<std::unique_ptr<FollowerState>, 7> stateMachine;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
