#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "combat/projectiles/projectile_base.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::AI {

enum class UseAIRotation { No, Yes };

/// Fires at a target, or along the way the AI is turned.
class ShootProjectileAtTarget final : public Action {
    DESCRIBED(ShootProjectileAtTarget);

public:
    Ref<ProjectileBase> projectile;
    UseAIRotation rotateTo = UseAIRotation::No;
    Ref<Blackboard> target;
    Ref<Transform> firePoint;
    float offset = 0;  ///< Degrees from the AI's right axis, when it fires the way it is turned.
    bool mirrorFirePoint = false;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!projectile || !target || !firePoint) return Failure;
        const Vector2 right = GetTransform().Right().XY();
        if (rotateTo == UseAIRotation::Yes) {
            projectile->FireProjectile(firePoint->PositionXY(), Compute::RotateVector(right, offset), Vector2::zero);
            return Success;
        }
        const auto point = PointOf(target);
        if (!point) return Failure;
        const Vector2 own = GetTransform().PositionXY();
        const float side = point->x < own.x ? -1 : 1;
        const float angle = Compute::AngleDirection(right * side, (*point - own).Normalized());
        if (mirrorFirePoint) Compute::FlipLocalPositionX(*firePoint, side);
        // A shot to the left is turned over, so its sprite is not drawn upside down.
        const Vector3 turn = side < 0 ? Vector3(0, 180, -angle) : Vector3(0, 0, angle);
        projectile->FireProjectile(firePoint->PositionXY(), Quaternion::FromEuler(turn), Vector2::zero);
        return Success;
    }
};
DESCRIBE(ShootProjectileAtTarget, Action, FIELDS(projectile, rotateTo, target, firePoint, offset, mirrorFirePoint));

/// Fires a shot from a point, a target or the AI itself, along a set direction.
class SpawnProjectile final : public Action {
    DESCRIBED(SpawnProjectile);

public:
    enum class PositionType { Point, Target, AI_Position };

    Ref<ProjectileBase> projectile;
    Vector2 direction;
    PositionType type = PositionType::Point;
    Ref<Blackboard> target;
    Vector2 position;  ///< In the world.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!projectile) return Failure;
        std::optional<Vector2> from = position;
        if (type == PositionType::Target) from = PointOf(target);
        if (type == PositionType::AI_Position) from = root.position;
        if (!from) return Failure;
        projectile->FireProjectileStatic(*from, direction);
        return Success;
    }
};
DESCRIBE(SpawnProjectile, Action, FIELDS(projectile, direction, type, target, position));

}  // namespace Corvane::TaldorEngine::AI
