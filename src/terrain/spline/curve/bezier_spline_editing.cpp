/*
 * Edits a spline's control points and tangents. An edit writes to `spline`, notes in `changes` the
 * points it touched, added or removed, and then refreshes if the caller asked for it. Passing
 * refresh as false groups several edits under one refresh at the end, as Smooth and Sharp do.
 * perPointData runs parallel to the points, so insertion and removal change both at the same
 * index, after ValidatePerPointData. Tangents are offsets from their point, so they need no change
 * when the point moves.
 */
#include "terrain/spline/curve/bezier_spline.h"
#include "terrain/spline/utils/extension_methods.h"

namespace Zephrin2d {

using enum ShapeTangentMode;

// Runs no callbacks, unlike RefreshAndNotifyIf. A caller whose listeners must hear of the change
// runs them itself, as SetAllPoints does.
void BezierSpline::RefreshIf(bool refresh) {
    if (refresh) Refresh();
}

void BezierSpline::RefreshAndNotifyIf(bool refresh) {
    if (!refresh) return;
    Refresh();
    Callbacks();
}

void BezierSpline::SetPointPosition(int index, Vector3 point, bool refresh) {
    // An unchanged position returns before the refresh as well, so this call cannot be used to
    // flush edits made earlier with refresh off.
    if (point == GetPosition(index)) return;
    spline.SetPosition(index, point);
    SetPointDirty(index);
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::SetPointPositionInverted(int index, Vector3 point, bool refresh) {
    SetPointPosition(index, GetTransform().InverseTransformPoint(point), refresh);
}

void BezierSpline::MovePoints(std::span<const int> indices, Vector3 delta, SnapMode movementMode, bool refresh) {
    if (delta == Vector3::zero || indices.empty()) return;
    // New positions wait here until the loop is done, so GetPosition still returns the old ones
    // and a repeated index has to build on its entry. With no snapping, a point at x = 2 named
    // twice with a delta of 1 ends at 4.
    std::map<int, Vector3> targets;
    std::set<int> touched;
    for (const int index : indices) {
        // A point named twice moves twice.
        const auto moved = targets.find(index);
        targets[index] = SnapPoint((moved != targets.end() ? moved->second : GetPosition(index)) + delta, movementMode);
        touched.merge(WithNeighbours(index));
    }
    spline.SetPositions(targets);
    // Has to follow SetPositions: automatic handles depend on the neighbours, which may have moved
    // too. The set makes a shared neighbour come up once.
    AdjustHelpersAndSetDirty(touched);
    RefreshAndNotifyIf(refresh);
}

Vector3 BezierSpline::SnapPoint(Vector3 point, SnapMode mode) const {
    // Rounds in the spline's own coordinates, while the grid case below rounds in world space and
    // converts back, so the two differ once the transform is moved, turned or scaled.
    if (mode == SnapMode::SnapToSpline) return ExtensionMethods::Round(point);
    if (mode != SnapMode::SnapToGrid) return point;
    return GetTransform().InverseTransformPoint(ExtensionMethods::Round(GetTransform().TransformPoint(point)));
}

void BezierSpline::CenterPivotAndRefresh() {
    if (const Vector3 center = GetBounds().center; center.Length() > KEpsilon) {
        std::map<int, Vector3> targets;
        for (int i = 0; i < PointCount(); ++i) targets[i] = GetPosition(i) - center;
        spline.SetPositions(targets);
        // TransformPoint is evaluated before the transform moves, so the pivot lands where the
        // centre was and the shape stays put. With points at x = 1 and 3 the centre is 2: they
        // become -1 and 1, and the pivot takes up the difference.
        GetTransform().SetPosition(GetTransform().TransformPoint(center));
    }
    RefreshAndNotifyIf(true);
}

void BezierSpline::SetTangentPoint(int index, PointType type, Vector3 point, bool refresh) {
    if (point == (type == PointType::LEFT ? GetLeftTangent(index) : GetRightTangent(index))) return;
    if (type == PointType::LEFT) spline.SetLeftTangent(index, point);
    if (type == PointType::RIGHT) spline.SetRightTangent(index, point);
    // Mirrors onto the other handle for Automatic points too, whereas SetLeftTangent and
    // SetRightTangent do so for Continuous ones alone.
    EnforceMode(index, type);
    // Marks the points without AdjustHelpersAndSetDirty, which would work out an automatic point's
    // handles again and overwrite the one just set.
    changes.dirtyPoints.merge(WithNeighbours(index));
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::SetLeftTangent(int index, Vector3 tangent, bool refresh) {
    if (tangent == GetLeftTangent(index)) return;
    spline.SetLeftTangent(index, tangent);
    if (GetTangentMode(index) == Continuous) EnforceMode(index, PointType::LEFT);
    SetPointDirty(index);
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::SetRightTangent(int index, Vector3 tangent, bool refresh) {
    if (tangent == GetRightTangent(index)) return;
    spline.SetRightTangent(index, tangent);
    if (GetTangentMode(index) == Continuous) EnforceMode(index, PointType::RIGHT);
    SetPointDirty(index);
    RefreshAndNotifyIf(refresh);
}

// `type` names the handle to keep; the other becomes its exact opposite and loses its own length.
// A left handle of (-1, 2, 0) gives a right one of (1, -2, 0). Broken and Linear points are left
// alone.
void BezierSpline::EnforceMode(int index, PointType type) {
    if (GetTangentMode(index) != Continuous && GetTangentMode(index) != Automatic) return;
    if (type == PointType::LEFT) spline.SetRightTangent(index, -GetLeftTangent(index));
    if (type == PointType::RIGHT) spline.SetLeftTangent(index, -GetRightTangent(index));
}

void BezierSpline::SetControlPointMode(int index, ShapeTangentMode mode, bool refresh) {
    index = ClampPointIndex(index);
    // The mode is stored first because EnforceMode reads it back and would do nothing under the
    // old one.
    spline.SetTangentMode(index, mode);
    SetPointDirty(index);
    if (mode == Continuous) EnforceMode(index, PointType::LEFT);
    if (mode == Automatic) AutoSetAnchorControlPoints(index);
    // A zero handle would sit on top of its point, so a Broken point gets a visible one on each
    // side. Handles that already have a length are kept.
    if (mode == Broken && GetLeftTangent(index) == Vector3::zero) spline.SetLeftTangent(index, {-1, 1, 0});
    if (mode == Broken && GetRightTangent(index) == Vector3::zero) spline.SetRightTangent(index, {1, 1, 0});
    RefreshAndNotifyIf(refresh);
}

ShapeTangentMode BezierSpline::GetNextTangentMode(ShapeTangentMode current) {
    switch (current) {
        case Automatic: return Continuous;
        case Continuous: return Broken;
        case Broken: return Linear;
        default: return Automatic;
    }
}

ShapeTangentMode BezierSpline::SetNextControlPointMode(int index, bool refresh) {
    const ShapeTangentMode next = GetNextTangentMode(GetTangentMode(index));
    SetControlPointMode(index, next, false);
    // Only a point that leaves Linear or Automatic has its handles worked out again, and only then is it sampled.
    if (next == Automatic || next == Continuous) AdjustHelperPoints(index, refresh);
    return next;
}

void BezierSpline::SetAllTangentsMode(ShapeTangentMode mode, bool refresh) {
    for (int i = 0; i < PointCount(); ++i) {
        spline.SetTangentMode(i, mode);
        AutoSetAnchorControlPoints(i);
    }
    RefreshIf(refresh);
}

void BezierSpline::AdjustHelperPoints(int index, bool refresh) {
    if (!HasPoint(index)) return;
    AutoSetAnchorControlPoints(index);
    RefreshIf(refresh);
}

// Indices outside the spline are skipped, so callers need not check the neighbours of an end
// point. Handles are worked out for Automatic points alone; those set by hand in other modes
// survive.
void BezierSpline::AdjustHelpersAndSetDirty(const std::set<int>& indices) {
    for (const int index : indices) {
        if (!HasPoint(index)) continue;
        SetPointDirty(index);
        if (GetTangentMode(index) == Automatic) AutoSetAnchorControlPoints(index);
    }
}

void BezierSpline::SquareHelperPoints(int index, bool refresh) {
    if (!HasPoint(index)) return;
    // Each handle reaches a fifth of the way to its neighbour: 2 units when that is 10 away. The
    // index wraps even on an open spline, so the first point's left handle aims at the last point.
    const auto towards = [&](int other) { return (GetPosition(GetPointIndexMod(other)) - GetPosition(index)) * 0.2f; };
    spline.SetTangentMode(index, Broken);
    spline.SetLeftTangent(index, towards(index - 1));
    spline.SetRightTangent(index, towards(index + 1));
    SetPointDirty(index);
    RefreshIf(refresh);
}

void BezierSpline::Smooth() {
    // Refresh is off here so that sampling happens once, in the next line, which also runs the
    // callbacks.
    SetAllTangentsMode(Continuous, false);
    RefreshAndNotifyIf(true);
}

void BezierSpline::Sharp() {
    for (int i = 0; i < PointCount(); ++i) SquareHelperPoints(i, false);
    RefreshAndNotifyIf(true);
}

void BezierSpline::UpdateSmoothness(bool refresh) {
    for (int i = 0; i < PointCount(); ++i) {
        if (GetTangentMode(i) == Automatic) AutoSetAnchorControlPoints(i);
    }
    RefreshIf(refresh);
}

void BezierSpline::InsertPoint(int index, Vector3 position) {
    // Brings perPointData level with the points first, so that `index` is a valid place in both.
    // It may equal the point count, which appends.
    ValidatePerPointData();
    spline.InsertPointAt(index, position);
    perPointData.emplace(perPointData.begin() + index);
    changes.addedPointIndex = index;
}

// A new point is still linear when its neighbours' handles are worked out, so it keeps zero handles in the mode it
// then takes. An automatic point is the exception: zero handles there are what a loaded scene reads as handles
// still to be worked out, so the shape would change once the scene is saved and loaded again.
void BezierSpline::TakeDefaultMode(int index) {
    spline.SetTangentMode(index, GetDefaultTangentModeFromSettings(index));
    if (GetTangentMode(index) == Automatic) AutoSetAnchorControlPoints(index);
}

void BezierSpline::AddPointAtBeggining(Vector3 position, bool refresh) {
    InsertPoint(0, position);
    AdjustHelperPoints(0, false);
    TakeDefaultMode(0);
    AdjustHelperPoints(1, false);
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::AddPointAfterIndex(int index, Vector3 position, bool refresh) {
    // An index past the end appends: with 4 points, 9 becomes place 4. An index of -1 inserts at
    // the front.
    const int place = std::min(index, LastPointIndex()) + 1;
    InsertPoint(place, position);
    spline.SetTangentMode(place, GetDefaultTangentModeFromSettings(place));
    AdjustHelpersAndSetDirty(WithNeighbours(place));
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::AddPointAfterIndex(int index) {
    if (index >= LastPointIndex()) return AddPointAtEnd();
    // Halfway along the straight line between the two control points, which need not lie on the
    // curve.
    InsertPoint(index + 1, (GetPosition(index) + GetPosition(index + 1)) / 2);
    AdjustHelperPoints(index + 1, false);
    TakeDefaultMode(index + 1);
    RefreshAndNotifyIf(true);
}

void BezierSpline::AddPointAtEnd() {
    InsertPoint(PointCount(), GetPosition(LastPointIndex()) + Vector3::right);
    // LastPointIndex now means the new point, while in the line above it still meant the old last
    // one.
    AdjustHelperPoints(LastPointIndex(), false);
    TakeDefaultMode(LastPointIndex());
    RefreshAndNotifyIf(true);
}

void BezierSpline::RemovePoint(int index, bool refresh) {
    // At least two points must remain, so a spline of two ignores the call.
    if (PointCount() < 3 || !HasPoint(index)) return;
    ValidatePerPointData();
    changes.removedPoints.emplace(index, index - 1);
    spline.RemovePointAt(index);
    perPointData.erase(perPointData.begin() + index);
    // Its place now holds the point that came after it.
    AdjustHelpersAndSetDirty(WithNeighbours(index));
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::RemovePoints(std::vector<int> indices, bool refresh) {
    std::erase_if(indices, [this](int index) { return !HasPoint(index); });
    // Sorted and free of duplicates, which the index arithmetic below relies on. The loop that
    // follows spares the lowest indices until two points remain: asked to remove all of 4 points,
    // it keeps 0 and 1.
    std::set<int> doomed(indices.begin(), indices.end());
    while (!doomed.empty() && PointCount() - CountOf(doomed) < 2) doomed.erase(doomed.begin());
    if (doomed.empty()) return;

    ValidatePerPointData();
    int removed = 0;
    for (const int index : doomed) {
        // Each earlier removal has shifted the later points down by one. Removing 1 and 3 erases
        // places 1 and 2.
        const int place = index - removed++;
        spline.RemovePointAt(place);
        perPointData.erase(perPointData.begin() + place);
        changes.removedPoints.emplace(index, place - 1);
    }
    // Around the point before each gap, earlier edits' gaps too. On a closed spline the last point comes before point
    // 0, and its tangents must turn to the new first point.
    std::set<int> touched;
    for (const auto& [index, before] : changes.removedPoints) {
        touched.merge(WithNeighbours(before < 0 && Loop() ? LastPointIndex() : before));
    }
    AdjustHelpersAndSetDirty(touched);
    RefreshAndNotifyIf(refresh);
}

void BezierSpline::SetAllPoints(std::span<const Vector3> points, bool refresh) {
    constexpr float closingDistance = 3;
    if (points.empty()) throw std::invalid_argument("a spline needs at least one point");
    spline = SplineData::Through(points, true);
    // Pending changes name points of the spline just replaced, so they are dropped.
    changes = {};
    // Ends 2.5 apart close the spline, while ends exactly 3 apart leave it open. The last point is
    // kept either way.
    SetLoop(Distance(points.front(), points.back()) < closingDistance);
    SetAllTangentsMode(Automatic, true);
    if (refresh) Callbacks();
}

}  // namespace Zephrin2d
