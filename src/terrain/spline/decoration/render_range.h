#pragma once

#include "terrain/spline/decoration/decoration_group_data.h"

namespace Zephrin2d {

/// The sorting orders and the depths that a group of decorations may use.
struct RenderRange {
    DESCRIBED(RenderRange);

    /// In content `[min, max]`. A negative count marks a range that was never worked out.
    struct Orders {
        int min = 0;
        int max = 0;
        int count = -1;
    };

    Orders range2D;
    Vector3 range3D{0, 0, -1};  ///< The nearest depth, the farthest, and the span between them.
    float depthDelta = 0;       ///< The step in depth from one decoration to the next.

    void CopyFrom(const RenderRange& other) { *this = other; }
    /// Puts the ends in order, and works out the count and the span.
    void Validate();
    void Validate2D();
    void Validate3D();

    /// Turns the range inside out, so that the first Include sets it.
    void setMinAndMaxValues();
    void Include(const RenderRange& other);
};

namespace Utils::RangesHelper {

RenderRange::Orders GetRange2D(const DecorationGroupData& data);
Vector3 GetRange3D(const DecorationGroupData& data);
/// The range that the group's own settings ask for.
RenderRange GetRangeFromGroup(const DecorationGroupData& data);

}  // namespace Utils::RangesHelper
}  // namespace Zephrin2d

namespace Platform {
DECLARE_CODEC(Zephrin2d::RenderRange::Orders);
}
