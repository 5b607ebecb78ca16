#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// How finely a spline is sampled.
struct BezierSplineQuality {
    DESCRIBED(BezierSplineQuality);

    enum class SubdivisionMode { AUTO, CONSTANT };
    enum class QualityLevel { Low, Mid, High, VeryHigh, Advanced };

    SubdivisionMode mode = SubdivisionMode::AUTO;
    QualityLevel level = QualityLevel::High;
    int userSubdivisionsPerSegment = 2;         ///< For the Advanced level.
    int currentSubdivisionsPerSegmentAuto = 1;  ///< Set by Validate.
    int fixedSubdivisionsPerSegment = 10;       ///< For the CONSTANT mode.
    float straigthSegmentMultiplier = 0.5f;
    float softCurveSegmentMultiplier = 2;  ///< For the strongest bends.
    float hardCurveSegmentMultiplier = 3;  ///< For moderate ones.
    float smallSegmentMultiplier = 2;      ///< 1 also turns off the big one.
    float bigSegmentMultiplier = 2;

    void Validate();
    void CopyFrom(const BezierSplineQuality& other) { *this = other; }

    int GetCurrentSubdivisionsAmount() const;
    int GetSubdivisionsAmountConstantPerSegment() const { return fixedSubdivisionsPerSegment; }
    int GetSubdivisionsAmountAuto(QualityLevel forLevel) const;

    /// `proportion` is the segment's length over the average.
    int GetAutoSubdivisionsAmountFromThisLengthProportion(float proportion) const;
    /// Degrees: between the helpers 0 is straight, between points 180. The first segment of an open spline has no
    /// `angleBetweenPoints`.
    int GetAutoSubdivisions(float segmentLength, float averageSegmentLength, float angleBetweenHelpers,
                            float prevAngleBetweenPoints, std::optional<float> angleBetweenPoints = {}) const;
};

}  // namespace Zephrin2d
