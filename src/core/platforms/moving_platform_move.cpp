/*
 * Moves riders by a platform's motion, as far as the level lets them go. MovePassengers picks each
 * rider's source of motion, a launch before a latch, and MovePassenger lets Carry trim it with
 * rays before moving the transform. Carry's passes share one displacement, so slopes and walls
 * settle x before the vertical rays are cast. They also write the rider's contact state and report
 * crushes.
 */
#include "core/platforms/moving_platform_move.h"

#include "core/collision/world_collision.h"
#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine::MovingPlatformMove {
namespace {

Hit Cast(Vector2 origin, Vector2 direction, float length) {
    return Physics::CastRay(origin, direction, length, WorldManager::collisionMask);
}

float Cosine(float degrees) { return std::cos(degrees * Maths::degreesToRadians); }

/// One displacement of a rider, as the level cuts it short.
class Carry {
public:
    Carry(WorldCollision& rider, Vector2 displacement, LatchMPType latch, Ref<Transform> platform)
        : rider(rider), box(rider.box), displacement(displacement), latch(latch), platform(platform) {}

    Vector2 Resolve() {
        // A rising carry is not bent down a slope. Descend comes first because Climb compares its
        // own rise with the y left here.
        if (displacement.x != 0 && displacement.y <= 0) Descend();
        if (displacement.x != 0) HorizontalPass();
        if (displacement.y != 0) VerticalPass();
        return displacement;
    }

private:
    void Descend() {
        const Hit slope = rider.FindSlopeBehind(displacement.x, WorldManager::collisionMask);
        if (!slope) return;
        // An x of 2 on a 45 degree slope lowers y by 2, which keeps the rider on the slope.
        displacement.y -= std::abs(displacement.x) * std::tan(Angle(slope.normal, box.up) * Maths::degreesToRadians);
        rider.onGround = rider.climbingSlopeDown = true;
        rider.groundNormal = slope.normal;
    }

    void HorizontalPass() {
        const float sign = Maths::Sign(displacement.x);
        const float gap = 2 * box.skin.x;
        float length = std::abs(displacement.x) + gap;
        for (int ray = 0; ray < box.rays.x; ++ray) {
            const Hit hit = Cast(box.SideRayOrigin(sign, ray), Vector2::right * sign, length);
            if (!Obstructs(hit) || hit.transform == climbedSlope || (ray == 0 && Climb(hit))) continue;
            if (rider.mp.pushed.x != 0 || latch == LatchMPType::Holding) rider.mp.CrushedByPlatform(platform);
            rider.SetWall(hit, sign);
            // With a skin of 0.1 the gap is 0.2: a move of 1 casts 1.2, and a hit at 0.7 leaves
            // 0.5. The remaining rays are cast no longer than this, and a hit inside the gap
            // leaves 0 rather than a move backwards.
            length = std::max(hit.distance, gap);
            displacement.x = sign * (length - gap);
        }
    }

    /// Unlike a walk, a carry keeps its sideways speed up a slope.
    bool Climb(Hit slope) {
        const std::optional<float> angle = rider.WalkableAngle(slope);
        if (!angle) return false;
        const float sign = Maths::Sign(displacement.x);
        const Vector2 foot = box.BottomExactCorner(sign);
        // Moving 1 sideways at 60 degrees takes a stride of 2 along the slope.
        const float stride = std::abs(displacement.x) / Cosine(*angle);
        std::optional<Vector2> climb = WorldCollision::ClimbAlong(slope, foot, stride, sign);
        if (!climb) return false;

        const Hit next = Cast(box.BottomCorner(sign), *climb / stride, stride);
        if (const std::optional<float> steeper = rider.WalkableAngle(next, *angle)) {
            slope = next;
            climb = WorldCollision::ClimbAlong(slope, foot, stride / Cosine(*steeper), sign);
        }
        // If the carry already lifts the rider more than the slope would, the caller treats the
        // hit as a wall.
        if (!climb || climb->y < displacement.y || climb->x == 0) return false;

        displacement = *climb;
        climbedSlope = slope.transform;
        rider.onGround = rider.climbingSlopeUp = true;
        rider.groundNormal = slope.normal;
        return true;
    }

    void VerticalPass() {
        const float sign = Maths::Sign(displacement.y);
        float length = std::abs(displacement.y) + box.skin.y;
        for (int ray = 0; ray < box.rays.y; ++ray) {
            // The origins take in the x that is left, so a floor or ceiling is sought where the
            // rider ends up sideways.
            const Hit hit = Cast(box.VerticalRayOrigin(sign, ray, displacement.x), Vector2::up * sign, length);
            if (!Obstructs(hit)) continue;
            if (rider.mp.pushed.y != 0 || PlatformIsBehind()) rider.mp.CrushedByPlatform(platform);
            rider.SetFloorOrCeiling(hit, sign);
            length = std::max(hit.distance, box.skin.y);
            displacement.y = sign * (length - box.skin.y);
        }
    }

    // A rider standing on a rising platform is squeezed against a ceiling, but on a sinking one it
    // merely lands. A Ceiling latch is the reverse.
    bool PlatformIsBehind() const {
        return latch == LatchMPType::Standing ? displacement.y > 0
                                              : latch == LatchMPType::Ceiling && displacement.y < 0;
    }
    bool Obstructs(const Hit& hit) const { return hit && hit.transform != platform; }

    WorldCollision& rider;
    const BoxInfo& box;
    Vector2 displacement;
    const LatchMPType latch;
    const Ref<Transform> platform;
    Ref<Transform> climbedSlope;
};

bool LaunchIsOver(const WorldCollision& rider) {
    // Touching a wall while still rising does not end a launch.
    const bool slidesDownWall = rider.onWall() && rider.oldVelocity.y < 0;
    return rider.onGround || rider.onCeiling || rider.interactableWasHit || slidesDownWall || !rider.mp.jumpValid();
}

void CarryAlong(WorldCollision& rider) {
    MovingPlatformInfo& ride = rider.mp;
    // A push left from earlier would turn a plain hit into a crush. With it zeroed and the latch
    // None, a launched rider is stopped without being crushed.
    ride.pushed = Vector2::zero;
    if (ride.launching) {
        if (LaunchIsOver(rider)) return ride.ClearLaunch();
        MovePassenger(rider, ride.LaunchVelocity(), LatchMPType::None, ride.jumpTransform());
    } else if (ride.latched()) {
        MovePassenger(rider, ride.velocity() * Time::Delta(), ride.latch, ride.transform());
    }
}

}  // namespace

void MovePassengers(const Registry<WorldCollision>& passengers) { passengers.ForEach(CarryAlong); }

void MovePassenger(WorldCollision& rider, Vector2 displacement, LatchMPType latch, Ref<Transform> platform) {
    // The ray origins come from the box, so it is refreshed before the casts and again once the
    // transform has moved.
    rider.box.Update();
    const Vector2 allowed = Carry(rider, displacement, latch, platform).Resolve();
    rider.transform->Move(allowed);
    rider.box.Update();
}

}  // namespace Corvane::TaldorEngine::MovingPlatformMove
