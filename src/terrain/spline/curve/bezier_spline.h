#pragma once

#include <set>

#include "terrain/spline/curve/bezier.h"
#include "terrain/spline/curve/bezier_spline_quality.h"
#include "terrain/spline/curve/spline_data.h"

namespace Zephrin2d {

/// How the segment that starts at a control point is sampled, and its samples.
struct SplinePointData {
    DESCRIBED(SplinePointData);

    enum class SegmentSubdivisionType { Default, Manual };

    int stepPointIndex = -1;  ///< Of its first sample.
    int manualSubdivisions = 1;
    SegmentSubdivisionType segmentSubdivisionType = SegmentSubdivisionType::Default;
    std::vector<Vector3> positions;  ///< Without the segment's end, except on a closing segment.
    std::vector<float> lengths;      ///< From the start of the spline.
    float segmentLength = 0;

    bool IsManualSubdivision() const { return segmentSubdivisionType == SegmentSubdivisionType::Manual; }
    void ClearPositionsAndLength();
};

/// What edits have touched since the listeners last heard of them.
struct SplineChanges {
    std::set<int> dirtyPoints;
    std::map<int, int> removedPoints;  ///< From the old index to the new index of the point before it, or -1.
    int addedPointIndex = -1;

    bool ChangesPointCount() const { return addedPointIndex >= 0 || !removedPoints.empty(); }
    bool IsEmpty() const { return dirtyPoints.empty() && !ChangesPointCount(); }
};

/// Samples at one spacing. Tangents point backwards, and the last one may be longer than 1.
struct EvenSamples {
    std::vector<Vector3> positions;
    std::vector<float> lengths;
    std::vector<float> lengths01;
    std::vector<Vector3> tangentDirs;
};

/// A chain of cubic segments, in its object's local space.
///
/// `t` gives every segment an equal share of 0..1. Lengths run along the step points: the polyline that Refresh
/// samples. Sampling costs less than reading samples from a file, so they are not stored but made when the spline is
/// loaded. With fewer than two points there are none, and queries give zero. An edit that would bring neighbours too
/// close throws std::invalid_argument and changes nothing.
class BezierSpline final : public Component {
    DESCRIBED(BezierSpline);

public:
    using PointData = SplinePointData;
    enum class PointType { POINT, LEFT, RIGHT, NONE };
    enum class SnapMode { No, SnapToSpline, SnapToGrid };
    enum class ESplineType { NORMAL, INFINITE };

    /// A length this short of a control point counts as that point's.
    static constexpr float KEpsilon = 1e-4f;

    SplineData spline;
    BezierSplineQuality quality;
    float smoothness = 1;  ///< Scales automatic tangents; 0..2.
    bool showDirection = false;
    ESplineType splineType = ESplineType::NORMAL;
    SnapMode snapMode = SnapMode::No;

    bool isClockwise = false;  ///< Set by Refresh.
    SplineChanges changes;
    Platform::Handlers<> onRefreshCallback;

    // Control points.

    bool Loop() const { return !spline.IsOpenEnded(); }
    void SetLoop(bool value);
    int PointCount() const { return spline.GetPointCount(); }
    int LastPointIndex() const { return PointCount() - 1; }
    int SegmentCount() const { return Loop() ? PointCount() : std::max(PointCount() - 1, 0); }
    int LastSegmentIndex() const { return SegmentCount() - 1; }
    Bezier GetSegment(int index) const;

    /// Tangents are relative to their point.
    Vector3 GetPosition(int index, PointType type = PointType::POINT) const;
    /// In the world; for a tangent, its handle.
    Vector3 GetPositionTransformed(int index, PointType type = PointType::POINT) const;
    Vector3 GetLeftTangent(int index) const { return spline.GetLeftTangent(index); }
    Vector3 GetRightTangent(int index) const { return spline.GetRightTangent(index); }
    ShapeTangentMode GetTangentMode(int index) const { return spline.GetTangentMode(ClampPointIndex(index)); }
    ShapeTangentMode GetDefaultTangentModeFromSettings(int index) const;
    void AutoSetAnchorControlPoints(int index);
    void CopyPointsFrom(const BezierSpline& other) { spline.CopyFrom(other.spline); }

