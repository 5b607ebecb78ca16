/*
 * Turns the target's movement, or the pointer's place in the view, into a lead that is added to
 * the target point. In each step Position works out a velocity from the stored previous target,
 * asks WantedLead for the lead to aim at and eases lookAhead towards it. The previous target has
 * to be refreshed in every step, by Position or Skip, or the next velocity covers several steps at
 * once and comes out too high.
 */
#include "presentation/camera/follow/look_ahead.h"

#include "core/maths/compute.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float restingSpeed = 0.001f;

}  // namespace

DESCRIBE(LookAhead, Record, FIELDS(enable, type, zoneType, threshold, smooth, distanceX, distanceY, radius));

void LookAhead::Reset(Vector2 target) {
    lookAhead = direction = {};
    previousTarget = target;
}

void LookAhead::RoomExit(const Follow& follow) { lookAhead = follow.CameraPosition() - follow.TargetPosition().XY(); }

Vector2 LookAhead::Position(Vector2 target, Follow& follow) {
    // The exchange comes before the early return, so switching the module on later does not start
    // with a huge step.
    const Vector2 step = target - std::exchange(previousTarget, target);
    if (!enable) return target;

    // A step without time counts as standing still, which avoids a division by zero.
    const Vector2 wanted = WantedLead(Time::Delta() > 0 ? step / Time::Delta() : Vector2::zero, *follow.camera);
    lookAhead = Compute::Lerp(lookAhead, wanted, smooth);

    const bool leadsAllRound = IsCircle() && radius > 0;
    const bool leadsX = leadsAllRound || distanceX > 0;
    const bool leadsY = leadsAllRound || distanceY > 0;
    follow.ClampUnlessGliding(leadsX, leadsY);
    return target + Vector2(leadsX ? lookAhead.x : 0, leadsY ? lookAhead.y : 0);
}

Vector2 LookAhead::WantedLead(Vector2 velocity, const Camera& camera) {
    const bool movingX = std::abs(velocity.x) > restingSpeed;
    const bool movingY = std::abs(velocity.y) > restingSpeed;
    // A resting axis keeps its last sign, which lets Normal complete the lead after a stop.
    if (movingX) direction.x = Maths::Sign(velocity.x);
    if (movingY) direction.y = Maths::Sign(velocity.y);

    if (type == ForwardFocusType::Mouse) return MouseTarget(camera);
    if (IsCircle()) {
        if (movingX || movingY) direction = velocity.Normalized();
        return Look(direction * Cammy::ShortestLength(camera) * radius, lookAhead, movingX || movingY,
                    velocity.Length() >= threshold.Length());
    }
    // With a half view 10 wide, distanceX 0.3 and a move to the left, full.x is -3.
    const Vector2 full = Cammy::Size(camera) * Vector2(distanceX, distanceY) * direction;
    return {Look(full.x, lookAhead.x, movingX, std::abs(velocity.x) >= threshold.x),
            Look(full.y, lookAhead.y, movingY, std::abs(velocity.y) >= threshold.y)};
}

template <class Lead>
Lead LookAhead::Look(Lead full, Lead current, bool isMoving, bool isFast) const {
    switch (type) {
        case ForwardFocusType::Recenter: return isMoving ? full : Lead();
        case ForwardFocusType::Incremental: return isMoving ? full : current;
        case ForwardFocusType::Threshold: return isFast ? full : Lead();
        default: return full;
    }
}

Vector2 LookAhead::MouseTarget(const Camera& camera) const {
    const auto within = [](Vector2 value, Vector2 limit) { return Min(Max(value, -limit), limit); };
    const Vector2 viewport = camera.ScreenToViewportPoint(Input::MousePosition()).XY();
    // Viewport 0 to 1 becomes -1 to 1, so 0.75 gives 0.5, and a pointer outside the view counts as
    // on its edge.
    const Vector2 fromCenter = within(viewport * 2 - Vector2::one, Vector2::one);
    if (IsCircle()) return ClampLength(fromCenter, 1) * radius * Cammy::ShortestLength(camera);
    return Cammy::Size(camera) * within(fromCenter, {distanceX, distanceY});
}

}  // namespace Corvane::Vantrel2DCamera
