/*
 * Answers questions about a spline's shape by converting between t, length, length as a fraction,
 * step index and control point index. Lookups by length search running totals made when the spline
 * was sampled, so those must ascend, and the answers describe the last sampling rather than later
 * edits. GetPositionAtT and GetVelocityAtT evaluate the curve's segments instead. Most lookups
 * return zero or an empty result when there are no samples.
 */
#include "terrain/spline/curve/bezier_spline.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

// Two searches, since a length that falls on a step point lies in the step before it for one and after it for the
// other. Both need at least one step.

int StepReaching(const std::vector<float>& lengths, float length) {
    // The first and last entries are left out of the search, so the result is a valid step even
    // for lengths off either end. For lengths {0, 2, 5}, a length of 2 gives step 0 here and step
    // 1 in StepPassing.
    return static_cast<int>(std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length) - lengths.begin()) - 1;
}

int StepPassing(const std::vector<float>& lengths, float length) {
    return static_cast<int>(std::upper_bound(lengths.begin() + 1, lengths.end() - 1, length) - lengths.begin()) - 1;
}

/// Blends the values of the step points on either side of the length.
template <class Vector>
Vector Interpolated(const std::vector<Vector>& values, const std::vector<float>& lengths, float length) {
    if (values.empty()) return {};
    // Written as a negation so that NaN also ends up at the first value.
    if (!(length > 0)) return values.front();
    if (length >= lengths.back()) return values.back();
    // The step found starts before `length` and ends at or after it, so InverseLerp is not given a
    // step of zero length.
    const int step = StepReaching(lengths, length);
    return Lerp(values[step], values[step + 1], Maths::InverseLerp(lengths[step], lengths[step + 1], length));
}

// Adds `count` once, so the index may be as low as -count. With a count of 5, -1 gives 4 and 5
// gives 0.
int Modulo(int index, int count) { return count > 0 ? (index + count) % count : 0; }

}  // namespace

int BezierSpline::GetPointIndexMod(int index) const { return Modulo(index, PointCount()); }

int BezierSpline::GetStepPointIndexMod(int index) const { return Modulo(index, GetAllStepPointsCount()); }

int BezierSpline::GetStepIndexFromCyclic(int index) const {
    const int count = GetAllStepPointsCount();
    if (count == 0) return 0;
    if (!Loop()) return index % count;
    return index < count ? index : (index - index / count) % count;
}

std::pair<int, float> BezierSpline::SplitT(float t) const {
    const float place = t > 0 ? std::min(t, 1.f) * static_cast<float>(SegmentCount()) : 0;
    // The clamp matters at t = 1. With 4 segments, t = 0.6 gives segment 2 and 0.4 within it,
    // while t = 1 gives segment 3 and 1 instead of a segment 4.
    const int segment = std::min(Maths::ToInt(place), LastSegmentIndex());
    return {segment, place - static_cast<float>(segment)};
}

// At t = 1 a closed spline is back at its first point: ending on the last control point instead would make whatever
// follows the loop jump back across its closing segment.
Vector3 BezierSpline::GetPositionAtT(float t) const {
    if (PointCount() < 2) return {};
    const auto [segment, within] = SplitT(t);
    return t >= 1 ? GetSegment(segment).end : GetSegment(segment).GetPoint(within);
}

Vector3 BezierSpline::GetVelocityAtT(float t) const {
    if (PointCount() < 2) return {};
    const auto [segment, within] = SplitT(t);
    // Just inside the ends, where a Linear point has no velocity.
    return GetSegment(segment).GetFirstDerivative(t <= 0 ? 1e-5f : t >= 1 ? 0.99999f : within);
}

// Spreads t over the control points, as many as the spline has, and reads the samples that the point's subdivision
// amount says it holds; where it holds fewer, the nearest one stands in.
float BezierSpline::GetLengthAtT(float t) const {
    if (allStepPoints.empty() || t >= 1) return Length();
    if (!(t > 0)) return 0;
    const float place = t * static_cast<float>(LastPointIndex());
    const int point = std::min(Maths::ToInt(place), LastPointIndex() - 1);
    const float within = place - static_cast<float>(point);
    const int amount = GetPointSubdivisionsAmount(point);
    const int sample = Maths::ToInt(within * static_cast<float>(amount));
    const auto entry = [this](int index, int at) {
        const std::vector<float>& lengths = GetPointData(index).lengths;
        return lengths.empty() ? Length() : lengths[std::min<std::size_t>(at, lengths.size() - 1)];
    };
    const float from = entry(point, sample);
    // After a point's last sample comes the first of the next point, which exists because `point`
    // was held below the last index.
    const float to = sample < amount - 1 ? entry(point, sample + 1) : entry(point + 1, 0);
    return from + within * (to - from);
}

Vector3 BezierSpline::PositionAlong(const std::vector<float>& lengths, float length) const {
    return Interpolated(allStepPoints, lengths, length);
}

Vector3 BezierSpline::GetPositionFromLengthTotalCyclic(float length) const {
    return GetPositionFromLengthTotal(std::fmod(length, Length()));
}

Vector3 BezierSpline::DirectionAlong(const std::vector<float>& lengths, float length) const {
    // Not blended: a length that falls on a step point gives the direction of the step arriving
    // there, so a corner reports the side before it.
    return lengths.empty() ? Vector3() : allStepDirections[StepReaching(lengths, length)].Normalized();
}

