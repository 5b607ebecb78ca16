/*
 * Makes rotations from angles, axes and directions, reads angles back out and blends between
 * rotations. Angles come in and go out in degrees, with radians used only inside. `FromEuler`,
 * `AngleAxis` and `FromTo` end in `AboutUnitAxis`, which needs an axis of length 1, so directions
 * are normalised before they reach it.
 */
#include "platform/maths/quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace Platform {
namespace {

// The glm constructor used here takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// fmod keeps the sign, so -90 needs the added turn to become 270. A tiny negative such as -1e-6
// rounds up to 360 when that is added, which the last line turns into 0; it also replaces -0 with
// 0.
float WrapAngle(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360;
    return wrapped >= 360 || wrapped == 0 ? 0 : wrapped;
}

/// Half turns are exact, so that a character facing left has exact axes.
Quaternion AboutUnitAxis(float degrees, Vector3 axis) {
    const double half = degrees * std::numbers::pi / 360;
    double sine = std::sin(half);
    double cosine = std::cos(half);
    // The cosine of a quarter turn computes as about 6e-17, not 0. Rounding makes 180 degrees
    // about y exactly (0, 1, 0, 0).
    if (std::fmod(degrees, 180.f) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    const Vector3 part = axis * static_cast<float>(sine);
    return {part.x, part.y, part.z, static_cast<float>(cosine)};
}

float ToDegrees(double radians) { return static_cast<float>(radians * 180 / std::numbers::pi); }

}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    const Quaternion roll = AboutUnitAxis(degrees.z, Vector3::forward);
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return AboutUnitAxis(degrees.y, Vector3::up) * AboutUnitAxis(degrees.x, Vector3::right) * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    return axis == Vector3::zero ? identity : AboutUnitAxis(degrees, axis);
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    if (from == Vector3::zero || to == Vector3::zero) return identity;

    const Vector3 axis = Cross(from, to);
    const float cosine = Dot(from, to);
    // For unit vectors the cross product's length is the sine and the dot product the cosine.
    // atan2 of both stays accurate near 0 and 180 degrees, where acos alone would not.
    if (const float sine = axis.Length(); sine > 1e-7f) {
        return AboutUnitAxis(ToDegrees(std::atan2(double{sine}, double{cosine})), axis / sine);
    }
    if (cosine > 0) return identity;
    // Opposite directions leave the axis open, so this takes z with its part along `from` removed.
    // Right to left thus turns about z; when `from` lies along z nothing remains, and up serves
    // instead.
    const Vector3 nearestToZ = (Vector3::forward - from * from.z).Normalized();
    return AboutUnitAxis(180, nearestToZ == Vector3::zero ? Vector3::up : nearestToZ);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Cross(up, z).Normalized();
    // There is no sideways axis when `forward` is zero or parallel to `up`. `FromTo` handles both,
    // giving identity for zero.
    if (x == Vector3::zero) return FromTo(Vector3::forward, z);
    const Vector3 y = Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Vector3 Quaternion::Euler() const {
    const double qx = x, qy = y, qz = z, qw = w;
    // Dividing by the squared length gives the right pitch for a quaternion that is not of unit
    // length.
    const double pitchSine = 2 * (qw * qx - qy * qz) / (qx * qx + qy * qy + qz * qz + qw * qw);
    if (std::abs(pitchSine) > 0.9999999) {
        // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
        return WrapAngles({pitchSine > 0 ? 90.f : -90.f, ToDegrees(2 * std::atan2(qy, qw)), 0});
    }
    return WrapAngles({ToDegrees(std::asin(pitchSine)),
                       ToDegrees(std::atan2(2 * (qx * qz + qw * qy), qw * qw - qx * qx - qy * qy + qz * qz)),
                       ToDegrees(std::atan2(2 * (qx * qy + qw * qz), qw * qw - qx * qx + qy * qy - qz * qz))});
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

float Angle(Quaternion a, Quaternion b) {
    // Also keeps acos from seeing a dot product rounded above 1. Rotations within about 0.16
    // degrees count as equal.
    if (a == b) return 0;
    return 2 * std::acos(std::abs(glm::dot(ToGlm(a), ToGlm(b)))) * Maths::radiansToDegrees;
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    const glm::quat start = ToGlm(from);
    // q and -q are the same rotation, so flipping the sign picks the nearer one. Sign gives 1 for
    // 0, so `end` is never wiped out.
    const glm::quat end = ToGlm(to) * Maths::Sign(glm::dot(start, ToGlm(to)));
    return FromGlm(glm::normalize(start * (1 - t) + end * t));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    // A NaN `t` gives 0 here, where Clamp01 would pass it on.
    return LerpUnclamped(from, to, t > 0 ? std::min(t, 1.f) : 0);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Maths::Clamp01(t))).Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Zero is tested first, so a negative step never divides by it. With 90 degrees to go and a
    // step of 30, `t` is a third.
    return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vector3 WrapAngles(Vector3 degrees) { return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)}; }

}  // namespace Platform
