#pragma once

#include "platform/maths/vector.h"

namespace Platform {

/// A rotation. A positive angle about z turns anticlockwise on the screen.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion identity;

    /// Degrees, applied about z first, then x, then y.
    static Quaternion FromEuler(Vector3 degrees);
    static Quaternion FromEuler(float x, float y, float z) { return FromEuler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The shortest turn between two directions: none if either is zero, about z if they are opposite.
    static Quaternion FromTo(Vector3 from, Vector3 to);
    /// Turns +z onto `forward`, and +y as near to `up` as that allows.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);

    /// Degrees in [0, 360).
    Vector3 Euler() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    constexpr bool IsIdentity() const { return x == 0 && y == 0 && z == 0; }

    /// The right-hand rotation is applied first.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        if (q.IsIdentity()) return v;
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 twist = Cross(axis, v) * 2;
        return v + twist * q.w + Cross(axis, twist);
    }
    friend bool operator==(Quaternion a, Quaternion b) {
        return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-6f;
    }
};

inline constexpr Quaternion Quaternion::identity{};

/// Degrees between two rotations.
float Angle(Quaternion a, Quaternion b);
/// Takes the short way round, and goes past the ends for a `t` outside 0..1.
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
/// Both take the short way round and clamp `t`.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Brings each angle into [0, 360).
Vector3 WrapAngles(Vector3 degrees);

}  // namespace Platform
