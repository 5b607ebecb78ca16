/*
 * Walks a Bezier spline in fine steps and leaves samples at a chosen spacing, along with their
 * lengths and tangents. Both entry points seed an EvenSampler with a first sample, walk it through
 * the segments in order, settle the end point and call Finish. The sampler carries the distance
 * since its last sample from one segment to the next, so the spacing runs on across joints unless
 * the walk touches them.
 */
#include "terrain/spline/curve/bezier_spline.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

// Estimates the length from the chord and the control polygon, in XY only. A straight segment 10
// long, with its handles in order on the line, gives 10 + 10 / 2 = 15, so 75 steps at one division
// per unit. The floor of 2 leaves Walk at least one point inside the segment.
int FineStepCount(const Bezier& segment, float divisionsPerUnit) {
    constexpr int mostSteps = 1'000'000;
    const auto apart = [](Vector3 a, Vector3 b) { return Distance(a.XY(), b.XY()); };
    const float hull = apart(segment.start, segment.StartHandle()) + apart(segment.StartHandle(), segment.EndHandle()) +
                       apart(segment.EndHandle(), segment.end);
    const float estimate = apart(segment.start, segment.end) + hull / 2;
    return Maths::Clamp(Maths::CeilToInt(estimate * std::max(divisionsPerUnit, 1.f) * 5), 2, mostSteps);
}

/// Walks segments in fine steps, and leaves a sample whenever it has gone the spacing.
struct EvenSampler {
    enum class Tangents { ToLastSample, AlongCurve };

    float spacing;
    Tangents tangents;
    EvenSamples samples;
    // Reads `samples`, so it must stay declared after it, and `samples` must start with a
    // position.
    Vector3 previous = samples.positions.front();
    float walked = 0;

    void Walk(const Bezier& segment, float divisionsPerUnit, bool touchesEnd) {
        const int steps = FineStepCount(segment, divisionsPerUnit);
        for (int step = 1; step < steps; ++step) {
            StepTo(segment.GetPoint(static_cast<float>(step) / static_cast<float>(steps)));
        }
        if (touchesEnd) Touch(segment.end);
    }

    void StepTo(Vector3 point) {
        walked += Distance(previous, point);
        if (walked >= spacing) {
            // Keeps the overshoot for the next sample. With a spacing of 1, a walk that gets from
            // 0.95 to 1.08 puts the sample 0.08 back from the point and goes on from 0.08.
            walked -= spacing;
            const Vector3 backwards = Utils::GetDirFromPoints(point, previous);
            const Vector3 sample = point + backwards * walked;
            // The length grows by the spacing walked, not by the chord to the last sample.
            Append(sample, spacing, tangents == Tangents::AlongCurve ? backwards : BackFrom(sample).Normalized());
        }
        previous = point;
    }

    void Touch(Vector3 point) {
        walked = 0;
        if (MergeLastInto(point)) return;
        Append(point, Utils::GetDirFromPoints(previous, point));
        previous = point;
    }

    /// Moves the last sample onto the point if it is near; its tangent stays.
    bool MergeLastInto(Vector3 point) {
        constexpr float mergeDistance = 0.15f;
        const std::size_t last = samples.positions.size() - 1;
        // The first sample never moves, as the new length needs a sample before it.
        if (last == 0 || BackFrom(point).Length() >= mergeDistance) return false;
        samples.positions[last] = point;
        samples.lengths[last] = samples.lengths[last - 1] + Distance(samples.positions[last - 1], point);
        return true;
    }

    Vector3 BackFrom(Vector3 point) const { return samples.positions.back() - point; }

    void Append(Vector3 point, Vector3 tangent) { Append(point, BackFrom(point).Length(), tangent); }
    void Append(Vector3 point, float distance, Vector3 tangent) {
        samples.positions.push_back(point);
        samples.lengths.push_back(samples.lengths.back() + distance);
        samples.tangentDirs.push_back(tangent);
    }

    // Moves the samples out, so the sampler is spent afterwards.
    EvenSamples Finish(float total) {
        for (const float length : samples.lengths) samples.lengths01.push_back(total > 0 ? length / total : 0);
        return std::move(samples);
    }
};

}  // namespace

EvenSamples BezierSpline::GetEvenlySpacedPointsVec(float spacing, bool includeLastPoint, float divisionsPerUnit,
                                                   bool touchPoints) const {
    if (PointCount() < 2) return {};
    EvenSampler sampler{spacing, EvenSampler::Tangents::AlongCurve, {.positions = {GetPosition(0)}, .lengths = {0}}};
    for (int i = 0; i < SegmentCount(); ++i) sampler.Walk(GetSegment(i), divisionsPerUnit, touchPoints);

    if (includeLastPoint) {
        const Vector3 last = GetSegment(LastSegmentIndex()).end;
        // A loop pulls a near sample onto the end. An open spline keeps that sample and adds the
        // end too, unless the two are equal.
        const bool isReached = Loop() ? sampler.MergeLastInto(last) : sampler.BackFrom(last) == Vector3::zero;
        if (!isReached) sampler.Append(last, sampler.BackFrom(last).Normalized());
    }
    return sampler.Finish(sampler.samples.lengths.back());
}

EvenSamples BezierSpline::GetEvenlySpacedPointsVec2(float spacing, int indexBegin, int indexEnd, bool includeLastPoint,
                                                    float divisionsPerUnit, bool touchPoints) const {
    if (allStepPoints.empty()) return {};
    const int begin = Maths::Clamp(indexBegin, 0, LastSegmentIndex());
    const int end = Maths::Clamp(indexEnd, 1, SegmentCount());
    const bool goesRound = Loop() && begin == 0 && end == SegmentCount();

    // A little into the segment, since a Linear point has no velocity.
    Vector3 startTangent = -GetDirectionAtT(static_cast<float>(begin) / static_cast<float>(SegmentCount()) + 2e-5f);
    // Both ends of a full loop share one tangent between the two directions. Leaving along (1, 0)
    // and arriving along (0, 1) gives about (-0.71, -0.71).
    if (goesRound) startTangent = (startTangent - GetDirectionAtT(1)).Normalized();

    // Lengths count from the start of the whole spline, and Finish divides them by Length(): a
    // range that begins 30 into a spline of 120 starts at 0.25.
    EvenSampler sampler{spacing,
                        EvenSampler::Tangents::ToLastSample,
                        {{GetPosition(begin)}, {GetSplineLengthUntilPoint(begin)}, {}, {startTangent}}};
    for (int i = begin; i < end; ++i) sampler.Walk(GetSegment(i), divisionsPerUnit, touchPoints);
    if (!includeLastPoint) return sampler.Finish(Length());

    const Vector3 last = GetSegment(end - 1).end;
    const Vector3 backwards = sampler.BackFrom(last);
    if (end < SegmentCount()) {
        sampler.Append(last, backwards.Normalized());
    } else if (goesRound) {
        if (!sampler.MergeLastInto(last)) sampler.Append(last, startTangent);
        sampler.samples.tangentDirs.back() = startTangent;
    } else if (backwards != Vector3::zero) {
        sampler.Append(last, backwards);
    }
    return sampler.Finish(Length());
}

}  // namespace Zephrin2d
