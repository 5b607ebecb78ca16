/*
 * Lets the player stick to tagged walls at any tilt, climb them and jump off. Rotate latches on,
 * then moves and turns the transform itself and leaves the velocity at zero. Jump swaps latched
 * for isJumping, and CompleteJump then turns the body upright a little each frame until Reset
 * clears the state. Finding a floor or losing the wall also ends in Reset.
 */
#include "player/abilities/walls/rotate_to_wall.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Degrees from upright.
constexpr float steepestJump = 50;

bool IsRotatedWall(const Transform* surface) { return HasTag(surface, "RotatedWall"_name); }

Hit FindWall(const BoxInfo& box, int direction) {
    // Starts at the centre, so it reaches three quarters of a width past the body's side.
    const Hit hit = CastAtLevel(box.center(), box.right * direction, box.size.x * 1.25f);
    return Compute::Valid(hit) ? hit : Hit{};
}

/// One frame of the turn that takes `from` onto `to`.
void RotatePlayer(Transform& body, Vector2 pivot, Vector2 from, Vector2 to, float rotateRate) {
    const float angle = Angle(from, to);
    // A turn of 90 degrees at a rate of 15, in a frame of 0.02 seconds, goes 27 degrees. The last
    // 1.5 degrees are taken whole, since a share of the rest would never quite arrive and
    // CompleteJump waits for an angle of 0.
    const float step = angle < 1.5f ? angle : angle * Maths::Clamp01(Time::Delta() * rotateRate);
    body.RotateAround(pivot, Vector3::forward, step * Compute::CrossSign(from, to));
}

}  // namespace

DESCRIBE(RotateToWall, Record,
         FIELDS(enable, speed, canJump, jumpAway, pressRate, climbType, climbUp, climbDown, pressToClimb, climbRate,
                climbWE, onClimb),
         WATCHED(latched, latched));

bool RotateToWall::RotatedSurface(const AbilityManager& player) {
    const WorldCollision& world = player.world;
    if (IsRotatedWall(world.wallTransform)) return true;
    return IsRotatedWall(world.verticalTransform) &&
           IsRotatedWall(FindWall(world.box, player.playerDirection).transform);
}

void RotateToWall::Reset(const AbilityManager& player) {
    // Has to come before the flags are cleared, because Rectify does nothing when neither is set.
    Rectify(player);
    latched = isJumping = false;
    pressRateCounter = 0;
}

void RotateToWall::Rectify(const AbilityManager& player) const {
    if (!latched && !isJumping) return;
    player.world.transform->SetLocalRotation(Quaternion::identity);
    player.world.box.Update();
}

bool RotateToWall::Rotate(AbilityManager& player, Vector2& velocity) {
    if (!Available(player)) return false;
    WorldCollision& world = player.world;
    // Once latched, the stored side is used, so a player who turns round does not lose the wall.
    const Hit wall = FindWall(world.box, latched ? sign : player.playerDirection);
    if (!wall) {
        Reset(player);
        return false;
    }
    if (!latched) Latch(player);
    Cling(world, wall);
    const float climbSpeed = GroundCheck(player, ClimbSpeed(player));
    world.transform->Translate(Vector2::up * climbSpeed * Time::Delta());
    world.SetWall(wall, sign);
    velocity = Vector2::zero;
    Report(player, climbSpeed);
    // False if GroundCheck found a floor or the player jumped. Jump runs after the velocity was
    // zeroed, so its own velocity stands.
    return latched && !Jump(player, velocity);
}

void RotateToWall::CompleteJump(const AbilityManager& player, Vector2& velocity) {
    const WorldCollision& world = player.world;
    const BoxInfo& box = world.box;
    // On the ground it turns about the feet, so that they stay put; in the air about the centre.
    const Vector2 pivot = world.onGround ? box.bottomCenter() : box.center();
    RotatePlayer(*world.transform, pivot, box.up, Vector2::up, world.onGround ? 20 : 8);
    if (Angle(box.up, Vector2::up) == 0) Reset(player);
    // Turning must not lift its feet off the ground.
    if (velocity.y <= 0 && (world.onGround || world.wasOnGround)) velocity.y -= 15;
}

