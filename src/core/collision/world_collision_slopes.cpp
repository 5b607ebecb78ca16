/*
 * Bends a sideways move along walkable slopes, up, down and over crests. The climbing half is
 * entered from `HorizontalPass` when its first ray hits: `ValidateSlope` replaces the displacement
 * with a step along the surface, and `DiagonalClimbUp` then shortens that step. Descending tilts
 * the displacement before the box leaves the slope. `SlopeTransition` instead moves the box
 * itself, down and then back, by running the ordinary passes again. The paths share `onGround`,
 * `groundNormal` and the climbing flags, which later steps read.
 */
#include "core/collision/world_collision.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine {

// Empty for a miss or an angle outside the range from `above` to `maxSlopeAngle`. `ValidateSlope`
// passes the current facet's angle as `above`, so that only a steeper one counts.
std::optional<float> WorldCollision::WalkableAngle(const Hit& hit, float above) const {
    if (!Compute::Valid(hit)) return std::nullopt;
    const float angle = Angle(hit.normal, box.up);
    return Compute::Between(angle, above, maxSlopeAngle) ? std::optional(angle) : std::nullopt;
}

// Casts down from the trailing corner, the last to leave a slope that falls away. The dot product
// is positive when the normal leans the way of travel, which means the surface descends that way.
Hit WorldCollision::FindSlopeBehind(float sideways, LayerMask layers) const {
    const Hit hit = Physics::CastRay(box.BottomCorner(-sideways), box.down, std::abs(sideways) + box.skin.y, layers);
    return WalkableAngle(hit) && Dot(box.right * Maths::Sign(sideways), hit.normal) > 0 ? hit : Hit();
}

// Finds the point on the slope's line that lies `distance` from the foot, as an offset from the
// foot. The stride thus keeps its length although the slope begins some way ahead.
std::optional<Vector2> WorldCollision::ClimbAlong(const Hit& slope, Vector2 foot, float distance, float sign) {
    const Vector2 uphill = slope.normal.Perpendicular() * -sign;
    return Compute::FindLineCircleCrossing(Vector2::zero, distance, slope.point - foot, uphill);
}

void WorldCollision::FindSlopeToClimbDown(Vector2& displacement) {
    if (!climbSlopes || !wasOnGround || displacement.x == 0 || displacement.y >= 0) return;
    const Hit slope = FindSlopeBehind(displacement.x, collisionLayer);
    if (!slope) return;

    const float radians = Angle(slope.normal, box.up) * Maths::degreesToRadians;
    // Must come before `x` is scaled, since both parts derive from the full stride. On a 30 degree
    // slope, a stride of 1 adds a drop of 0.5 and leaves 0.866 sideways.
    displacement.y -= std::sin(radians) * std::abs(displacement.x);
    displacement.x *= std::cos(radians);
    onGround = climbingSlopeDown = true;
    verticalTransform = slope.transform;
    groundNormal = slope.normal;
}

WorldCollision::Climb WorldCollision::FindSlopeToClimbUp(Vector2& displacement, const Hit& slope) {
    const std::optional<float> angle = WalkableAngle(slope);
    const Climb climb = angle ? ValidateSlope(displacement, slope, *angle) : Climb::Failed;
    if (climb == Climb::Climbed) DiagonalClimbUp(displacement);
    return climb;
}

/// Walks the leading foot up the slope, and on up any steeper facets in its way.
WorldCollision::Climb WorldCollision::ValidateSlope(Vector2& displacement, Hit slope, float slopeAngle) {
    constexpr int mostFacets = 25;
    constexpr float lift = 0.001f;
    const float stride = std::abs(displacement.x);
    const Vector2 foot = box.BottomExactCorner(displacement.x) + box.up * lift;

    std::optional<Vector2> climb;
    for (int facet = 0; facet < mostFacets; ++facet) {
        // Each round starts from the same foot with the whole stride, so a steeper facet replaces
        // the earlier climb and does not add to it.
        climb = ClimbAlong(slope, foot, stride, Maths::Sign(displacement.x));
        if (!climb) return Climb::Failed;
        const Hit next = Cast(foot, climb->Normalized(), stride + lift);
        const std::optional<float> steeper = WalkableAngle(next, slopeAngle);
        if (!steeper) break;
        slope = next;
        slopeAngle = *steeper;
    }

    const Vector2 step = ToLocalVector(*climb);
    // A jump that already outpaces the climb keeps its displacement: rising 0.3 against a step of
    // 0.1 leaves the slope alone, and `HorizontalPass` goes on to its next ray.
    if (step.y < displacement.y) return Climb::RisesFaster;
    if (step.x == 0) return Climb::Failed;
    displacement = step;
    onGround = climbingSlopeUp = true;
    verticalTransform = slope.transform;
    groundNormal = slope.normal;
    return Climb::Climbed;
}

