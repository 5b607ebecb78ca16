/*
 * Moves a character along a path, one step for each RunPathFollower call. A step finds the node
 * under the character, schedules a request that is due, collects a search that has reported, runs
 * the current state and last of all may stop the velocity before a held node. ResetState has to
 * come first, since without the world it sets no state runs.
 */
#include "ai/pathfinding/target_pathfinding_base.h"

#include "ai/pathfinding/follower_states.h"
#include "core/characters/animation_signals.h"
#include "core/characters/gravity.h"
#include "core/collision/world_collision.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {
namespace {

constexpr float requestDelay = 0.3f;  ///< Seconds from a request to its search, give or take the follower's variance.
constexpr float occupiedWait = 0.5f;  ///< Seconds it waits on after the node ahead is let go.

}  // namespace

DESCRIBE(TargetPathfindingBase, Blackboard,
         FIELDS(followSpeed, ceilingSpeed, ladderSpeed, wallSpeed, ignoreUnits, pauseAfterJump), WATCHED(state, state),
         WATCHED(waitForPath, waitForPath), WATCHED(wait, wait));

// RunPathFollower indexes this array by PathState, so the order must match the enum: Ceiling is 2,
// and so is StateCeiling.
TargetPathfindingBase::TargetPathfindingBase()
    : stateMachine{std::make_unique<StateFollow>(),  std::make_unique<StateJump>(),
                   std::make_unique<StateCeiling>(), std::make_unique<StateCornerGrab>(),
                   std::make_unique<StateLadder>(),  std::make_unique<StateWall>(),
                   std::make_unique<StateMoving>()} {}

TargetPathfindingBase::~TargetPathfindingBase() = default;

bool TargetPathfindingBase::followingSafeNode() const {
    return state == PathState::Follow || state == PathState::Ceiling || state == PathState::Ladder ||
           state == PathState::Wall;
}

void TargetPathfindingBase::WhenCreated() {
    activeUnit = true;
    // With requestDelay at 0.3, a request waits between 0.25 and 0.35 seconds, so followers asked
    // in the same frame need not all search together.
    variance = Random::Range(-0.05f, 0.05f);
    RegisterWithMap();
}

void TargetPathfindingBase::CalculatePath(Blackboard* target) {
    targetRef = target;
    if (std::exchange(instant, false)) return Recalculate();
    // A pending request keeps its time, so calling this every frame does not put the search off;
    // the new target is still taken.
    if (recalculate || !CanDeferRequest()) return;
    recalculate = true;
    timeStamp = Time::Now() + requestDelay + variance;
}

void TargetPathfindingBase::ResetState(Ref<WorldCollision> collision, Ref<Gravity> aiGravity,
                                       Ref<AnimationSignals> aiSignals, Vector2 target) {
    world = collision;
    signals = aiSignals;
    gravity = aiGravity ? aiGravity->gravity() : 0;
    size = CharacterSize();
    state = PathState::Follow;
    jumpType = JumpType::Fall;
    SetCurrentNode();
    nextNode = futureNode = currentNode;
    const Vector2Int cell = TargetCell(target);
    targetX = cell.x;
    targetY = cell.y;
}

void TargetPathfindingBase::RunPathFollower(Vector2& velocity) {
    SetCurrentNode();
    if (recalculate && Time::Now() > timeStamp && state != PathState::Jump &&
        (!waitForPath() || jobHandle.Reported()) && CanMakeRequest()) {
        recalculate = false;
        Recalculate();
    }
    GetPath();
    // While a search runs, no state is executed and the velocity stays as the caller passed it. As
    // GetPath comes first, the frame that collects a result also takes a step.
    if (waitForPath() || !currentNode || !HasMap() || !world) return;
    // Taken before the state runs, so that stateChanged tells whether this step switched it.
    previousState = state;
    if (!nextNode) nextNode = currentNode;
    stateMachine[static_cast<std::size_t>(state)]->Execute(*this, velocity);
    WaitForOccupiedNode(velocity);
}

bool TargetPathfindingBase::CanExit() {
    if (followingSafeNode()) {
        wait = false;
        counter = 0;
    }
    return followingSafeNode();
}

bool TargetPathfindingBase::AtFinalTarget() const {
    const bool atTargetCell = currentNode && currentNode->Same(targetX, targetY);
    if ((path.size() > 1 || futureNode) && !atTargetCell) return false;
    if (!currentNode) return false;
    // The states centre the reference point, which stands half a cell above the feet.
    if (followingSafeNodeX()) return std::abs(currentNode->position.x - Body().PositionXY().x) < 0.001f;
    // Both axis tests fail in the Jump, CornerGrab and Moving states, so the target is never
    // reached in those.
    return followingSafeNodeY() && std::abs(currentNode->position.y - position.y) < 0.001f;
}

void TargetPathfindingBase::SetCurrentNode() {
    bottomCenter = world ? world->box.bottomCenter() : OwnPosition();
    position = bottomCenter + cellYOffset();
    currentNode = FindNode(position);
}

Vector2 TargetPathfindingBase::CharacterSize() const {
    const Vector2 box = world ? world->box.boxSize : Vector2::one;
    const Vector3 scale = OwnTransform().LocalScale();
    return {box.x * scale.x, box.y * scale.y};
}

void TargetPathfindingBase::GetPath() {
    if (!HasMap() || !jobHandle.Reported()) return;
    jobHandle.Collect();
    // A search that found no way keeps the follower on the path it has.
    if (!ResultWritten()) return;
    path.clear();
    const std::vector<Ref<PathNode>> nodes = ResultNodes();
    // Nodes run from the end to the start. For D, C, B, A with the follower already in B, the loop
    // stops after B, so it does not walk back to A.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        path.push_back(nodes[i]);
        if (i + 2 == nodes.size() && nodes[i]->Same(currentNode)) break;
    }
    FollowerState::RemoveNode(*this);
}

void TargetPathfindingBase::WaitForOccupiedNode(Vector2& velocity) {
    // After a rebuild nextNode may lie in a replaced graph, so the mark is read from the graph in
    // use. If the cell is gone, nothing is ahead to wait for.
    const PathNode* ahead = nextNode ? CurrentGraphNode(*nextNode) : nullptr;
    if (blockUnits() && followingSafeNode() && ahead && ahead->isOccupied && ahead->unit != Ref(this)) {
        wait = true;
        // Zeroed in each frame that the node is held, so the wait counts from its release.
        counter = 0;
    }
    if (wait && Corvane::Clock::TimerInverse(counter, occupiedWait)) {
        // Only the axis of travel is stopped, which leaves the vertical speed alone on a floor.
        if (followingSafeNodeX()) velocity.x = 0;
        if (followingSafeNodeY()) velocity.y = 0;
    } else {
        wait = false;
    }
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
