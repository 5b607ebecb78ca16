/*
 * Prepares a loaded spline, works out tangents from neighbouring points, and reads points and
 * tangents back in local or world space. Switching the loop or setting automatic tangents only
 * writes the spline data and notes the touched points in `changes`; the step points stay as they
 * were until Refresh. Callbacks hands those notes to the listeners and then clears them.
 */
#include "terrain/spline/curve/bezier_spline.h"

#include "terrain/spline/zephrin_2d_settings.h"

namespace Zephrin2d {
namespace {

/// The share of the way to its neighbour that a computed handle reaches.
constexpr float handleReach = 0.4f;

/// Ties go to Automatic, then to the mode listed first.
ShapeTangentMode Commonest(const std::vector<ShapeTangentMode>& modes) {
    // Pairs compare by count first, so the flag decides only between equal counts; max_element
    // keeps the first of equals.
    const auto rank = [&](ShapeTangentMode mode) {
        return std::pair(std::ranges::count(modes, mode), mode == ShapeTangentMode::Automatic);
    };
    return *std::ranges::max_element(modes, {}, rank);
}

}  // namespace

DESCRIBE(SplinePointData, Record, FIELDS(manualSubdivisions, segmentSubdivisionType));
DESCRIBE(BezierSpline, Component, FIELDS(spline, quality, perPointData), FIELD_IN(changes, addedPointIndex),
         FIELDS(showDirection, isClockwise, smoothness, splineType, snapMode),
         METHODS(Refresh, RefreshIfMissingData, Callbacks, SetLoop, AutoSetAnchorControlPoints, SetPointDirty,
                 ValidatePerPointData, ResetPerPointData, ValidateQuality, ClearAllSubdivisions),
         WATCHED(length, Length));

void BezierSpline::WhenLoaded() {
    for (int i = 0; i < PointCount(); ++i) {
        SplineControlPoint& point = spline.m_ControlPoints[i];
        const bool hasTangents = point.leftTangent != Vector3::zero || point.rightTangent != Vector3::zero;
        if (point.mode == ShapeTangentMode::Automatic && !hasTangents) AutoSetAnchorControlPoints(i);
        if (std::exchange(point.awaitsLevelTangents, false)) SetLevelTangents(i);
    }
    // Automatic tangents have marked points dirty, but loading is no edit for listeners to hear
    // of.
    changes = {};
    Refresh();
}

void BezierSpline::SetLoop(bool value) {
    if (PointCount() > 0) {
        changes.dirtyPoints.insert({0, LastPointIndex()});
        // No point goes, but this entry makes ChangesPointCount() true, so the switch is not taken
        // for an edit to two points.
        changes.removedPoints.emplace(LastPointIndex(), LastPointIndex() - 1);
    }
    spline.m_IsOpenEnded = !value;
}

Bezier BezierSpline::GetSegment(int index) const {
    const int next = GetNextPointIndex(index);
    return {GetPosition(index), GetRightTangent(index), GetLeftTangent(next), GetPosition(next)};
}

Vector3 BezierSpline::GetPosition(int index, PointType type) const {
    if (type == PointType::LEFT) return GetLeftTangent(index);
    return type == PointType::RIGHT ? GetRightTangent(index) : spline.GetPosition(index);
}

Vector3 BezierSpline::GetPositionTransformed(int index, PointType type) const {
    const bool isHandle = type == PointType::LEFT || type == PointType::RIGHT;
    // A tangent is an offset: point (2, 1) with tangent (1, 0) has its handle at (3, 1), which is
    // then transformed.
    return GetTransform().TransformPoint(GetPosition(index) + (isHandle ? GetPosition(index, type) : Vector3()));
}

ShapeTangentMode BezierSpline::GetDefaultTangentModeFromSettings(int index) const {
    const auto preferred = Zephrin2DSettings::GetOrCreateSettings().bezierSpline_shapeTangentMode;
    // The cast needs both enumerations to number their shared modes alike.
    if (preferred != Zephrin2DSettings::ShapeTangentModeUI::GuessFromShape) return ShapeTangentMode(preferred);

    const int previous = GetPreviousPointIndex(index), next = GetNextPointIndex(index);
    if (previous == index) return next == index ? ShapeTangentMode::Automatic : GetTangentMode(next);
    if (next == index || GetTangentMode(previous) == GetTangentMode(next)) return GetTangentMode(previous);

    std::vector modes{GetTangentMode(previous), GetTangentMode(next)};
    // At an open end the step returns the same index, and the test keeps that point from counting
    // twice.
    if (const int before = GetPreviousPointIndex(previous); before != previous) modes.push_back(GetTangentMode(before));
    if (const int after = GetNextPointIndex(next); after != next) modes.push_back(GetTangentMode(after));
    return Commonest(modes);
}

void BezierSpline::AutoSetAnchorControlPoints(int index) {
    const Vector2 toPrevious = (GetPosition(GetPreviousPointIndex(index)) - GetPosition(index)).XY();
    const Vector2 toNext = (GetPosition(GetNextPointIndex(index)) - GetPosition(index)).XY();
    // With the neighbours 3 to the left and 4 above, this is (-1, -1) normalised; at smoothness 1
    // the tangents are about 1.2 and 1.6 long, in opposite directions. At an open end one offset
    // is zero, so the other tangent lies along the line to the only neighbour.
    const Vector2 backwards = (toPrevious.Normalized() - toNext.Normalized()).Normalized();
    // Never quite zero, so that the curve keeps a direction at the point.
    const float reach = (smoothness + 1e-4f) * handleReach;
    spline.SetLeftTangent(index, backwards * (toPrevious.Length() * reach));
    spline.SetRightTangent(index, backwards * (-toNext.Length() * reach));
    // A tangent bends the segments on both sides, and the one before belongs to the previous
    // point.
    changes.dirtyPoints.merge(WithNeighbours(index));
}

void BezierSpline::SetLevelTangents(int index) {
    const auto towards = [&](int other) {
        // Height is left out, which keeps the curve level here: a neighbour 5 to the left gives a
        // tangent of -2 at smoothness 1.
        return Vector3((GetPosition(other).x - GetPosition(index).x) * handleReach * smoothness, 0, 0);
    };
    spline.SetLeftTangent(index, towards(GetPreviousPointIndex(index)));
    spline.SetRightTangent(index, towards(GetNextPointIndex(index)));
}

std::set<int> BezierSpline::WithNeighbours(int index) const {
    return {GetPreviousPointIndex(index), index, GetNextPointIndex(index)};
}

void BezierSpline::Callbacks() {
    // Listeners read `changes` during this call, so it can be cleared only afterwards.
    onRefreshCallback.Raise();
    changes = {};
}

}  // namespace Zephrin2d
