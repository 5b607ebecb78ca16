/*
 * Gathers stateless maths with helpers that move a value a little each frame, and searches over
 * physics results. The timed helpers keep their progress in variables that the caller owns and
 * passes in again each time. The overlap queries fill contactResults and ListRange fills
 * listRange; both are shared, so a result has to be read before the next call replaces it.
 */
#include "core/maths/compute.h"

#include "platform/maths/random.h"

namespace Corvane::Compute {
namespace {

constexpr float millisecond = 0.001f;

// A NaN also gives the fallback, since it is not above 0. This keeps zero out of the divisions by
// duration and snap size.
float PositiveOr(float value, float fallback) { return value > 0 ? value : fallback; }

/// The part of the duration that has passed after this step.
float Advance(float& counter, float duration, float deltaTime) {
    // The duration must be above 0, which callers ensure with PositiveOr.
    counter = Maths::Clamp(counter + deltaTime, 0.f, duration);
    return counter / duration;
}

float LerpOnce(float from, float to, float duration, float deltaTime, float& counter, bool& complete) {
    const float progress = Advance(counter, duration, deltaTime);
    complete = counter >= duration;
    if (!complete) return Maths::Lerp(from, to, progress);
    // Ready for another run: calling again after completion starts over at from. With duration 2,
    // counter 1.9 and a step of 0.2, the counter is cut to 2, complete is set and exactly to is
    // returned.
    counter = 0;
    return to;
}

float FollowAxis(float origin, float target, float previousTarget, float factor, float speed) {
    // A factor that is not a number is neither at most 0 nor below 1: that axis goes to the target.
    float followed = target;
    if (factor <= 0) {
        followed = origin;
    } else if (factor < 1) {
        // A factor between 0 and 1 slows the chase: 0.5 at speed 4 follows at speed 2.
        followed = SmootherLerp(origin, previousTarget, target, factor * speed);
    }
    // Whichever way it went, an axis lost to NaN comes back on the target.
    return std::isnan(followed) ? target : followed;
}

std::span<const Ref<Collider>> FirstResults(int hits) {
    // Cuts the count to what the buffer holds, so a negative or too large one cannot read outside
    // it.
    return std::span(contactResults).first(Maths::Clamp(hits, 0, static_cast<int>(contactResults.size())));
}

}  // namespace

Vector2 RotateVector(Vector2 v, float angle) {
    const float radians = angle * Maths::degreesToRadians;
    return RotateVector(v, std::cos(radians), std::sin(radians));
}

float Lerp(float from, float to, float timeDuration, float& timeCounter) {
    // The counter stays at the duration once it is reached, so later calls keep giving to. A
    // duration of 0 counts as one second here.
    return Maths::Lerp(from, to, Advance(timeCounter, PositiveOr(timeDuration, 1), Time::Delta()));
}

float Lerp(float from, float to, float timeDuration, float& timeCounter, bool& complete) {
    return LerpOnce(from, to, PositiveOr(timeDuration, 1), Time::Delta(), timeCounter, complete);
}

float LerpUnscaled(float from, float to, float timeDuration, float& timeCounter, bool& complete) {
    return LerpOnce(from, to, PositiveOr(timeDuration, millisecond), Time::UnscaledDelta(), timeCounter, complete);
}

float LerpRunning(float from, float to, float timeDuration, float& timeCounter, bool& isRunning) {
    bool complete = false;
    const float value = LerpOnce(from, to, PositiveOr(timeDuration, millisecond), Time::Delta(), timeCounter, complete);
    // Only lowers the flag. The caller has to stop once it is false, or the next call starts again
    // at from.
    if (complete) isRunning = false;
    return value;
}

Vector2 DistanceLerp(Vector2 from, Vector2 to, float speed, float startTime, Tween tween, float& percent) {
    const float distance = Distance(from, to);
    // A distance of 10 at speed 5 gives 0.5 after one second. It is not limited here, so it passes
    // 1 once the time is up.
    percent = distance == 0 ? 1 : (Time::Now() - startTime) * speed / distance;
    return Platform::Lerp(from, to, EasingFunction::Run(tween, percent));
}

float Lerp(float from, float to, float speed) {
    // speed is the share of the gap closed per second, whatever the frame rate: at 0.5, one step
    // of a second or two of half a second both close half. Above 1, the power of a negative number
    // is usually NaN, and the step becomes 0.999.
    const float t = 1 - std::pow(1 - speed, Time::Delta());
    return Maths::Lerp(from, to, std::isnan(t) ? 0.999f : t);
}

Vector2 Lerp(Vector2 from, Vector2 to, float speed) { return {Lerp(from.x, to.x, speed), Lerp(from.y, to.y, speed)}; }

Vector3 LerpConditional(Vector3 from, Vector3 to, bool& lerping, float smooth) {
    if (!lerping) return to;
    // The limit is on the squared distance, so it is met at about 0.32 units. This call still
    // blends; the next returns to itself.
    if ((to - from).LengthSquared() < 0.1f) lerping = false;
    return Lerp(from.XY(), to.XY(), smooth);
}

float SmootherLerp(float previousFollowPosition, float previousTargetPosition, float targetPosition, float speed) {
    const float decay = Time::Delta() * speed;
    // Nothing moves when no time passes, and the division below needs a decay other than 0.
    if (decay == 0) return previousFollowPosition;
    const float lag = (targetPosition - previousTargetPosition) / decay;
    // Treats the target as moving evenly during the step, which keeps the chase smooth at uneven
    // frame rates. From 0, with the target going from 0 to 1 and a decay of 1, lag is 1 and the
    // result is about 0.37.
    return targetPosition - lag + std::exp(-decay) * (previousFollowPosition - previousTargetPosition + lag);
}

Vector3 LerpToTarget(Vector3 origin, Vector3 target, Vector3& previousTarget, float factorX, float factorY,
                     float speed) {
    // The caller has to keep previousTarget between calls, since SmootherLerp needs where the
    // target was one step ago.
    const Vector3 previous = std::exchange(previousTarget, target);
    return {FollowAxis(origin.x, target.x, previous.x, factorX, speed),
            FollowAxis(origin.y, target.y, previous.y, factorY, speed), origin.z};
}

float SineWave(float phase, float speed, float amplitude) { return std::sin(Time::Now() * speed + phase) * amplitude; }

Vector2 ArchObject(Vector2 objectPosition, Vector2 targetPoint, float archHeight, float gravity) {
    const Vector2 way = targetPoint - objectPosition;
    // The arch is measured from the higher of the two points. For a target 4 to the side, height 5
    // and gravity -10, rise and fall are both 5, each takes 1 second, and the launch velocity is
    // (2, 10).
    const float rise = archHeight + std::max(way.y, 0.f);
    const float fall = rise - way.y;
    if (gravity >= 0 || rise < 0 || fall < 0) return Vector2::zero;
    const float time = std::sqrt(-2 * rise / gravity) + std::sqrt(-2 * fall / gravity);
    return time == 0 ? Vector2::zero : Vector2(way.x / time, std::sqrt(-2 * gravity * rise));
}

std::optional<Vector2> FindLineCircleCrossing(Vector2 center, float radius, Vector2 lineOrigin, Vector2 lineDirection) {
    // Measured from the centre, so that a small circle far from the world's origin keeps its precision.
    const Vector2 farEnd = (lineOrigin - center) + lineDirection * (3 * radius);
    const Vector2 back = lineDirection * (-6 * radius);
    const float a = back.LengthSquared();
    const float b = 2 * Dot(back, farEnd);
    const float discriminant = b * b - 4 * a * (farEnd.LengthSquared() - radius * radius);
    if (a <= 1e-7f || discriminant < 0) return std::nullopt;
    // The smaller root is the crossing met first from the far end, so the one furthest along
    // lineDirection. For a unit circle at 0 and a line from its centre along (1, 0), the root is
    // 1/3 and the point (1, 0).
    return center + (farEnd + back * ((-b - std::sqrt(discriminant)) / (2 * a)));
}

std::optional<Vector2> LineIntersection(Vector2 a, Vector2 b, Vector2 q, Vector2 r) {
    const float turn = Cross(b - a, r - q);
    // Parallel lines, overlapping ones included, and segments of no length have no crossing.
    if (turn == 0) return std::nullopt;
    const float alongFirst = Cross(q - a, r - q) / turn;
    const float alongSecond = Cross(q - a, b - a) / turn;
    const bool crosses = alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
    return crosses ? std::optional(a + (b - a) * alongFirst) : std::nullopt;
}

float PointOnLine(Vector2 lineStart, Vector2 lineEnd, float x, float fallBack) {
    const Vector2 way = lineEnd - lineStart;
    // The line goes on past its ends: from (0, 0) to (4, 2), x = 6 gives 3.
    return way.x == 0 ? fallBack : lineStart.y + (x - lineStart.x) * way.y / way.x;
}

Vector3 Round(Vector3 value, float snapSize) {
    const float size = PositiveOr(snapSize, 1);
    return {Round(value.x, size), Round(value.y, size), Round(value.z, size)};
}

void FlipLocalPositionX(Transform& transform, float direction) {
    Vector3 position = transform.LocalPosition();
    // Works from the absolute value, so repeated calls do not flip back. A direction of 0 goes to
    // the negative side.
    position.x = direction > 0 ? std::abs(position.x) : -std::abs(position.x);
    transform.SetLocalPosition(position);
}

int OverlapCollider2D(Collider& collider, LayerMask layers) {
    return Physics::OverlapCollider(collider, ContactFilter::WithTriggers(layers), contactResults);
}

int OverlapCircle(Vector2 position, float radius, LayerMask layers) {
    return Physics::OverlapCircle(position, radius, ContactFilter::WithTriggers(layers), contactResults);
}

Collider* HitContactNearestResult(int hits, Vector3 position) {
    Collider* nearest = nullptr;
    float least = Maths::infinity;
    for (Collider* collider : FirstResults(hits)) {
        if (!collider) continue;
        const float distance = (collider->GetTransform().Position() - position).LengthSquared();
        // Of two equally near, the first stays.
        if (distance >= least) continue;
        nearest = collider;
        least = distance;
    }
    return nearest;
}

Collider* HitContactRandomResult(int hits) {
    const auto results = FirstResults(hits);
    return results.empty() ? nullptr : results[Platform::Random::Range(0, static_cast<int>(results.size()))].Get();
}

void ListRange(int index, int& rangeEnd, int size, int range) {
    const auto start = [&] { return std::max(rangeEnd - range + 1, 0); };
    // rangeEnd is the last row shown and carries over between calls. With a range of 4 and
    // rangeEnd 3, index 6 moves the window to rows 3 to 6; index 1 then moves it back to rows 1 to
    // 4.
    rangeEnd = std::max({rangeEnd, range - 1, index});
    if (index < start()) rangeEnd = index + range - 1;

    listRange.clear();
    for (int row = start(); row < std::min(start() + range, size); ++row) listRange.push_back(row);
}

bool IndexInListRange(int index) { return std::ranges::count(listRange, index) > 0; }

}  // namespace Corvane::Compute
