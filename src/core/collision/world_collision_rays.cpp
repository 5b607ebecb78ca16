#include "core/collision/world_collision.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine {
namespace {

/// Lets a ray reach the surface that the ray before it hit, whatever the rounding.
constexpr float slack = 0.0001f;
/// Degrees. Anything flatter faces up.
constexpr float flattestWall = 89.95f;

bool IsEdge(const Hit& hit) { return As<EdgeCollider>(hit.collider.Get()) != nullptr; }

}  // namespace

void WorldCollision::HorizontalPass(Vector2& displacement, Slopes slopes) {
    if (displacement.x == 0) return;
    const float sign = Maths::Sign(displacement.x);
    const float gap = 2 * box.skin.x;
    float length = std::abs(displacement.x) + gap;

    for (int ray = 0; ray < box.rays.x; ++ray) {
        const Hit hit = Cast(box.SideRayOrigin(sign, ray), box.right * sign, length);
        if (!hit) {
            missedAHorizontal = true;
            continue;
        }
        if (ray == 0 && slopes == Slopes::Climb) {
            const Climb climb = FindSlopeToClimbUp(displacement, hit);
            if (climb == Climb::Climbed) return;
            if (climb == Climb::RisesFaster) continue;
        }
        SetWall(hit, sign);
        if (slopes != Slopes::TreatAsWall && Angle(hit.normal, box.up) <= flattestWall) {
            displacement.x = 0;
            return;
        }
        const float distance = std::max(hit.distance, gap);
        displacement.x = sign * (distance - gap);
        length = distance + slack;
    }
}

void WorldCollision::SetWall(const Hit& hit, float sign) {
    wallCollider = hit.collider;
    wallTransform = hit.transform;
    wallNormal = hit.normal;
    leftWall = sign < 0;
    rightWall = sign > 0;
}

void WorldCollision::VerticalPass(Vector2& displacement) {
    if (displacement.y == 0) return;
    const float sign = Maths::Sign(displacement.y);
    float nearest = std::abs(displacement.y) + box.skin.y;
    float length = nearest;

    for (int ray = 0; ray < box.rays.y; ++ray) {
        const Hit hit = VerticalCast(ray, box.VerticalRayOrigin(sign, ray, displacement.x), sign, length);
        if (!hit || (IsEdge(hit) && IgnoreEdge2D(*hit.transform, sign))) {
            missedAVertical = true;
            continue;
        }
        const std::optional<float> distance = BlockingDistance(hit, sign, displacement.y > 0);
        if (!distance) continue;
        nearest = std::min(*distance, nearest);
        // A surface inside the skin pushes the box back out.
        displacement.y = sign * (nearest - box.skin.y);
        length = std::max(nearest, box.skin.y + slack);
        SetFloorOrCeiling(hit, sign);
        verticalTransform = hit.transform;
        verticalCollider = hit.collider;
    }
}

/// The outer rays run along the box's sides. A side lying on a wall's face starts its ray on the wall's border, which
/// counts as inside the wall: taken as it stands, that would push the box out along the face, up the wall a skin a
/// frame. Such a ray starts again a horizontal skin inward, where only what lies under or over the box can stop it.
Hit WorldCollision::VerticalCast(int ray, Vector2 origin, float sign, float length) const {
    const Hit hit = Cast(origin, box.up * sign, length);
    if (!hit || hit.distance > 0) return hit;
    const float inward = ray == 0 ? 1.0f : ray == box.rays.y - 1 ? -1.0f : 0.0f;
    return inward == 0 ? hit : Cast(origin + box.right * (box.skin.x * inward), box.up * sign, length);
}

/// A platform may have moved into the skin, and must not shove the character for that.
std::optional<float> WorldCollision::BlockingDistance(const Hit& hit, float sign, bool rising) const {
    if (useMovingPlatform) {
        if (mp.latched() && hit.distance < box.skin.y) return box.skin.y;
        if (hit.distance == 0 && hit.collider->Owner().Layer() == WorldManager::platformLayer) {
            return rising ? std::nullopt : std::optional(box.skin.y);
        }
    }
    if (sign < 0 && ignoreYDown && hit.distance == 0) return std::nullopt;
    return hit.distance;
}

void WorldCollision::SetFloorOrCeiling(const Hit& hit, float sign) {
    if (sign < 0) onGround = true;
    onCeiling = !onGround;
    groundNormal = hit.normal;
}

bool WorldCollision::IgnoreEdge2D(const Transform& edge, float sign) const {
    const Name tag = edge.Owner().Tag();
    if (sign > 0) return (holdingJump || jumpThroughEdge) && tag != "Edge2DDownOnly"_name;
    const bool drops = skipDownEdge == Edge2DSkip::OnDownHold ? holdingDown : pressedDown;
    return sign < 0 && drops && tag != "Edge2DUpOnly"_name && tag != "Beam"_name;
}

void WorldCollision::HorizontalCornerPass(Vector2& displacement) {
    if (!horizontalCorners || displacement.x == 0) return;
    const float sign = Maths::Sign(displacement.x);
    const float inset = box.size.x / 4;
    const Vector2 climb = climbingSlopeUp ? box.up * displacement.y : Vector2::zero;
    const auto distance =
        CastCorners(climb, {box.size.x / 2, box.size.y}, box.right * sign, std::abs(displacement.x) + inset);
    if (!distance) return;

    const float allowed = sign * (*distance - inset);
    if (climbingSlopeUp) displacement.y *= std::abs(allowed / displacement.x);
    displacement.x = allowed;
    climbingSlopeUp = false;
    onSpikeX = true;
}

bool WorldCollision::MayLandOnPeak(Vector2 displacement) const {
    if (!climbSlopes || displacement.y >= 0) return false;
    return !onGround || Angle(groundNormal, box.up) >= 0.01f;
}

void WorldCollision::DownwardCornerPass(Vector2& displacement) {
    constexpr float wallClearance = 0.025f;
    const float inset = box.sizeY / 4;
    const auto distance = CastCorners(box.right * displacement.x, {box.size.x - wallClearance, box.sizeY / 2}, box.down,
                                      std::abs(displacement.y) + inset);
    if (!distance) return;
    displacement.y = inset - *distance;
    onSpikeY = onGround = true;
}

std::optional<float> WorldCollision::CastCorners(Vector2 offset, Vector2 size, Vector2 direction, float length) const {
    const Hit hit = Physics::CastBox(box.center() + offset, size, box.angle(), direction, length, collisionLayer);
    return Compute::Valid(hit) && !IsEdge(hit) ? std::optional(hit.distance) : std::nullopt;
}

}  // namespace Corvane::TaldorEngine
