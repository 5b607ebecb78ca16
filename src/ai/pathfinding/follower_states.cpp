/*
 * Steers a path follower frame by frame: the state in force reads the follower's current, next and
 * future nodes and answers with a velocity, a change of `state` or an animation signal. `path` is
 * a stack with the nearest node last, and RemoveNode alone pops it here. Follow walks and hands
 * over to a ladder, a wall or a jump; a jump lands in the state that suits its landing node;
 * climbs end in a jump, a fall or a fresh path in Follow. The states that steer need `currentNode`
 * and `nextNode` to be set.
 */
#include "ai/pathfinding/follower_states.h"

#include "core/characters/animation_signals.h"
#include "core/collision/world_collision.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {
namespace {

/// In the follower's own three nodes; an empty one is in no column or row.
bool SameColumn(const Ref<PathNode>& a, const Ref<PathNode>& b) { return a && b && a->x == b->x; }
bool SameRow(const Ref<PathNode>& a, const Ref<PathNode>& b) { return a && b && a->y == b->y; }

/// Landing ends a jump or a fall. The pause after it, if any, begins.
void Land(TargetPathfindingBase& follower, PathState next) {
    follower.state = next;
    follower.pauseAfterJumpActive = true;
    follower.pauseCounter = 0;
}

/// Steps in the follower's current row, or along a bridge, that can be walked without a jump.
void RemoveMoveSafelyX(TargetPathfindingBase& follower) {
    const Ref<PathNode>& next = follower.nextNode;
    const Ref<PathNode>& future = follower.futureNode;
    if (!next || !future) return;
    // Being in the next node's column counts as reaching it, so the follower doesn't stop at each
    // centre. With next (4,2) and future (5,2) the step is consumed; with future (7,2) it is kept,
    // as StateJump::Search takes off from it.
    const bool alongRow =
        SameColumn(follower.currentNode, next) && future->y == next->y && std::abs(future->x - next->x) <= 1;
    // A bridge step needs no footing in the next node's column.
    const bool alongBridge =
        next->bridge && future->bridge && future->x == next->x && std::abs(future->y - next->y) <= 1;
    if (alongRow || alongBridge) FollowerState::RemoveNode(follower);
}

void FindNewState(TargetPathfindingBase& follower, Vector2& velocity, bool onGround) {
    const PathNode& next = *follower.nextNode;
    const Ref<PathNode>& future = follower.futureNode;
    // A ladder's foot on solid ground may only be walked past, so a grounded ladder node starts a
    // climb only if the future node is a ladder too.
    if (onGround && follower.state == PathState::Follow && next.ladder &&
        SameColumn(follower.nextNode, follower.currentNode) && (!next.ground || (future && future->ladder))) {
        follower.state = PathState::Ladder;
    }
    if (future && onGround && follower.state == PathState::Follow && next.wall && future->wall) {
        follower.state = PathState::Wall;
    }
    if (future && follower.state == PathState::Follow && !future->isOccupied) StateJump::Search(follower, velocity);
}

/// Climbing is the same on a ladder and on a wall up to the point where it leaves the climb.
bool LeavesClimb(TargetPathfindingBase& follower, Vector2& velocity) {
    // Steps already passed go first, because the tests below judge the nodes that remain. A future
    // node in another column is reached by a curve; ground in the same column, say (4,2) from
    // (4,6), by a fall.
    FollowerState::RemoveMoveSafelyY(follower);
    FollowerState::RemoveOutOfOrderY(follower);
    const Ref<PathNode>& future = follower.futureNode;
    if (!follower.nextNode->Same(follower.currentNode) || !future || future->isOccupied) return false;
    if (!SameColumn(future, follower.nextNode)) {
        FollowerState::Jump(follower, velocity);
        return true;
    }
    if (!follower.nextNode->ground && future->ground) {
        FollowerState::JumpFall(follower, velocity, false);
        return true;
    }
    return false;
}

void BackToFollow(TargetPathfindingBase& follower) {
    follower.state = PathState::Follow;
    follower.CalculatePath(follower.targetRef);
}

}  // namespace

void FollowerState::RemoveNode(TargetPathfindingBase& follower) {
    // At the end of the path the follower's own node becomes the next one, so the states keep a
    // target and it holds its place.
    if (follower.path.empty()) {
        follower.nextNode = follower.currentNode;
        follower.futureNode = nullptr;
        return;
    }
    follower.nextNode = follower.path.back();
    follower.path.pop_back();
    follower.futureNode = follower.path.empty() ? nullptr : follower.path.back();
}