/// Cuts a climb short at whatever stands in the way above the foot.
void WorldCollision::DiagonalClimbUp(Vector2& displacement) {
    const float sign = Maths::Sign(displacement.x);
    const Vector2 foot = box.BottomExactCorner(sign);
    // Taken once, as a hit may shrink the displacement to zero. The length to divide by is not
    // zero, because `ValidateSlope` reports `Climbed` only for a step with some `x`.
    const Vector2 direction = displacement / displacement.Length();
    float length = displacement.Length() + box.skin.x;

    // Ray 0 is left out: it is the one that found the slope.
    for (int ray = 1; ray < box.rays.x; ++ray) {
        const Vector2 origin = foot + box.up * (box.spacing.y * ray + 2 * box.skin.y);
        const Hit hit = Cast(origin, box.ToWorldSpace(direction), length);
        if (!hit) {
            missedAHorizontal = true;
            continue;
        }
        // The floor of one skin keeps the step from turning backwards. A hit at 0.3 with a skin of
        // 0.02 leaves a step of 0.28, and later rays matter only if they hit nearer.
        length = std::max(hit.distance, box.skin.x);
        displacement = direction * (length - box.skin.x);
        SetWall(hit, sign);
    }
}

/// Keeps the box on the ground where its stride would carry it off a crest.
void WorldCollision::SlopeTransition(Vector2 displacement) {
    if (displacement.x == 0 || !climbSlopes || onCeiling) return;
    const float travel = displacement.Length();
    const float sign = Maths::Sign(displacement.x);
    if (climbingSlopeUp || (canTransition() && displacement.y <= 0 && FindWall(travel, sign))) Transition(travel, sign);
}

/// Looks back under the box for a walkable facet other than the one it stands on.
bool WorldCollision::FindWall(float travel, float sign) const {
    // The three rays tilt by 0, 10 and 20 degrees and reach further each time. The first to hit
    // decides, even if its surface is refused.
    for (int ray = 0; ray < 3; ++ray) {
        const Vector2 direction = Compute::Rotate(box.right * -sign, ray * 10 * sign);
        const Hit hit = Cast(box.BottomExactCorner(sign), direction, travel + 0.1f * (ray + 1) + box.sizeX);
        if (hit) return hit.distance > 0 && Angle(hit.normal, box.up) <= maxSlopeAngle && hit.normal != groundNormal;
    }
    return false;
}

void WorldCollision::Transition(float travel, float sign) {
    // Drops by the distance travelled and, if nothing stopped that, moves back against the travel
    // to meet the far side of the crest. The order matters, since the second move casts from the
    // lowered box.
    if (!ModeDown(-travel) && ModeToSide(-travel * sign)) onGround = true;
}

/// Moves, and says whether something stopped it; so does ModeToSide.
bool WorldCollision::ModeDown(float y) {
    Vector2 displacement{0, y};
    VerticalPass(displacement);
    DownwardCornerPass(displacement);
    Apply(displacement);
    // An exact comparison works here because the passes leave `y` untouched unless something is
    // hit.
    return displacement.y != y;
}

bool WorldCollision::ModeToSide(float x) {
    Vector2 displacement{x, 0};
    HorizontalPass(displacement, Slopes::TreatAsWall);
    Apply(displacement);
    return displacement.x != x;
}

Vector2 WorldCollision::ToLocalVector(Vector2 vector) const {
    const Vector2 scale = transform->WorldScale().XY();
    // A scale of zero on either axis gives a zero vector, where the division would have no usable
    // result.
    return scale.x * scale.y == 0 ? Vector2::zero : transform->InverseTransformDirection(vector).XY() / scale;
}

}  // namespace Corvane::TaldorEngine