    void SetPointDirty(int index) { changes.dirtyPoints.insert(index); }
    std::set<int> GetDirtyPointsCopy() const { return changes.dirtyPoints; }
    std::map<int, int> GetRemovedPointsCopy() const { return changes.removedPoints; }
    /// Tells the listeners about `changes`, and clears them.
    void Callbacks();

    // Neighbours wrap round a closed spline, and stop at the ends of an open one.

    int GetPreviousPointIndex(int index) const { return index > 0 ? index - 1 : Loop() ? LastPointIndex() : 0; }
    int GetNextPointIndex(int index) const { return index != LastPointIndex() ? index + 1 : Loop() ? 0 : index; }
    int GetPreviousSegmentIndex(int index) const { return index > 0 ? index - 1 : Loop() ? LastSegmentIndex() : index; }
    int GetNextSegmentIndex(int index) const { return index < LastSegmentIndex() ? index + 1 : Loop() ? 0 : index; }
    int GetPreviousStepPointIndex(int index) const { return index > 0 ? index - 1 : Loop() ? LastStep() - 1 : 0; }
    int GetNextStepPointIndex(int index) const { return index < LastStep() ? index + 1 : Loop() ? 1 : index; }
    int GetPointIndexMod(int index) const;
    int GetStepPointIndexMod(int index) const;
    int GetStepIndexFromCyclic(int index) const;

    // Sampling.

    void Refresh();
    void RefreshIfMissingData();
    void ValidateQuality() { quality.Validate(); }
    void ValidatePerPointData();
    void ResetPerPointData();

    float Length() const { return allStepLengths.empty() ? 0 : allStepLengths.back(); }
    float GetLength() const { return Length(); }
    int GetAllStepPointsCount() const { return CountOf(allStepPoints); }
    /// Those of a closed spline end with the first again.
    const std::vector<Vector3>& GetAllStepPoints() const { return allStepPoints; }
    std::vector<Vector3> GetAllStepPointsCopy() const { return allStepPoints; }
    const std::vector<float>& GetAllStepLenghts() const { return allStepLengths; }
    const std::vector<float>& GetAllStepLenghts01() const { return allStepLengths01; }
    /// From each step point to the next; not normalised.
    const std::vector<Vector3>& GetAllStepDirections() const { return allStepDirections; }
    /// To the left of the direction of travel.
    const std::vector<Vector2>& GetAllStepNormals() const { return allStepNormals; }
    const std::vector<Vector2>& GetAllStepNormalsSmooth() const { return allStepNormalsSmooth; }
    const PointData& GetPointData(int index) const { return perPointData.at(index); }
    const std::vector<PointData>& GetPointDataList() const { return perPointData; }
    bool IsSplineClockwise() const;

    int GetPointSubdivisionsAmount(int index) const;
    float CalculateSegmentLength(int segmentIndex) const;
    /// Evenly spaced, and none within `mergeEndPointDistance` of the end. A negative length is worked out.
    std::vector<Vector3> CalculateSegmentSubdivisionPoints(int segmentIndex, int subdivisions, float segmentLength,
                                                           bool includeSegmentEndPoint,
                                                           float mergeEndPointDistance) const;

    /// Has no tangent for the first sample.
    EvenSamples GetEvenlySpacedPointsVec(float spacing, bool includeLastPoint, float divisionsPerUnit,
                                         bool touchPoints) const;
    /// Between two control points. On a closed spline, PointCount() ends at point 0.
    EvenSamples GetEvenlySpacedPointsVec2(float spacing, int indexBegin, int indexEnd, bool includeLastPoint,
                                          float divisionsPerUnit, bool touchPoints) const;

    // Queries.

