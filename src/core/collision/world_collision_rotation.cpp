/*
 * Turns the box to match the ground it stands on, or back upright in flight. `RotateToSlope` picks
 * between the two from `onGround`, so it relies on flags that the collision passes have already
 * set. Both paths choose a pivot and a target normal and hand them to `RotatePlayer`, which eases
 * towards the normal over several frames and undoes a turn that would overlap something.
 */
#include "core/collision/world_collision.h"
#include "core/maths/compute.h"
#include "core/utility/util.h"

namespace Corvane::TaldorEngine {

using Compute::Valid;

void WorldCollision::RotateToSlope(Vector2 displacement, float deltaTime) {
    if (!climbSlopes || !rotateToSlope) return;
    if (onGround) {
        // An upright box whose vertical rays all hit skips the casts. The angle test lets a tilted
        // box level out again on flat ground.
        if (missedAVertical || climbingSlopeUp || box.angle() != 0) LeanWithGround(deltaTime);
    } else if (rectifyInAir && displacement.y > 0) {
        RightItself(displacement, deltaTime);
    }
}

void WorldCollision::LeanWithGround(float deltaTime) {
    const auto under = [&](float side) {
        return Cast(box.BottomCorner(side) + box.skinY(), box.down, 2 * box.skin.y + box.size.x);
    };
    const auto roundTheCorner = [&](float side) {
        return Cast(box.BottomCorner(side) + box.down * box.size.x / 2, box.right * -side, box.size.x);
    };
    Hit left = under(-1);
    Hit right = under(1);
    // With one foot over an edge, this looks from half a width below that foot back towards the
    // body, to find the face round the corner.
    if (rotateToWall && Valid(left) && !Valid(right)) right = roundTheCorner(1);
    if (rotateToWall && Valid(right) && !Valid(left)) left = roundTheCorner(-1);
    if (!Valid(left) && !Valid(right)) return;

    const bool onBothFeet = Valid(left) && Valid(right);
    // Pivoting on the nearer contact keeps that foot in place while the other side swings.
    const Hit& nearer = (onBothFeet ? left.distance <= right.distance : Valid(left)) ? left : right;
    const Vector2 normal = onBothFeet ? (right.point - left.point).Normalized().Perpendicular() : nearer.normal;
    RotatePlayer(nearer.point, normal, deltaTime);
}

void WorldCollision::RightItself(Vector2 displacement, float deltaTime) {
    const Vector2 target = rotateTo == RotateToType::RotateToNearest90 ? Util::GetNearest90Normal(box.up) : Vector2::up;
    // Later frames in the air keep turning about the point stored here.
    if (wasOnGround) {
        jumpPoint = box.BottomExactCorner(-Compute::CrossSign(box.up, target)) - ToLocalVector(displacement);
    }
    RotatePlayer(jumpPoint, target, deltaTime);
}

/// Turns a part of the way towards the normal, unless that would put the body in a wall.
void WorldCollision::RotatePlayer(Vector2 pivot, Vector2 slopeNormal, float deltaTime) {
    constexpr float snapAngle = 1.5f;
    const float remaining = Angle(slopeNormal, box.up);
    if (remaining == 0) return;
    // The last 1.5 degrees are taken at once, as a fraction of the rest would never quite arrive.
    // With 30 degrees left, a `deltaTime` of 0.02 and a `rotateRate` of 1, the step is 30 * 0.2 =
    // 6.
    const float step = remaining < snapAngle ? remaining : remaining * Maths::Clamp01(deltaTime * rotateRate * 10);
    const float degrees = step * Compute::CrossSign(box.up, slopeNormal);
    const auto turn = [&](float by) {
        transform->RotateAround(pivot, Vector3::forward, by);
        box.UpdateLeftCorner();
    };

    turn(degrees);
    const Vector2 aboveFeet = box.center() + box.up * (box.sizeY * 0.1f);
    // Leaves out the lowest fifth, where the ground is: the centre sits at 0.5 + 0.1 = 0.6 of the
    // height and reaches 0.4 either way, so from 0.2 to 1.
    if (Physics::OverlapBox(aboveFeet, {box.size.x, box.sizeY * 0.8f}, box.angle(), collisionLayer)) turn(-degrees);
}

}  // namespace Corvane::TaldorEngine
