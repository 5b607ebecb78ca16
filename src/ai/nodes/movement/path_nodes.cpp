#include "ai/blackboard/target_lists.h"
#include "ai/nodes/movement/steering.h"
#include "ai/pathfinding/pathfinding_basic.h"
#include "ai/pathfinding/target_pathfinding.h"
#include "ai/pathfinding/target_pathfinding_rt.h"
#include "core/input/input_button.h"
#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine::AI {

using BlackboardData::TargetPathfinding;
using BlackboardData::TargetPathfindingBase;
using BlackboardData::TargetPathfindingBasic;
using BlackboardData::TargetPathfindingRT;

/// When a chase along a path is over.
enum class PathTargetFind {
    ReachedPathEnd,        ///< The follower has come to the end of its path.
    TargetWithinDistance,  ///< The target is within `findDistance`.
};

namespace {

/// Within 0.52 of the box's width and height of the character; an axis of 0 does not count.
bool Found(Vector2 findDistance, Vector2 character, Vector2 target) {
    const auto within = [](float size, float a, float b) { return size == 0 || std::abs(a - b) <= 0.52f * size; };
    return within(findDistance.x, character.x, target.x) && within(findDistance.y, character.y, target.y);
}

}  // namespace

/// Chases a target over a path map, asking for a new path when the target moves on or changes floors.
class GraphPathfinder : public Action {
    DESCRIBED(GraphPathfinder);

public:
    Ref<Blackboard> pathfinding;
    Ref<Blackboard> target;
    PathTargetFind findType = PathTargetFind::ReachedPathEnd;
    Vector2 findDistance{1, 1};
    float resetDistance = 1;      ///< How far the target may move before the path is worked out again.
    bool useFindDistance = true;  ///< Off, it chases for ever.

protected:
    virtual TargetPathfindingBase* Follower() const = 0;
    /// The ground row under a point, if there is ground.
    virtual std::optional<int> GroundRowAt(Vector2 point) const = 0;

private:
    NodeState RunNodeLogic(Root& root) override {
        TargetPathfindingBase* path = Follower();
        if (!path || !target) return Failure;
        if (IsFirstFrame()) {
            path->ResetState(root.world, root.gravity, root.signals, target->GetTarget(0));
            targetGridY = path->targetY;
        }
        if (useFindDistance && Arrived(*path, root)) return Success;
        if (IsFirstFrame()) {
            const float cell = path->cellSize();
            findDistance = Max(findDistance, {cell, cell});
            previousPosition = target->GetTarget(0);
            calculatePath = true;
        } else {
            path->RunPathFollower(root.velocity);
        }

        if (!path->pathSafeToChagne()) return Running;
        const Vector2 point = target->GetTarget(0);
        if (target->hasNoTargets) return Running;
        if (calculatePath || TargetPlaneChanged(point) || Distance(point, previousPosition) > resetDistance) {
            previousPosition = point;
            path->instant = calculatePath;
            path->CalculatePath(target);
            calculatePath = false;
        }
        return Running;
    }

    bool Arrived(TargetPathfindingBase& path, const Root& root) {
        if (findType == PathTargetFind::ReachedPathEnd) return path.AtFinalTarget() && path.CanExit();
        const Vector2 point = target->GetTarget(0);
        return Found(findDistance, root.position, point) && path.CanExit() && !target->hasNoTargets;
    }

    /// So a target that jumps between floors is chased at once, and one that walks along a floor after a while.
    bool TargetPlaneChanged(Vector2 point) {
        const std::optional<int> row = GroundRowAt(point + Follower()->cellYOffset());
        if (!row || *row == targetGridY) return false;
        targetGridY = *row;
        return true;
    }

    Vector2 previousPosition;
    bool calculatePath = false;
    int targetGridY = 0;
};
DESCRIBE(GraphPathfinder, Action, FIELDS(pathfinding, target, findType, findDistance, resetDistance, useFindDistance));

/// Over a baked grid.
class Pathfinder final : public GraphPathfinder {
    DESCRIBED(Pathfinder);

