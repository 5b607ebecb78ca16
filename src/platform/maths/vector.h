/*
 * Small value types for positions, directions and grid cells, with the free functions that work on
 * them. Operators return new values, and the compound assignments go through the binary ones. A
 * zero vector doubles as "no direction": `Normalized` returns it for anything too short, and
 * callers such as the Quaternion builders test for it. The templates near the end serve Vector2
 * and Vector3 alike.
 */
#pragma once

#include <algorithm>
#include <concepts>

#include "platform/maths/scalar.h"

namespace Platform {

/// Vectors and colours are equal when their squared difference is below this.
inline constexpr float equalityTolerance = 1e-10f;
/// A vector no longer than this has no direction, and normalises to zero.
inline constexpr float shortestDirection = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Only declared here, because a type is incomplete inside its own body; the values follow the
    // struct.
    static const Vector2 zero, one, up, down, left, right;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // (3, 4) has length 5 and gives (0.6, 0.8). The length test prevents division by zero and also
    // turns a vector with a NaN component into zero.
    Vector2 Normalized() const {
        const float length = Length();
        return length > shortestDirection ? Vector2(x / length, y / length) : Vector2();
    }
    /// A quarter turn anticlockwise.
    constexpr Vector2 Perpendicular() const { return {-y, x}; }
    // Worth asking before normalising: an infinite component passes the length test there and
    // becomes NaN, as infinity divided by infinity.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component, as a scale does; `Dot` gives the single-number product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(Vector2 v) { return *this = *this * v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Tolerant: one component may differ by just under 1e-5. Being equal does not carry over from
    // a to b to c, so this is no basis for hashing or ordering, and a vector holding NaN does not
    // equal itself. Very small vectors also compare equal to `zero`.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).LengthSquared() < equalityTolerance; }
};

inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::down{0, -1},
    Vector2::left{-1, 0}, Vector2::right{1, 0};

/// A Vector2 widens to a Vector3 by itself, with z = 0; the way back loses depth, so it is spelled out: `XY()`.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Left implicit so that a Vector2 can be added to a Vector3 or passed as one. The templates
    // below deduce one type from both arguments, so a call that mixes the two must widen the
    // Vector2 itself.
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Follows the same rule as Vector2: too short or NaN gives zero, otherwise the length becomes
    // 1 within rounding.
    Vector3 Normalized() const {
        const float length = Length();
        return length > shortestDirection ? *this / length : Vector3();
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).LengthSquared() < equalityTolerance; }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0},
    Vector3::left{-1, 0, 0}, Vector3::right{1, 0, 0}, Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};

/// Four plain numbers: a shader constant, a matrix row, the widths of a border.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // Exact, unlike the tolerant comparison of Vector2 and Vector3, so the slightest change in a
    // number shows.
    bool operator==(const Vector4&) const = default;
};

/// A cell of a grid.
struct Vector2Int {
    int x = 0;
    int y = 0;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    // Exact, and also supplies ==. It orders by x and then y, so {1, 9} comes before {2, 0}, and
    // cells can be keys in a sorted container.
    auto operator<=>(const Vector2Int&) const = default;
};

// The functions below are found through their arguments, so callers need not qualify them.

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// The product of both lengths and the cosine of the angle between them: 0 for perpendicular
// vectors, and the cosine itself when both have length 1.
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// Perpendicular to both inputs, with `Cross(right, up)` equal to `forward`; swapping the arguments
// flips the sign. Parallel inputs give zero, which `Quaternion::LookRotation` uses to detect that
// it has no sideways axis.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Works on each component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
// Bounds relies on this to find box corners.
constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
constexpr Vector3 Min(Vector3 a, Vector3 b) { return {Min(a.XY(), b.XY()), std::min(a.z, b.z)}; }
constexpr Vector3 Max(Vector3 a, Vector3 b) { return {Max(a.XY(), b.XY()), std::max(a.z, b.z)}; }

// Keeps the templates below to these two types, so that they do not compete for names that Color
// and Quaternion also use, such as `LerpUnclamped`.
template <class V>
concept SpatialVector = std::same_as<V, Vector2> || std::same_as<V, Vector3>;

template <SpatialVector V>
float Distance(V a, V b) {
    return (b - a).Length();
}

template <SpatialVector V>
constexpr V LerpUnclamped(V from, V to, float t) {
    // Beyond 0..1 this extrapolates: from 2 to 4 with 1.5 gives 5. At 1 rounding can leave it a
    // hair off `to`; `MoveTowards` returns the target itself.
    return from + (to - from) * t;
}

template <SpatialVector V>
constexpr V Lerp(V from, V to, float t) {
    return LerpUnclamped(from, to, Maths::Clamp01(t));
}

/// Lands exactly on the target once it is within `maxStep`.
template <SpatialVector V>
V MoveTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters when `maxStep` is negative, as the second test then fails and the line
    // below would divide by zero. Otherwise a negative step moves away from the target.
    if (distance == 0 || distance <= maxStep) return target;
    // Dividing by the distance already known gives the direction. From (0, 0) towards (10, 0) with
    // a step of 4 this lands on (4, 0).
    return current + (target - current) / distance * maxStep;
}

template <SpatialVector V>
V ClampLength(V vector, float maxLength) {
    // Comparing squares avoids a square root for vectors already short enough. (6, 8) with a limit
    // of 5 compares 100 with 25 and becomes (3, 4). `maxLength` must not be negative, since
    // squaring hides its sign.
    return vector.LengthSquared() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

/// Mirrors a direction off a surface with this unit normal.
template <SpatialVector V>
constexpr V Reflect(V direction, V normal) {
    // Takes away the part along the normal twice: (1, -1) off (0, 1) has a dot product of -1 and
    // becomes (1, 1). The normal may point to either side of the surface, but a length other than
    // 1 scales the correction by its square.
    return direction - normal * (2 * Dot(direction, normal));
}

/// Degrees in 0..180. Tiny angles come out as exactly 0, and so does the angle to a zero vector.
template <SpatialVector V>
float Angle(V from, V to) {
    const float lengths = std::sqrt(from.LengthSquared() * to.LengthSquared());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the ratio just past 1 for parallel vectors, where acos would give NaN,
    // hence the clamp.
    return std::acos(Maths::Clamp(Dot(from, to) / lengths, -1.f, 1.f)) * Maths::radiansToDegrees;
}

/// Degrees, positive anticlockwise.
inline float SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Maths::Sign(Cross(from, to)); }

}  // namespace Platform
