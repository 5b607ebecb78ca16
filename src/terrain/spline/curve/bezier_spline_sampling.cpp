/*
 * Turns the control points of a spline into cached samples and the data derived from them. Refresh
 * runs the stages in a fixed order: it validates, empties the old samples, samples each segment
 * into perPointData, joins those samples into the allStep arrays, and then derives normals and
 * winding from the arrays. Each segment is measured before it is divided, since its number of
 * samples may depend on its length against the average. The subdivision setters change the choice
 * for a point, mark it dirty and leave it to the caller whether to refresh at once.
 */
#include "terrain/spline/curve/bezier_spline.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

/// A sample nearer than this to the end of its segment is dropped.
constexpr float endMergeDistance = 0.15f;

/// The extra keeps the last step short of t = 1, and bounds the work for any amount.
float FineStep(int subdivisions, float stepsEach) { return 1 / (stepsEach * static_cast<float>(subdivisions)) + 1e-4f; }

}  // namespace

void SplinePointData::ClearPositionsAndLength() {
    positions.clear();
    lengths.clear();
    segmentLength = 0;
}

void BezierSpline::Refresh() {
    ValidateQuality();
    ValidatePerPointData();
    // Needed before sampling: GatherStepPoints appends to the lengths, and the last entry has its
    // closing position appended, so old values would pile up with each refresh.
    for (PointData& data : perPointData) data.ClearPositionsAndLength();
    if (PointCount() >= 2) SampleSegments();
    GatherStepPoints();
    allStepNormals = Utils::GetNormalsFromPositions(allStepPoints, Loop(), 0);
    allStepNormalsSmooth = Utils::GetNormalsFromDirections(allStepDirections, Loop(), 1);
    isClockwise = IsSplineClockwise();
}

// Compares counts only, so it does not notice points that have moved. A spline with fewer than two
// points has no step points and refreshes on each call.
void BezierSpline::RefreshIfMissingData() {
    const std::size_t count = allStepPoints.size();
    if (count == 0 || allStepLengths.size() != count || allStepLengths01.size() != count) Refresh();
}

void BezierSpline::ValidatePerPointData() {
    perPointData.resize(PointCount());
    for (PointData& data : perPointData) data.manualSubdivisions = std::max(data.manualSubdivisions, 1);
}

// Empties the samples but keeps the subdivision choices; the next Refresh fills the samples again.
void BezierSpline::ResetPerPointData() {
    ValidatePerPointData();
    for (PointData& data : perPointData) data.ClearPositionsAndLength();
    SetOnlyAllPointsDirty();
}

void BezierSpline::SampleSegments() {
    float total = 0;
    // All lengths come first, because the choice below weighs each one against the average:
    // lengths of 4 and 8 are both judged against 6.
    for (int i = 0; i < SegmentCount(); ++i) total += perPointData[i].segmentLength = CalculateSegmentLength(i);
    const float average = total / static_cast<float>(SegmentCount());

    for (int i = 0; i < SegmentCount(); ++i) {
        PointData& data = perPointData[i];
        // Leaves out the segment's end, which the next segment stores as its start, so that a
        // joint appears once.
        data.positions = CalculateSegmentSubdivisionPoints(i, ChooseSubdivisions(i, average), data.segmentLength, false,
                                                           endMergeDistance);
    }
    // No segment has stored the final end yet. A loop gets its first position again here, which
    // closes the outline.
    perPointData.back().positions.push_back(GetPosition(Loop() ? 0 : LastPointIndex()));
}

int BezierSpline::ChooseSubdivisions(int segmentIndex, float averageLength) const {
    const PointData& data = perPointData[segmentIndex];
    if (data.IsManualSubdivision() || quality.mode == BezierSplineQuality::SubdivisionMode::CONSTANT) {
        return GetPointSubdivisionsAmount(segmentIndex);
    }
    const auto angleAt = [this](int point) {
        return std::abs(Utils::GetAngleABC(GetPosition(GetPreviousPointIndex(point)), GetPosition(point),
                                           GetPosition(GetNextPointIndex(point))));
    };
    // The first bend of an open spline counts for all its segments, and a closing segment takes the bend before it.
    const float firstAngle = !Loop() && PointCount() > 2 ? angleAt(1) : 180;
    std::optional<float> angle;
    // Stays empty for the first segment of an open spline, whose start has no bend. In a loop of
    // four points, the closing segment 3 uses the bend at point 2.
    if (Loop() || segmentIndex > 0) angle = angleAt(std::min(segmentIndex, LastPointIndex() - 1));

    const float turn = Utils::GetAngleBetweenSplineHelpers(GetSegment(segmentIndex));
    const int amount = quality.GetAutoSubdivisions(data.segmentLength, averageLength, turn, firstAngle, angle);
    const bool isStraight = GetTangentMode(segmentIndex) == ShapeTangentMode::Linear &&
                            GetTangentMode(GetNextPointIndex(segmentIndex)) == ShapeTangentMode::Linear;
    // Two Linear ends need less detail: 10 becomes 5, while 4 becomes 3, the least for a straight
    // segment.
    return isStraight ? std::max(amount / 2, 3) : amount;
}