float FollowerState::MoveToTarget(float from, float to, float speed) {
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0) return 0;
    // Dividing the clipped step by the frame time ends exactly on the target: from 0 to 0.05 at
    // speed 10 in 0.02 s, the step is cut from 0.2 to 0.05 and the velocity is 2.5.
    return (Maths::MoveTowards(from, to, speed * deltaTime) - from) / deltaTime;
}

float FollowerState::MoveToCenterX(TargetPathfindingBase& follower, const PathNode& target) {
    return MoveToTarget(follower.position.x, target.position.x, follower.followSpeed);
}

bool FollowerState::MoveToCenterX(TargetPathfindingBase& follower, const PathNode& node, float& velocityX,
                                  float corner) {
    const Ref<PathNode>& future = follower.futureNode;
    // Without a future node, or with one in the same column, the take-off is the node's centre
    // whatever `corner` is. With centre 4.5, cells of 1, future to the right and corner 0.5, it is
    // 5.0.
    const int away = !future || future->x == node.x ? 0 : (future->x > node.x ? 1 : -1);
    float takeOff = node.position.x;
    if (corner != 0) takeOff += follower.cellSize() * static_cast<float>(away) * corner;
    const float x = follower.position.x;
    // At or past the take-off there is no step back, and `velocityX` keeps the caller's value.
    if ((away > 0 && takeOff <= x) || (away < 0 && takeOff >= x)) return true;

    const float deltaTime = Time::Delta();
    const float stepped = Maths::MoveTowards(x, takeOff, follower.followSpeed * deltaTime);
    velocityX = deltaTime > 0 ? (stepped - x) / deltaTime : 0;
    return std::abs(stepped - takeOff) <= 0.01f;
}

void FollowerState::RemoveMoveSafelyY(TargetPathfindingBase& follower) {
    const Ref<PathNode>& next = follower.nextNode;
    const Ref<PathNode>& future = follower.futureNode;
    if (!next || !future || !SameRow(follower.currentNode, next)) return;
    if (future->x == next->x && std::abs(future->y - next->y) <= 1) RemoveNode(follower);
}

void FollowerState::RemoveOutOfOrderY(TargetPathfindingBase& follower) {
    const auto overshoots = [&](auto beyond) {
        // Read afresh on each call, because the first removal changes what the second test sees.
        // On the way down from row 5, with next in row 6 and future in row 4, `less` holds twice
        // and row 6 is skipped.
        const Ref<PathNode>& future = follower.futureNode;
        return future && follower.currentNode && beyond(future->y, follower.nextNode->y) &&
               beyond(follower.currentNode->y, follower.nextNode->y);
    };
    if (overshoots(std::less<>())) RemoveNode(follower);
    if (overshoots(std::greater<>())) RemoveNode(follower);
}

void FollowerState::RemoveIncorrectLanding(TargetPathfindingBase& follower, int max) {
    for (int i = 0; i < 3 - max; ++i) {
        // Stops at the node it landed on, or with one node left in `path`, so the last is never
        // popped here. With `max` 0 at most three go.
        if (follower.path.size() < 2 || follower.nextNode->Same(follower.currentNode)) return;
        RemoveNode(follower);
    }
}

void FollowerState::Jump(TargetPathfindingBase& follower, Vector2& velocity) {
    // The curve and the landing state both read `futureNode`, which must be set, so they come
    // before RemoveNode turns it into the next node.
    BezierJump(follower);
    velocity = Vector2::zero;
    follower.state = PathState::Jump;
    follower.jumpType = JumpType::Jump;
    follower.jumpToState = StateJump::JumpToState(*follower.futureNode);
    RemoveNode(follower);
}

void FollowerState::JumpFall(TargetPathfindingBase& follower, Vector2& velocity, bool followToCenter) {
    const float goal = follower.futureNode ? follower.futureNode->position.x : follower.position.x;
    velocity.x = MoveToTarget(follower.position.x, goal, follower.followSpeed);
    follower.jumpType = JumpType::Fall;
    follower.state = PathState::Jump;
    RemoveNode(follower);
    follower.followToCenter = followToCenter;
    // Without centring, `velRef` 0 makes the fall straight from the next frame on; with it,
    // StateJump::Execute steers to the centre of the new next node.
    follower.velRef = followToCenter ? velocity.x : 0;
}

