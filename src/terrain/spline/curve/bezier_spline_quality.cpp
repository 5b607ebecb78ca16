/*
 * Works out how many subdivisions a spline segment gets. Validate clamps the settings and stores
 * the level's amount in currentSubdivisionsPerSegmentAuto, which the automatic path reads, so a
 * change of level takes effect there after the next Validate. GetAutoSubdivisions scales that
 * amount first by the segment's relative length and then by its bend, so the two multipliers
 * compound.
 */
#include "terrain/spline/curve/bezier_spline_quality.h"

namespace Zephrin2d {
namespace {

int Scaled(int amount, float multiplier) { return Maths::ToInt(multiplier * static_cast<float>(amount)); }

}  // namespace

DESCRIBE(BezierSplineQuality, Record,
         FIELDS(mode, level, userSubdivisionsPerSegment, currentSubdivisionsPerSegmentAuto, fixedSubdivisionsPerSegment,
                straigthSegmentMultiplier, softCurveSegmentMultiplier, hardCurveSegmentMultiplier,
                smallSegmentMultiplier, bigSegmentMultiplier));

void BezierSplineQuality::Validate() {
    userSubdivisionsPerSegment = std::max(userSubdivisionsPerSegment, 1);
    fixedSubdivisionsPerSegment = std::max(fixedSubdivisionsPerSegment, 1);
    for (float* multiplier : {&straigthSegmentMultiplier, &softCurveSegmentMultiplier, &hardCurveSegmentMultiplier,
                              &smallSegmentMultiplier, &bigSegmentMultiplier}) {
        *multiplier = std::max(*multiplier, 0.f);
    }
    // Comes last because the Advanced level returns userSubdivisionsPerSegment, which has to be
    // clamped by then.
    currentSubdivisionsPerSegmentAuto = GetSubdivisionsAmountAuto(level);
}

int BezierSplineQuality::GetCurrentSubdivisionsAmount() const {
    return mode == SubdivisionMode::CONSTANT ? fixedSubdivisionsPerSegment : currentSubdivisionsPerSegmentAuto;
}

int BezierSplineQuality::GetSubdivisionsAmountAuto(QualityLevel forLevel) const {
    switch (forLevel) {
        case QualityLevel::Mid: return 4;
        case QualityLevel::High: return 8;
        case QualityLevel::VeryHigh: return 14;
        case QualityLevel::Advanced: return userSubdivisionsPerSegment;
        default: return 2;
    }
}

int BezierSplineQuality::GetAutoSubdivisionsAmountFromThisLengthProportion(float proportion) const {
    const int amount = currentSubdivisionsPerSegmentAuto;
    if (smallSegmentMultiplier == 1) return amount;
    // Proportions from 0.5 to 2 leave the amount as it is. So does NaN, from a zero length over a
    // zero average, since it fails both comparisons.
    if (proportion < 0.5f) return Scaled(amount, smallSegmentMultiplier);
    return proportion > 2 ? Scaled(amount, bigSegmentMultiplier) : amount;
}

int BezierSplineQuality::GetAutoSubdivisions(float segmentLength, float averageSegmentLength, float angleBetweenHelpers,
                                             float prevAngleBetweenPoints,
                                             std::optional<float> angleBetweenPoints) const {
    const int amount = GetAutoSubdivisionsAmountFromThisLengthProportion(segmentLength / averageSegmentLength);
    // With both point angles known, all three tests must pass; on the first segment of an open
    // spline either of two is enough.
    const bool isStraight = angleBetweenPoints
                                ? angleBetweenHelpers < 15 && prevAngleBetweenPoints > 110 && *angleBetweenPoints > 150
                                : angleBetweenHelpers < 15 || prevAngleBetweenPoints > 150;
    // Small amounts are not thinned out further. At 8 with the default multiplier of 0.5, an inner
    // segment drops to 4, while the first of an open spline stays at 8.
    if (isStraight) return amount < (angleBetweenPoints ? 7 : 11) ? amount : Scaled(amount, straigthSegmentMultiplier);

    // A missing angle counts as 180, straight, so it never decides the minimum.
    const float sharpest = std::min(prevAngleBetweenPoints, angleBetweenPoints.value_or(180));
    // The strongest bends are tested first, as they would pass the next test too. A long segment
    // at amount 8 is already 16 here by default; helpers at 70 degrees then make it 48.
    if (angleBetweenHelpers > 100 || sharpest < 45) return Scaled(amount, softCurveSegmentMultiplier);
    if (angleBetweenHelpers > 60 || sharpest < 100) return Scaled(amount, hardCurveSegmentMultiplier);
    return amount;
}

}  // namespace Zephrin2d