    TargetPathfindingBase* Follower() const override { return As<TargetPathfinding>(pathfinding.Get()); }
    std::optional<int> GroundRowAt(Vector2 point) const override {
        const auto* path = As<TargetPathfinding>(pathfinding.Get());
        if (!path->map || path->map->grid.empty()) return std::nullopt;
        const PathNode& node = path->map->PositionToNode(point);
        return node.ground ? std::optional(node.y) : std::nullopt;
    }
};
DESCRIBE(Pathfinder, GraphPathfinder);

/// Over a tilemap graph.
class PathfinderRT final : public GraphPathfinder {
    DESCRIBED(PathfinderRT);

    TargetPathfindingBase* Follower() const override { return As<TargetPathfindingRT>(pathfinding.Get()); }
    std::optional<int> GroundRowAt(Vector2 point) const override {
        const auto* path = As<TargetPathfindingRT>(pathfinding.Get());
        const PathNode* node = path->map ? path->map->PositionToNode(point) : nullptr;
        return node && node->ground ? std::optional(node->y) : std::nullopt;
    }
};
DESCRIBE(PathfinderRT, GraphPathfinder);

/// Flies after a target over a free-movement grid.
class PathfinderBasic final : public Action {
    DESCRIBED(PathfinderBasic);

public:
    Ref<Blackboard> pathfindingBasic;
    Ref<Blackboard> target;
    float resetDistance = 3;
    Vector2 findDistance{1, 1};
    bool useFindDistance = true;
    PathTargetFind findType = PathTargetFind::ReachedPathEnd;

private:
    NodeState RunNodeLogic(Root& root) override {
        auto* path = As<TargetPathfindingBasic>(pathfindingBasic.Get());
        if (!path || !target) return Failure;
        if (IsFirstFrame()) collectedBefore = path->collected();
        if (useFindDistance && Arrived(*path, root)) return Success;
        if (IsFirstFrame()) {
            previousPosition = target->GetTarget(0);
            refreshed = true;
        } else {
            path->RunPathFollower(root.velocity);
        }
        const Vector2 point = target->GetTarget(0);
        if (!target->hasNoTargets && (refreshed || Distance(point, previousPosition) > resetDistance)) {
            previousPosition = point;
            path->CalculatePath(target);
            refreshed = false;
        }
        return Running;
    }

    /// The end of a path counts only once this run has had a path: an empty one is no arrival before that.
    bool Arrived(const TargetPathfindingBasic& path, const Root& root) const {
        if (findType == PathTargetFind::ReachedPathEnd) {
            return path.collected() > collectedBefore && path.path.empty();
        }
        const Vector2 point = target->GetTarget(0);
        return Found(findDistance, root.position, point) && !target->hasNoTargets;
    }

    Vector2 previousPosition;
    bool refreshed = false;
    int collectedBefore = 0;
};
DESCRIBE(PathfinderBasic, Action,
         FIELDS(pathfindingBasic, target, resetDistance, findDistance, useFindDistance, findType));

/// Lets a follower on a baked grid pass through other units, or makes it wait for them.
class IgnoreBlockUnits final : public Action {
    DESCRIBED(IgnoreBlockUnits);

public:
    Ref<Blackboard> pathfinding;
    bool ignoreUnits = false;

private:
    NodeState RunNodeLogic(Root&) override {
        if (auto* path = As<TargetPathfinding>(pathfinding.Get())) path->ignoreUnits = ignoreUnits;
        return Success;
    }
};
DESCRIBE(IgnoreBlockUnits, Action, FIELDS(pathfinding, ignoreUnits));

/// Moves between the points of a list, to the nearest one in the direction of each button pressed.
class FollowGraphPoints final : public Action {
    DESCRIBED(FollowGraphPoints);

public:
    Ref<Blackboard> target;
    Ref<InputButtonSO> left, right, up, down;
    float speed = 10;

private:
    static constexpr float lane = 0.25f;  ///< How far off its row or column a point may lie.

