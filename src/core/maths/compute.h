#pragma once

#include <optional>

#include "core/maths/easing.h"
#include "platform/physics/prelude.h"
#include "platform/prelude.h"

/// The maths that gameplay shares. Angles are degrees, anticlockwise; what takes time reads the game clock itself.
namespace Corvane::Compute {

// Angles and directions.

using Platform::Angle, Platform::Dot;

inline float Atan2(Vector3 direction) { return std::atan2(direction.y, direction.x) * Maths::radiansToDegrees; }
/// The turn about the view axis that takes +x onto `direction`.
inline Quaternion Atan2Quaternion(Vector3 direction) {
    return Quaternion::AngleAxis(Atan2(direction), Vector3::forward);
}
inline Quaternion LookAtDirection(Vector2 direction) { return Atan2Quaternion(direction); }
/// -1 when `b` lies clockwise of `a`, else 1.
constexpr float CrossSign(Vector2 a, Vector2 b) { return Maths::Sign(Cross(a, b)); }
inline float AngleDirection(Vector2 a, Vector2 b) { return SignedAngle(a, b); }

constexpr Vector2 RotateVector(Vector2 v, float cos, float sin) { return v * cos + v.Perpendicular() * sin; }
Vector2 RotateVector(Vector2 v, float angle);
inline Vector2 Rotate(Vector2 v, float angle) { return RotateVector(v, angle); }
inline Vector2 Abs(Vector2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// Tests.

/// Above `min`, and at most `max`.
constexpr bool Between(float value, float min, float max) { return min < value && value <= max; }
/// Zero has no sign.
constexpr bool SameSign(float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }
constexpr bool ContainsLayer(LayerMask mask, int layer) { return mask.Contains(layer); }
/// The cast met something that it did not start inside.
inline bool Valid(const Hit& hit) { return hit && hit.distance > 0; }

// Timed interpolation. Each call advances the caller's counter by the frame time.

/// Stays at `to` once it is there. A duration of 0 or less counts as 1.
float Lerp(float from, float to, float timeDuration, float& timeCounter);
/// The same, but the call that arrives sets `complete` and starts the counter over.
float Lerp(float from, float to, float timeDuration, float& timeCounter, bool& complete);
/// Like the last, on unscaled time. A duration of 0 or less counts as a millisecond.
float LerpUnscaled(float from, float to, float timeDuration, float& timeCounter, bool& complete);
/// Arriving clears `isRunning` and starts the counter over. A duration of 0 or less counts as a millisecond.
float LerpRunning(float from, float to, float timeDuration, float& timeCounter, bool& isRunning);
/// Eased travel at `speed` units a second since `startTime`. `percent` is the part done, and passes 1.
Vector2 DistanceLerp(Vector2 from, Vector2 to, float speed, float startTime, Tween tween, float& percent);
constexpr float LerpNormal(float from, float to, float t) { return Maths::Lerp(from, to, t); }
constexpr Vector2 LerpNormal(Vector2 from, Vector2 to, float t) { return Platform::Lerp(from, to, t); }

// Smoothing that looks the same at any frame rate.

/// `speed`, in 0..1, is the part of the way covered in a second.
float Lerp(float from, float to, float speed);
Vector2 Lerp(Vector2 from, Vector2 to, float speed);
/// Smooths while `lerping`, which it clears near the target; after that it gives `to`.
Vector3 LerpConditional(Vector3 from, Vector3 to, bool& lerping, float smooth);
/// Follows a target that moved steadily through this frame.
float SmootherLerp(float previousFollowPosition, float previousTargetPosition, float targetPosition, float speed);
/// SmootherLerp with a factor for each axis: 0 stays and 1 snaps. It keeps `previousTarget` up to date.
Vector3 LerpToTarget(Vector3 origin, Vector3 target, Vector3& previousTarget, float factorX, float factorY,
                     float speed);
float SineWave(float phase, float speed, float amplitude);

// Geometry.

/// The launch velocity of a throw that peaks `archHeight` above its higher end; zero if there is no such throw.
Vector2 ArchObject(Vector2 objectPosition, Vector2 targetPoint, float archHeight, float gravity);
/// Of the two points where the line meets the circle, the one further along `lineDirection`.
std::optional<Vector2> FindLineCircleCrossing(Vector2 center, float radius, Vector2 lineOrigin, Vector2 lineDirection);
/// The same, with zero for no crossing.
inline Vector2 LineCircleIntersect(Vector2 center, float radius, Vector2 lineOrigin, Vector2 lineDirection) {
    return FindLineCircleCrossing(center, radius, lineOrigin, lineDirection).value_or(Vector2::zero);
}
/// Where the segments a-b and q-r cross, ends included. Parallel ones never do.
std::optional<Vector2> LineIntersection(Vector2 a, Vector2 b, Vector2 q, Vector2 r);
/// The line's y at `x`; `fallBack` for a vertical line.
float PointOnLine(Vector2 lineStart, Vector2 lineEnd, float x, float fallBack);

/// The nearest multiple of `snapSize`; halves go to the even one.
inline float Round(float value, float snapSize) { return Maths::Round(value / snapSize) * snapSize; }
/// A size of 0 or less counts as 1.
Vector3 Round(Vector3 value, float snapSize);
/// Puts the object right of its parent for a positive direction, else left.
void FlipLocalPositionX(Transform& transform, float direction);

// Overlaps, triggers included. Each returns how many colliders it left in `contactResults`.

inline ColliderList contactResults;

int OverlapCollider2D(Collider& collider, LayerMask layers);
int OverlapCircle(Vector2 position, float radius, LayerMask layers);
/// One of the first `hits` results, or null.
Collider* HitContactNearestResult(int hits, Vector3 position);
Collider* HitContactRandomResult(int hits);

// The rows that a scrolling list shows.

inline std::vector<int> listRange;

/// Slides a window of `range` indices below `size`, which ends at `rangeEnd`, just far enough to hold `index`.
void ListRange(int index, int& rangeEnd, int size, int range);
bool IndexInListRange(int index);

}  // namespace Corvane::Compute