    Vector3 GetPositionAtT(float t) const;
    Vector3 GetPositionTransformedAtT(float t) const { return GetTransform().TransformPoint(GetPositionAtT(t)); }
    Vector3 GetVelocityAtT(float t) const;
    Vector3 GetDirectionAtT(float t) const { return GetVelocityAtT(t).Normalized(); }
    float GetLengthAtT(float t) const;

    Vector3 GetPositionFromLength01(float length01) const { return PositionAlong(allStepLengths01, length01); }
    Vector3 GetPositionFromLengthTotal(float length) const { return PositionAlong(allStepLengths, length); }
    Vector3 GetPositionFromLengthTotalCyclic(float length) const;
    Vector3 GetDirectionFromLength01(float length01) const { return DirectionAlong(allStepLengths01, length01); }
    Vector3 GetDirectionFromLengthTotal(float length) const { return DirectionAlong(allStepLengths, length); }
    /// Not normalised.
    Vector3 GetDirectionFromLengthTotal_Interpolated(float length) const;
    Vector2 GetNormalFromLengthTotal(float length) const { return NormalAt(allStepNormals, length); }
    Vector2 GetNormalSmoothFromLengthTotal(float length) const { return NormalAt(allStepNormalsSmooth, length); }
    Vector2 GetNormalSmoothFromLengthTotal_Interpolated(float length) const;

    /// The step point that begins the step holding the length.
    int GetStepPointIndexFromLengthTotal(float length) const;
    /// The same, but a length in the last step gives the last step point.
    int GetStepPointIndexFromLength01(float length01) const;
    int GetStepPointIndexFromLengthTotalCyclic(float length) const;
    int GetStepPointIndexFromLength01Cyclic(float length01) const;
    /// The control point whose segment holds the length.
    int GetIndexFromLength(float length) const;
    int GetIndexFromLength01(float length01) const { return GetIndexFromLength(Length() * length01); }
    float GetSplineLengthUntilPoint(int index) const { return GetPointData(index).lengths.at(0); }
    float GetLength01FromIndex(int index) const;
    float GetSegmentLength(int segmentIndex) const { return GetPointData(segmentIndex).segmentLength; }
    Vector3 GetMiddlePointOfSegment(int segmentIndex) const;
    /// The segment's samples and then its end; empty for an index out of range.
    std::vector<Vector3> GetSegmentPoints(int segmentIndex) const;

    /// As Utils::GetAngleABC; 0 at the ends of an open spline.
    float GetStepPointAngle(int index) const;
    std::vector<float> GetStepPointAngles() const;
    float GetCornerAngleFromStepPoint(int index) const;

    Bounds GetBounds() const;
    Vector3 FindLowestPoint() const { return FurthestAlong(Vector2::down); }
    Vector3 FindHighestPoint() const { return FurthestAlong(Vector2::up); }
    Vector3 FindMostLeftPoint() const { return FurthestAlong(Vector2::left); }
    Vector3 FindMostRightPoint() const { return FurthestAlong(Vector2::right); }
    /// The nearest step point; -1 when there is none.
    int GetClosestIndexFromPos(Vector2 position) const;

    // Edits for which `refresh` samples the spline again and notifies its listeners.

    void SetPointPosition(int index, Vector3 point, bool refresh);
    /// Takes a point in the world.
    void SetPointPositionInverted(int index, Vector3 point, bool refresh);
    void MovePoints(std::span<const int> indices, Vector3 delta, SnapMode movementMode, bool refresh);
    Vector3 SnapPoint(Vector3 point, SnapMode mode) const;
    void CenterPivotAndRefresh();

    void SetTangentPoint(int index, PointType type, Vector3 point, bool refresh);
    void SetLeftTangent(int index, Vector3 tangent, bool refresh);
    void SetRightTangent(int index, Vector3 tangent, bool refresh);
    void EnforceMode(int index, PointType type);
    void SetControlPointMode(int index, ShapeTangentMode mode, bool refresh);
    void Smooth();
    void Sharp();