    void WhenCreated() override {
        for (InputButtonSO* button : {left, right, up, down}) WorldManager::RegisterInput(button);
    }
    void WhenStarted() override { targetPoints = As<BlackboardData::TargetPoints>(target.Get()); }

    NodeState RunNodeLogic(Root& root) override {
        if (!targetPoints) return Failure;
        if (IsFirstFrame()) {
            isActive = true;
            currentTarget = targetPoints->GetNearestTarget(root.position);
        }
        const std::pair<InputButtonSO*, Vector2> directions[] = {
            {left, Vector2::left}, {right, Vector2::right}, {down, Vector2::down}, {up, Vector2::up}};
        for (const auto& [button, direction] : directions) {
            if (button && button->Pressed(true)) Choose(root.position, direction);
        }
        if (!isActive || Root::deltaTime == 0) return Running;
        root.velocity = VelocityTowards(root.position, currentTarget, speed);
        if (root.position == currentTarget) isActive = false;
        return Running;
    }

    void Choose(Vector2 position, Vector2 direction) {
        std::optional<Vector2> nearest;
        for (const Vector2 point : targetPoints->point) {
            const Vector2 offset = point - position;
            const bool ahead = Dot(offset, direction) > 0;
            const float aside = direction.x != 0 ? offset.y : offset.x;
            if (!ahead || std::abs(aside) > lane) continue;
            if (!nearest || offset.LengthSquared() < (*nearest - position).LengthSquared()) nearest = point;
        }
        if (!nearest) return;
        currentTarget = *nearest;
        isActive = true;
    }

    bool isActive = false;
    Vector2 currentTarget;
    Ref<BlackboardData::TargetPoints> targetPoints;
};
DESCRIBE(FollowGraphPoints, Action, FIELDS(target, left, right, up, down, speed));

/// Crawls round a platform, over its edges and up its walls, or turns back at them by chance.
class FollowPlatformWalls final : public Action {
    DESCRIBED(FollowPlatformWalls);

public:
    float speed = 0;        ///< Its sign is the way it crawls.
    float probability = 1;  ///< Of going round a corner rather than turning back.

private:
    NodeState RunNodeLogic(Root& root) override {
        const WorldCollision& world = *root.world;
        const BoxInfo& box = world.box;
        const auto direction = static_cast<float>(root.direction);
        if (root.onGround() && world.onWall()) {
            const Hit hit =
                Physics::CastRay(box.topCenter(), box.right * direction, box.size.x, WorldManager::collisionMask);
            if (ChangeDirection(root, hit, direction)) return Success;
        }
        if (root.onGround() && world.missedAVertical) {
            const Vector2 origin = box.BottomCorner(direction) - box.up * (box.skin.y * 2);
            const Hit hit = Physics::CastRay(origin, box.right * -direction, box.size.x, WorldManager::collisionMask);
            if (ChangeDirection(root, hit, -direction)) return Success;
        }
        root.velocity.x += speed;
        return Running;
    }

    void OnReset(bool, bool) override { oldNormal = Vector2::zero; }

    /// Goes round onto the surface hit, or turns back; false if there is nothing new to turn onto.
    bool ChangeDirection(Root& root, const Hit& hit, float rotation) {
        if (!hit || hit.distance == 0 || Distance(hit.normal, oldNormal) <= 0.1f) return false;
        oldNormal = hit.normal;
        if (probability >= 0 && probability < 1 && Random::Value() >= probability) {
            speed = -speed;
            // Facing the old way, it would meet the same corner again at once.
            root.direction = speed < 0 ? -1 : 1;
            return true;
        }
        Transform& transform = GetTransform();
        const Vector3 angles = transform.LocalEuler();
        transform.SetLocalEuler({angles.x, angles.y, angles.z + 90 * rotation});
        transform.SetPosition(Vector3(hit.point, 0));
        root.world->box.Update();
        return true;
    }

    Vector2 oldNormal;
};
DESCRIBE(FollowPlatformWalls, Action, FIELDS(speed, probability));

}  // namespace Corvane::TaldorEngine::AI