void FollowerState::BezierJump(TargetPathfindingBase& follower) {
    const PathNode& next = *follower.nextNode;
    const PathNode& future = *follower.futureNode;
    const Vector2 start = follower.bottomCenter;
    const Vector2 offset = follower.cellYOffset();
    // Nodes sit at cell centres but the curve starts at the follower's bottom, so half a cell
    // comes off: a node at height 2.5 with cells of 1 is landed on at 2.
    const Vector2 landing = future.position - offset;
    const float length = std::abs(landing.x - start.x);
    const Vector2 along{landing.x > start.x ? 1.f : -1.f, 0};
    const Vector2 up = Vector2::up;

    Vector2 end = landing;
    Vector2 control1;
    Vector2 control2;
    float scale = 1;
    // The first control point is above or below the start at landing height, so the height is
    // taken up before the sideways move.
    if (future.wall || (future.ladder && future.Above(next))) {
        control1 = {start.x, landing.y};
        control2 = landing;
    } else if (future.ceiling) {
        // The follower's top meets the cell's top edge: centre 7.5, cells of 1 and height 2 put
        // its bottom at 6.
        end = future.position + offset - Vector2(0, follower.size.y);
        control1 = start;
        control2 = end;
    } else if (future.Below(next)) {
        control1 = start + along * (length / 2) + Vector2(0, 0.7f);
        control2 = {landing.x, start.y};
        scale = 1 + length / 4;
    } else if (future.Above(next)) {
        control1 = {start.x, landing.y};
        control2 = landing + up * (length / 4) - along;
        scale = 1 + 0.2f * length;
    } else {
        // A level jump is an even arch: over 4 units both control points lie 1 in and 1 up, and
        // the scale is 3.
        control1 = start + along * (length / 4) + up * (length / 4);
        control2 = landing - along * (length / 4) + up * (length / 4);
        scale = 2 + length / 4;
    }

    follower.signals->forceDirection = static_cast<int>(along.x);
    follower.bezierJump.ResetCurve(start, end, control1, control2);
    follower.bezierJump.ResetJumpTime(follower.Body().PositionXY(), follower.gravity,
                                      std::abs(landing.y - start.y) + 0.5f, scale);
    follower.bezierJump.FollowJumpCurve(follower.Body(), follower.signals->forcedVelocity);
}

void StateFollow::Execute(TargetPathfindingBase& follower, Vector2& velocity) {
    if (follower.pauseAfterJumpActive && follower.pauseAfterJump > 0 &&
        Corvane::Clock::TimerInverse(follower.pauseCounter, follower.pauseAfterJump)) {
        return;
    }
    follower.pauseAfterJumpActive = false;
    const bool onGround = follower.world->onGround;
    if (onGround) {
        // The reached node goes first, so that the velocity aims at the one after it.
        // StateJump::Search may still replace that velocity below.
        RemoveMoveSafelyX(follower);
        velocity.x = MoveToCenterX(follower, *follower.nextNode);
    }
    FindNewState(follower, velocity, onGround);
    // Still walking, but the next node is at another height, as after a fall off a ledge. Walking
    // can't reach it, so the path is calculated again.
    if (follower.state == PathState::Follow && follower.currentNode->onGround() &&
        follower.currentNode->position.y != follower.nextNode->position.y) {
        follower.CalculatePath(follower.targetRef);
    }
}

void StateJump::Execute(TargetPathfindingBase& follower, Vector2& velocity) {
    if (follower.jumpType == JumpType::Jump) {
        velocity = Vector2::zero;
        if (!follower.bezierJump.FollowJumpCurve(follower.Body(), follower.signals->forcedVelocity)) return;
        RemoveIncorrectLanding(follower, 0);
        Land(follower, follower.jumpToState);
        return;
    }
    velocity.x = follower.followToCenter ? MoveToCenterX(follower, *follower.nextNode) : follower.velRef;
    if (follower.world->onGround) Land(follower, PathState::Follow);
}