void RotateToWall::Latch(AbilityManager& player) {
    latched = true;
    isJumping = false;
    sign = player.playerDirection;
    player.signals.ForceDirection(sign);
    latchCounter = 0.25f;
    // Starts as if long overdue, so the first event need not wait a full climbRate.
    climbRateCounter = Maths::infinity;
}

void RotateToWall::Cling(const WorldCollision& world, const Hit& wall) {
    // Rises from 0.25 to 1 in three quarters of a second, so the body is drawn in gently at first
    // and then held fast.
    latchCounter = std::min(latchCounter + Time::Delta(), 1.f);
    const Vector2 toWall = world.box.right * sign;
    // Half the width would touch the wall; 0.52 leaves a gap of 0.02 for a body 1 wide.
    const Vector2 anchor = world.box.center() + toWall * world.box.size.x * 0.52f;
    world.transform->Move((wall.point - anchor) * latchCounter);
    RotatePlayer(*world.transform, wall.point, -toWall, wall.normal, 15);
}

float RotateToWall::ClimbSpeed(const AbilityManager& player) {
    if (pressToClimb != "None"_name) {
        // Each press buys pressRate seconds of climbing: at 0.2, the climb stops 0.2 seconds after
        // the last press.
        pressRateCounter = player.inputs.Pressed(pressToClimb) ? 0 : pressRateCounter + Time::Delta();
        if (pressRateCounter >= pressRate) return 0;
    }
    return ReadClimbInput(player, climbType, climbUp, climbDown, sign).Speed(speed, speed);
}

float RotateToWall::GroundCheck(AbilityManager& player, float climbSpeed) {
    if (climbSpeed == 0) return 0;
    WorldCollision& world = player.world;
    BoxInfo& box = world.box;
    // Cling has just moved and turned the body, so the ray origins would be out of date.
    box.Update();
    const float way = Maths::Sign(climbSpeed);
    float length = std::abs(climbSpeed) * Time::Delta() + box.skin.y;
    bool foundFloor = false;

    for (int ray = 0; ray < box.rays.y; ++ray) {
        const Hit hit =
            Physics::CastRay(box.VerticalRayOrigin(way, ray, 0), box.up * way, length, world.collisionLayer);
        // The wall being climbed must not count as an obstacle in its own path.
        if (!hit || IsRotatedWall(hit.transform)) continue;
        if (As<EdgeCollider>(hit.collider.Get()) && world.IgnoreEdge2D(*hit.transform, way)) continue;
        climbSpeed = way * (hit.distance - box.skin.y);
        // Later rays are no longer than this hit, so the nearest obstacle decides.
        length = std::max(hit.distance, box.skin.y);
        world.onGround = foundFloor = way < 0;
        world.groundNormal = hit.normal;
        world.verticalTransform = hit.transform;
    }
    // Standing on a floor drops the latch and turns the player upright, which makes Rotate give up
    // the frame.
    if (foundFloor) Reset(player);
    return climbSpeed;
}

void RotateToWall::Report(AbilityManager& player, float climbSpeed) {
    player.signals.Set("wallRotate"_name);
    player.signals.Set("wallRotateHold"_name, climbSpeed == 0);
    player.signals.Set("wallRotateClimb"_name, climbSpeed != 0);
    player.signals.Set("wallRotateClimbDown"_name, climbSpeed < 0);
    if (climbSpeed != 0 && Clock::Every(climbRateCounter, climbRate)) {
        onClimb.Raise(player.Effect(climbWE, player.world.box.right * sign));
    }
}

bool RotateToWall::Jump(AbilityManager& player, Vector2& velocity) {
    if (!canJump || !player.jumpButtonPressed || !SteersAway(player, sign)) return false;
    // Past 50 degrees from upright, as on a sheer wall at 90, the jump is refused and the player
    // stays latched.
    if (Angle(player.world.box.up, Vector2::up) > steepestJump) return false;
    velocity = {player.inputX * player.speed, jumpAway};
    player.CheckForAirJumps();
    latched = false;
    // Keeps Rectify working while the body is still tilted in the air, though it is no longer
    // latched.
    isJumping = true;
    player.world.mp.Launch(velocity);
    return true;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
