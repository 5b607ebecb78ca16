#pragma once

#include "terrain/spline/curve/bezier_spline.h"

namespace Zephrin2d {

/// Moves its object, which should have no parent, along a spline.
class SplineWalker final : public Component {
    DESCRIBED(SplineWalker);

public:
    enum class SplineWalkerMode { Once, Loop, PingPong };

    Ref<BezierSpline> spline;
    float duration = 0;        ///< Seconds from one end to the other.
    bool lookForward = false;  ///< Turns its x axis along the curve.
    bool useLength = false;    ///< An even speed, in place of an even time for each segment.
    SplineWalkerMode mode = SplineWalkerMode::Once;

private:
    void WhenEnabled() override;
    void EachFrame() override;
    void Advance();

    Quaternion startRotation;
    bool goingForward = true;
    float progress = 0;
};

}  // namespace Zephrin2d