void StateJump::Search(TargetPathfindingBase& follower, Vector2& velocity) {
    const PathNode& next = *follower.nextNode;
    const PathNode& future = *follower.futureNode;
    if (next.bridge && future.bridge) return;
    float corner = 0;
    if (next.SameY(future)) {
        // Neighbouring cells are simply walked. From two columns on it is a jump, taken from the
        // cell's edge, half a cell beyond the centre.
        if (std::abs(next.x - future.x) < 2) return;
        corner = 0.5f;
    } else if (future.Below(next)) {
        if (std::abs(next.position.x - future.position.x) <= 1) {
            // With the future node passed as the node itself there is no side to lean to, so this
            // walks to the middle of its column and drops.
            if (MoveToCenterX(follower, future, velocity.x, 0)) JumpFall(follower, velocity, true);
            return;
        }
        // A quarter cell past the edge. A jump upwards keeps 0 and starts from the centre.
        corner = 0.75f;
    }
    if (MoveToCenterX(follower, next, velocity.x, corner)) Jump(follower, velocity);
}

PathState StateJump::JumpToState(const PathNode& node) {
    if (node.ladder) return PathState::Ladder;
    if (node.wall) return PathState::Wall;
    return node.ceiling ? PathState::Ceiling : PathState::Follow;
}

void StateCeiling::Execute(TargetPathfindingBase& follower, Vector2& velocity) {
    // Done before the ceiling test, so the follower lets go once the node that follows isn't a
    // ceiling. At the path's end RemoveNode gives back the current node, and on a ceiling it stays
    // hanging.
    if (SameColumn(follower.currentNode, follower.nextNode)) RemoveNode(follower);
    if (!follower.nextNode->ceiling) {
        JumpFall(follower, velocity, false);
        return;
    }
    if (follower.world->onGround) {
        BackToFollow(follower);
        return;
    }
    follower.signals->Set("ceilingClimb"_name);
    const PathNode& next = *follower.nextNode;
    velocity.x = MoveToTarget(follower.position.x, next.position.x, follower.ceilingSpeed);
    velocity.y = MoveToTarget(follower.position.y, next.position.y, follower.cellSize());
}

void StateCornerGrab::Execute(TargetPathfindingBase& follower, Vector2&) { follower.signals->Set("ledgeClimb"_name); }

void StateLadder::Execute(TargetPathfindingBase& follower, Vector2& velocity) {
    if (LeavesClimb(follower, velocity)) return;
    if (!follower.currentNode->ladder) {
        BackToFollow(follower);
        return;
    }
    const PathNode& next = *follower.nextNode;
    follower.signals->Set("ladderClimb"_name);
    velocity.x = MoveToTarget(follower.position.x, next.position.x, follower.followSpeed * 0.5f);
    velocity.y = MoveToTarget(follower.position.y, next.position.y, follower.ladderSpeed);
}

void StateWall::Execute(TargetPathfindingBase& follower, Vector2& velocity) {
    if (LeavesClimb(follower, velocity)) return;
    if (!follower.currentNode->wall) {
        BackToFollow(follower);
        return;
    }
    const PathNode& next = *follower.nextNode;
    // It presses one unit into the wall, so that the mover keeps touching it.
    const float wallX = next.position.x + (next.wallLeft ? -1.f : 1.f);
    velocity = {MoveToTarget(follower.position.x, wallX, follower.followSpeed * 0.5f), 0};
    // Until the wall is touched the vertical velocity stays 0, so it doesn't climb in mid-air.
    if (!follower.world->onWall()) return;
    follower.signals->Set("wallClimb"_name);
    velocity.y = MoveToTarget(follower.position.y, next.position.y, follower.wallSpeed);
}

void StateMoving::Execute(TargetPathfindingBase& follower, Vector2& velocity) {
    const MovingPlatformInfo& platform = follower.world->mp;
    if (!platform.standing()) return;
    // This refers to the field, not to a copy, so after RemoveNode it is the new future node.
    const Ref<PathNode>& future = follower.futureNode;
    if (follower.nextNode->moving && future && future->moving) RemoveNode(follower);
    if (!follower.currentNode->moving) {
        follower.state = PathState::Follow;
        return;
    }
    // Below a squared speed of 0.001, about 0.03 units a second, the platform counts as stopped.
    // Jumping off needs that, and `canFollow` set by earlier motion.
    if (platform.velocity().LengthSquared() >= 0.001f) {
        canFollow = true;
    } else if (canFollow && future && !future->moving && follower.world->onGround &&
               follower.nextNode->Same(follower.currentNode)) {
        Jump(follower, velocity);
    }
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