Vector3 BezierSpline::GetDirectionFromLengthTotal_Interpolated(float length) const {
    return Interpolated(allStepDirections, allStepLengths, length);
}

Vector2 BezierSpline::NormalAt(const std::vector<Vector2>& normals, float length) const {
    if (normals.empty()) return {};
    if (length <= 0) return normals.front();
    const int step = StepReaching(allStepLengths, length);
    return step == LastStep() - 1 ? normals.back() : normals[step];
}

Vector2 BezierSpline::GetNormalSmoothFromLengthTotal_Interpolated(float length) const {
    // Blending two unit vectors shortens the result, so it is brought back to unit length.
    return Interpolated(allStepNormalsSmooth, allStepLengths, length).Normalized();
}

int BezierSpline::GetStepPointIndexFromLengthTotal(float length) const {
    if (!(length > 0) || allStepPoints.empty()) return 0;
    // A length that falls on a step point gives that very point: 2 in {0, 2, 5} gives 1.
    return length >= Length() ? LastStep() : StepPassing(allStepLengths, length);
}

int BezierSpline::GetStepPointIndexFromLength01(float length01) const {
    if (!(length01 > 0) || allStepPoints.empty()) return 0;
    const int step = StepPassing(allStepLengths01, length01);
    return step == LastStep() - 1 ? LastStep() : step;
}

int BezierSpline::GetStepPointIndexFromLengthTotalCyclic(float length) const {
    // On a spline 10 long, 12 reads as 2 and exactly 10 as 0, the start rather than the last step.
    // A negative length stays negative and gives 0, as does the NaN from a spline of zero length.
    return GetStepPointIndexFromLengthTotal(std::fmod(length, Length()));
}

int BezierSpline::GetStepPointIndexFromLength01Cyclic(float length01) const {
    return GetStepPointIndexFromLength01(std::fmod(length01, 1.f));
}

int BezierSpline::GetIndexFromLength(float length) const {
    if (!(length > 0) || allStepPoints.empty()) return 0;
    if (length >= Length()) return LastPointIndex();
    // The tolerance lets a length that falls just short of a point through rounding still count as
    // having reached it.
    const auto isReached = [length](const PointData& data) { return data.lengths.at(0) - length < KEpsilon; };
    // Takes the last point reached. With points starting at lengths 0, 4 and 9, a length of 6
    // gives point 1.
    return static_cast<int>(std::ranges::partition_point(perPointData, isReached) - perPointData.begin()) - 1;
}

float BezierSpline::GetLength01FromIndex(int index) const {
    if (index <= 0) return 0;
    return index >= SegmentCount() ? 1 : allStepLengths01.at(GetPointData(index).stepPointIndex);
}

Vector3 BezierSpline::GetMiddlePointOfSegment(int segmentIndex) const {
    // Halfway by length, which differs from t = 0.5 when the handles are uneven.
    return GetPositionFromLengthTotal(GetSplineLengthUntilPoint(segmentIndex) + GetSegmentLength(segmentIndex) / 2);
}

std::vector<Vector3> BezierSpline::GetSegmentPoints(int segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= SegmentCount()) return {};
    std::vector<Vector3> points = GetPointData(segmentIndex).positions;
    // A point's samples stop short of the next control point, so the segment's end is added here.
    // On a closed spline the last segment ends at the first point.
    points.push_back(GetPosition(GetNextPointIndex(segmentIndex)));
    return points;
}

float BezierSpline::GetStepPointAngle(int index) const {
    if (allStepPoints.empty()) return 0;
    // Negative indices are raised to 0, but one past the last step point makes `at` throw.
    index = std::max(index, 0);
    return Utils::GetAngleABC(allStepPoints.at(GetPreviousStepPointIndex(index)), allStepPoints.at(index),
                              allStepPoints.at(GetNextStepPointIndex(index)));
}

std::vector<float> BezierSpline::GetStepPointAngles() const {
    std::vector<float> angles;
    for (int i = 0; i <= LastStep(); ++i) angles.push_back(GetStepPointAngle(i));
    return angles;
}

float BezierSpline::GetCornerAngleFromStepPoint(int index) const {
    // The end of a closed spline is its own next point here.
    return index >= LastStep() ? 0 : GetStepPointAngle(index);
}

// Measured on the sampled points, so bulges of the curve between control points count, and an edit
// shows after the next refresh.
Bounds BezierSpline::GetBounds() const { return Utils::GetBoundsFromPoints(allStepPoints); }

Vector3 BezierSpline::FurthestAlong(Vector2 direction) const {
    if (allStepPoints.empty()) return {};
    // The largest dot product wins, so `direction` need not be of unit length; (0, 1) gives the
    // topmost point. Depth is ignored in the choice but kept in the result.
    return *std::ranges::max_element(allStepPoints, {}, [&](Vector3 point) { return Dot(point.XY(), direction); });
}

int BezierSpline::GetClosestIndexFromPos(Vector2 position) const {
    if (allStepPoints.empty()) return -1;
    const auto distance = [&](Vector3 point) { return Distance(point.XY(), position); };
    // Finds the nearest step point, not the nearest place on the curve, so precision depends on
    // the subdivisions. The lowest index wins a tie: where a closed spline's end repeats its
    // start, the answer is the start.
    return static_cast<int>(std::ranges::min_element(allStepPoints, {}, distance) - allStepPoints.begin());
}

}  // namespace Zephrin2d
