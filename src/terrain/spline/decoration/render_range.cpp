/*
 * Works out the sorting orders and depths that decorations may use. A range is filled from a
 * group's settings, or merged by turning one inside out and including others. Validate then puts
 * the ends in order and derives the count and the span, which the merge leaves alone.
 */
#include "terrain/spline/decoration/render_range.h"

namespace Zephrin2d {
namespace {

using IntLimits = std::numeric_limits<int>;

/// Saturates, since the ends come from content.
int OrdersBetween(int min, int max, int extra) {
    // The sum runs in 64 bits, since the distance between two ints may not fit an int. From -2 to
    // 3 with an extra 1 it gives 6.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{max} - min + extra, IntLimits::min(), IntLimits::max()));
}

}  // namespace

DESCRIBE(RenderRange, Record, FIELDS(range2D, range3D, depthDelta));

void RenderRange::Validate() {
    Validate2D();
    Validate3D();
}

void RenderRange::Validate2D() {
    // A reversed pair collapses onto its minimum: 5 to 2 becomes 5 to 5, with a count of 1.
    range2D.max = std::max(range2D.min, range2D.max);
    range2D.count = OrdersBetween(range2D.min, range2D.max, 1);
}

void RenderRange::Validate3D() {
    range3D.y = std::max(range3D.x, range3D.y);
    range3D.z = range3D.y - range3D.x;
    depthDelta = std::max(depthDelta, 0.f);
}

void RenderRange::setMinAndMaxValues() {
    *this = {{IntLimits::max(), IntLimits::min(), 0}, {Maths::largest, -Maths::largest, 0}};
}

// Merges the ends only; the count and the span keep their old values until Validate runs.
void RenderRange::Include(const RenderRange& other) {
    range2D.min = std::min(range2D.min, other.range2D.min);
    range2D.max = std::max(range2D.max, other.range2D.max);
    range3D.x = std::min(range3D.x, other.range3D.x);
    range3D.y = std::max(range3D.y, other.range3D.y);
}

RenderRange::Orders Utils::RangesHelper::GetRange2D(const DecorationGroupData& data) {
    const auto& sorting = data.renderOptions.sortLayers;
    return {sorting.orderInLayerMin, sorting.orderInLayerMax,
            OrdersBetween(sorting.orderInLayerMin, sorting.orderInLayerMax, 0)};
}

Vector3 Utils::RangesHelper::GetRange3D(const DecorationGroupData& data) {
    const auto& sorting = data.renderOptions.sort3D;
    return {sorting.depthMin, sorting.depthMax, sorting.depthMax - sorting.depthMin};
}

RenderRange Utils::RangesHelper::GetRangeFromGroup(const DecorationGroupData& data) {
    RenderRange range{GetRange2D(data), GetRange3D(data), data.renderOptions.sort3D.depthDelta};
    range.Validate();
    return range;
}

}  // namespace Zephrin2d

namespace Platform {

using Orders = Zephrin2d::RenderRange::Orders;

void Codec<Orders>::Read(Orders& orders, const Value& value, Reader& reader) {
    std::vector<int> numbers;
    Codec<std::vector<int>>::Read(numbers, value, reader);
    // Two numbers are enough, since the count follows from them: 0 and 4 are read as 0, 4 and 5.
    if (numbers.size() == 2) numbers.push_back(Zephrin2d::OrdersBetween(numbers[0], numbers[1], 1));
    if (numbers.size() != 3) throw ContentError("expected the lowest and the highest order");
    orders = {numbers[0], numbers[1], numbers[2]};
}

Value Codec<Orders>::Write(const Orders& orders, Writer&) { return Value::List{orders.min, orders.max, orders.count}; }

}  // namespace Platform