    void AddPointAtBeggining(Vector3 position, bool refresh);
    void AddPointAfterIndex(int index, Vector3 position, bool refresh);
    /// Halfway to the next point.
    void AddPointAfterIndex(int index);
    void AddPointAtEnd();
    /// While three points remain; adjusts the points around the place it left.
    void RemovePoint(int index, bool refresh);
    /// The highest first, for as long as two points remain.
    void RemovePoints(std::vector<int> indices, bool refresh);
    /// Closes the spline if its ends are near each other.
    void SetAllPoints(std::span<const Vector3> points, bool refresh);

    // Edits for which `refresh` only samples it again.

    static ShapeTangentMode GetNextTangentMode(ShapeTangentMode current);
    ShapeTangentMode SetNextControlPointMode(int index, bool refresh);
    void SetAllTangentsMode(ShapeTangentMode mode, bool refresh);
    void AdjustHelperPoints(int index, bool refresh);
    void AdjustHelpersAndSetDirty(const std::set<int>& indices);
    void SquareHelperPoints(int index, bool refresh);
    void UpdateSmoothness(bool refresh);
    // One smoothness serves all points, so they have none of their own to read, keep or clear.
    float GetSmoothness(int /*index*/) const { return smoothness; }
    void SetSmoothnessToNotModifiedPoints(float /*smoothness*/, bool refresh) { UpdateSmoothness(refresh); }
    void ClearAllPointSmoothness(bool /*refresh*/) {}

    void SetManualSubdivisionCount(int index, int amount, bool refresh);
    void ClearPointSubdivisions(int index, bool refresh);
    void ClearAllSubdivisions(bool refresh);

    void Reset();
    void ResetWithLoop();
    void MakeShape_Line(float size, bool refresh);
    void ChangeShape_Line(int points);
    void ChangeShape_LineForSegmented(float size);
    void ChangeShape_Rectangle(float scale, bool refresh);
    void ChangeShape_RegularPolygon(int sides);
    /// Angles run clockwise.
    static Vector2 DegreesToXY(float degrees, float radius, Vector2 origin);
    /// Takes over an outline from another tool, and switches off the collider that came with it.
    void CreateSplineFromShapeController(const SplineData& shape);

private:
    void WhenLoaded() override;
    void WhenEditorReset() override { Reset(); }

    int LastStep() const { return GetAllStepPointsCount() - 1; }
    bool HasPoint(int index) const { return index >= 0 && index < PointCount(); }
    int ClampPointIndex(int index) const { return Maths::Clamp(index, 0, LastPointIndex()); }
    std::set<int> WithNeighbours(int index) const;
    void SetLevelTangents(int index);

    void SampleSegments();
    int ChooseSubdivisions(int segmentIndex, float averageLength) const;
    void GatherStepPoints();

    /// The segment, and the parameter within it.
    std::pair<int, float> SplitT(float t) const;
    Vector3 PositionAlong(const std::vector<float>& lengths, float length) const;
    Vector3 DirectionAlong(const std::vector<float>& lengths, float length) const;
    Vector2 NormalAt(const std::vector<Vector2>& normals, float length) const;
    Vector3 FurthestAlong(Vector2 direction) const;

    void RefreshIf(bool refresh);
    void RefreshAndNotifyIf(bool refresh);
    void InsertPoint(int index, Vector3 position);
    void TakeDefaultMode(int index);
    void ReplacePoints(std::span<const Vector3> positions, bool isOpenEnded);
    void SetOnlyAllPointsDirty();
    void TakeDefaultsFromSettings();

    std::vector<PointData> perPointData;
    std::vector<Vector3> allStepPoints;
    std::vector<float> allStepLengths;
    std::vector<float> allStepLengths01;
    std::vector<Vector3> allStepDirections;
    std::vector<Vector2> allStepNormals;
    std::vector<Vector2> allStepNormalsSmooth;
};

}  // namespace Zephrin2d
