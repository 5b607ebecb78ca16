/*
 * Sorts the steps of a spline into runs of one terrain type by their heading. Refresh binds the
 * spline and the angle settings, then works out two sets of runs: one that breaks wherever the
 * type changes and one with a run for each spline segment. GetCurrentSegmentsInfo picks between
 * them by `architectureMode`. Classify reads `manualFlip`, so the flip has to be set before steps
 * are classified and has to match the runs in use afterwards.
 */
#include "terrain/spline/architecture/terrain_2d_architecture.h"

#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/zephrin_2d_settings.h"

namespace Zephrin2d {

DESCRIBE(SplineSegmentInfo, Record,
         FIELDS(begin, end, angleBegin, angleCorner, dirBegin, terrType, lengthBegin, lengthEnd, segmentIndex));
DESCRIBE(Terrain2DArchitecture, Component,
         FIELDS(aspect, architectureMode, exteriorMargin, manualFlip, overrideAngle, currArchAngle,
                segmentsInfoByTerrainType, segmentsInfoBySplinePoints, stepTerrainTypes, terrainTypesByPoint,
                stepAngles),
         METHODS(Refresh, RefreshIfMissingData), REQUIRES(BezierSpline));

void Terrain2DArchitecture::WhenEditorReset() {
    // Set before Refresh, which uses the mode to decide which flip to keep.
    architectureMode = Zephrin2DSettings::GetOrCreateSettings().arch_architectureMode;
    Refresh();
}

void Terrain2DArchitecture::Refresh() {
    // The angles and the spline come first because both calculations below classify with them.
    currArchAngle = overrideAngle ? *overrideAngle : Terrain2DArchitectureAngles::DefaultAngle();
    spline = Owner().Require<BezierSpline>();
    spline->RefreshIfMissingData();

    segmentsInfoByTerrainType = CalculateSegmentsInfo(ArchitectureMode::PER_SUBDIVISION, false);
    // The flip stays the one of the runs in use, so that what faces away from the solid side agrees with their types.
    const bool flipOfSubdivisions = manualFlip;
    segmentsInfoBySplinePoints = CalculateSegmentsInfo(ArchitectureMode::PER_SEGMENT, false);
    if (!IsPerSegment()) manualFlip = flipOfSubdivisions;
}

void Terrain2DArchitecture::RefreshIfMissingData() {
    // A spline too short to give runs leaves the lists empty, so it is refreshed again on each
    // call.
    if (!spline || segmentsInfoByTerrainType.empty() || segmentsInfoBySplinePoints.empty()) Refresh();
}

Terrain2DArchitecture::Runs Terrain2DArchitecture::CalculateSegmentsInfo(ArchitectureMode mode, bool setManualFlip) {
    manualFlip = setManualFlip;
    const Runs runs = mode == ArchitectureMode::PER_SEGMENT ? CalculateSegmentsInfoSameTypeBetweenPoints()
                                                            : CalculateSegmentsInfoPerSubdivisionPoint();
    // Repeats at most once, since the second call starts with the flip set. An open AUTO line with
    // 6 units of ceiling and 4 of ground is classified anew with the flip. The lists by step or
    // point are then those of the second try.
    const bool isUpsideDown = !manualFlip && aspect == Aspect::AUTO && ShouldAutoAspectInvertSegments(runs);
    return isUpsideDown ? CalculateSegmentsInfo(mode, true) : runs;
}

Terrain2DArchitecture::Runs Terrain2DArchitecture::CalculateSegmentsInfoPerSubdivisionPoint() {
    const std::vector<float>& lengths = Spline().GetAllStepLenghts();
    const int last = CountOf(lengths) - 1;
    stepTerrainTypes.clear();
    stepAngles.clear();
    if (last < 1) return {};

    const auto directionOf = [&](int step) { return Spline().GetAllStepDirections()[step].Normalized(); };
    for (int i = 0; i <= last; ++i) {
        // The last point starts no step and takes the heading of the one before: with five
        // lengths, point 4 uses step 3.
        stepAngles.push_back(Utils::GetAngleFromDir(directionOf(std::min(i, last - 1))));
        stepTerrainTypes.push_back(Classify(stepAngles.back()));
    }

    Runs runs;
    for (int begin = 0, end = 1; end <= last; ++end) {
        // Neighbouring runs share their border point. Steps of ground, ground, wall, wall give the
        // runs 0 to 2 and 2 to 4; the last point always closes a run.
        if (end < last && stepTerrainTypes[end] == stepTerrainTypes[begin]) continue;
        // A run carries the heading of the step that follows it, or of its own last one.
        const int step = std::min(end, last - 1);
        // `step` is 0 only when the line has a single step, and the corner angle is then 0.
        runs.push_back({begin, end, stepAngles[step], step > 0 ? Spline().GetStepPointAngle(step) : 0,
                        directionOf(step), stepTerrainTypes[begin], lengths[begin], lengths[end], CountOf(runs)});
        begin = end;
    }
    return runs;
}

Terrain2DArchitecture::Runs Terrain2DArchitecture::CalculateSegmentsInfoSameTypeBetweenPoints() {
    const BezierSpline& line = Spline();
    const std::vector<float>& lengths = line.GetAllStepLenghts();
    terrainTypesByPoint.clear();
    Runs runs;
    for (int segment = 0; segment < line.SegmentCount(); ++segment) {
        const SplinePointData& data = line.GetPointData(segment);
        const int begin = data.stepPointIndex;
        // Capped at the last valid index of `lengths`, which is read at `end` below.
        const int end = std::min(begin + CountOf(data.positions), CountOf(lengths) - 1);
        Vector2 heading;
        // Adds unit directions, so each step counts alike however long it is, and the sum points
        // along the segment's average heading.
        for (int step = begin; step < end; ++step) heading += line.GetAllStepDirections().at(step).Normalized().XY();
        const float angle = Utils::GetAngleFromDir(heading);
        runs.push_back({begin, end, angle, line.GetCornerAngleFromStepPoint(begin), heading, Classify(angle),
                        lengths.at(begin), lengths.at(end), segment});
        terrainTypesByPoint.push_back(runs.back().terrType);
    }
    return runs;
}

// Walls do not count, a tie changes nothing, and closed outlines are never turned.
bool Terrain2DArchitecture::ShouldAutoAspectInvertSegments(const Runs& runs) const {
    PerTerrainType<float> totals{};
    for (const SplineSegmentInfo& run : runs) totals[run.terrType] += run.GetLength();
    return !Spline().Loop() && totals[TerrainType::CEILING] > totals[TerrainType::GROUND];
}

const Terrain2DArchitecture::Runs& Terrain2DArchitecture::GetCurrentSegmentsInfo() const {
    return IsPerSegment() ? segmentsInfoBySplinePoints : segmentsInfoByTerrainType;
}

TerrainType Terrain2DArchitecture::Classify(float degree) const {
    // Falls back to the default angles when no refresh has chosen any yet.
    const auto& angles = currArchAngle ? *currArchAngle : Terrain2DArchitectureAngles::DefaultAngle();
    return angles.GetTypeFromAngle(degree, Spline().isClockwise, aspect == Aspect::INTERIOR, manualFlip);
}

TerrainType Terrain2DArchitecture::GetTerrainTypeFromAngle(float degree) {
    RefreshIfMissingData();
    return Classify(degree);
}

TerrainType Terrain2DArchitecture::GetTerrainTypeFromSplineLength01(float length01) {
    // Must come first, as it binds `spline`, which the next line uses directly.
    RefreshIfMissingData();
    return Classify(Utils::GetAngleFromDir(spline->GetDirectionFromLength01(length01)));
}

TerrainType Terrain2DArchitecture::GetTerrainTypeFromSplineLengthTotal(float length) {
    RefreshIfMissingData();
    return Classify(Utils::GetAngleFromDir(spline->GetDirectionFromLengthTotal(length)));
}

TerrainType Terrain2DArchitecture::GetTerrainTypeBySplinePoint(int pointIndex) const {
    // The list is only as new as the last refresh; the spline may have lost points since.
    const bool exists =
        pointIndex >= 0 && pointIndex < Spline().PointCount() && pointIndex < CountOf(terrainTypesByPoint);
    // There is one entry for each segment, so the final point of an open line gives NONE.
    return exists ? terrainTypesByPoint[pointIndex] : TerrainType::NONE;
}

Vector3 Terrain2DArchitecture::GetDirectionFromLength01(float length01) const {
    // A clockwise, unflipped exterior has its air to the left and keeps the direction; flipping it
    // turns the direction round. Unlike the type queries above, this does not refresh first.
    return Spline().GetDirectionFromLength01(length01) * (IsOpenToTheLeft() ? 1.f : -1.f);
}

Vector3 Terrain2DArchitecture::GetDirectionFromLengthTotal(float length) const {
    return Spline().GetDirectionFromLengthTotal(length) * (IsOpenToTheLeft() ? 1.f : -1.f);
}

}  // namespace Zephrin2d