void BezierSpline::GatherStepPoints() {
    allStepPoints.clear();
    allStepLengths.clear();
    float total = 0;
    for (PointData& data : perPointData) {
        // Where this point's samples begin in the joined arrays: after a first segment with 5
        // samples, the second starts at 5.
        data.stepPointIndex = GetAllStepPointsCount();
        for (const Vector3 position : data.positions) {
            // Sums straight distances between samples, joints included, so the total runs on from
            // segment to segment.
            if (!allStepPoints.empty()) total += Distance(allStepPoints.back(), position);
            allStepPoints.push_back(position);
            allStepLengths.push_back(total);
            data.lengths.push_back(total);
        }
    }
    allStepLengths01 = allStepLengths;
    for (float& length : allStepLengths01) length = total > 0 ? length / total : 0;

    allStepDirections = Utils::GetStepDirections(allStepPoints);
    // The ends of a loop are the same position, so they must share a direction before Refresh
    // takes normals from it.
    if (Loop()) allStepDirections.back() = allStepDirections.front();
}

bool BezierSpline::IsSplineClockwise() const {
    std::vector<Vector3> outline = allStepPoints;
    // Closes a copy of the outline; a loop already ends on its first position.
    if (!Loop() && !outline.empty()) outline.push_back(allStepPoints.front());
    return Utils::IsPolygonClockwise(outline);
}

int BezierSpline::GetPointSubdivisionsAmount(int index) const {
    const PointData& data = GetPointData(index);
    return std::max(data.IsManualSubdivision() ? data.manualSubdivisions : quality.GetCurrentSubdivisionsAmount(), 1);
}

float BezierSpline::CalculateSegmentLength(int segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= SegmentCount()) return 0;
    const Bezier segment = GetSegment(segmentIndex);
    const float step = FineStep(GetPointSubdivisionsAmount(segmentIndex), 4);
    float length = 0;
    Vector3 previous = segment.start;
    // Adds up chords between fine steps. With 10 subdivisions the step is 1 / 40 + 0.0001 =
    // 0.0251, so the loop takes 39 points up to t = 0.979, and the return adds the rest up to the
    // end.
    for (float t = step; t < 1; t += step) {
        const Vector3 point = segment.GetPoint(t);
        length += Distance(std::exchange(previous, point), point);
    }
    return length + Distance(previous, segment.end);
}

std::vector<Vector3> BezierSpline::CalculateSegmentSubdivisionPoints(int segmentIndex, int subdivisions,
                                                                     float segmentLength, bool includeSegmentEndPoint,
                                                                     float mergeEndPointDistance) const {
    const Bezier segment = GetSegment(segmentIndex);
    std::vector samples{segment.start};
    if (segmentIndex >= SegmentCount()) return samples;

    // Zero subdivisions make the step infinite, so the loop is skipped and the start is the only
    // sample taken.
    subdivisions = std::max(subdivisions, 0);
    // A negative length asks for the segment to be measured here.
    if (segmentLength < 0) segmentLength = CalculateSegmentLength(segmentIndex);
    // A straight segment of length 10, evenly paced and cut into 5, has a spacing of 2 and samples
    // at 0, 2, 4, 6 and 8.
    const float spacing = segmentLength / static_cast<float>(subdivisions);
    const float step = FineStep(subdivisions, 3);
    float walked = 0;
    Vector3 previous = segment.start;
    for (float t = step; t < 1; t += step) {
        const Vector3 point = segment.GetPoint(t);
        walked += Distance(previous, point);
        if (walked >= spacing) {
            walked -= spacing;
            samples.push_back(point + Utils::GetDirFromPoints(point, previous) * walked);
        }
        previous = point;
    }

    if (mergeEndPointDistance <= 0) return samples;
    // The start stays even if the segment is shorter than the merge distance, so no segment ends
    // up without a sample.
    if (samples.size() > 1 && Distance(samples.back(), segment.end) < mergeEndPointDistance) samples.pop_back();
    if (includeSegmentEndPoint) samples.push_back(segment.end);
    return samples;
}

void BezierSpline::SetManualSubdivisionCount(int index, int amount, bool refresh) {
    // Points may have been added since the last refresh, so the entries are matched to them before
    // `at` checks the index.
    ValidatePerPointData();
    perPointData.at(index).segmentSubdivisionType = PointData::SegmentSubdivisionType::Manual;
    perPointData[index].manualSubdivisions = std::max(amount, 1);
    SetPointDirty(index);
    RefreshIf(refresh);
}

void BezierSpline::ClearPointSubdivisions(int index, bool refresh) {
    perPointData.at(index).segmentSubdivisionType = PointData::SegmentSubdivisionType::Default;
    perPointData[index].manualSubdivisions = 1;
    SetPointDirty(index);
    RefreshIf(refresh);
}

void BezierSpline::ClearAllSubdivisions(bool refresh) {
    // Passes false so that the spline refreshes once at the end at most, not once per point.
    for (int i = 0; i < CountOf(perPointData); ++i) ClearPointSubdivisions(i, false);
    RefreshIf(refresh);
}

}  // namespace Zephrin2d
