#include "platform/text/distance_field.h"

namespace Platform {
namespace {

constexpr float faraway = 1e6f;

/// Lowers each squared distance along a row or column to the least that a cell within `reach` offers.
void SpreadAlong(float* line, int count, int stride, int reach, std::vector<float>& before) {
    before.resize(count);
    for (int i = 0; i < count; ++i) before[i] = line[i * stride];
    for (int i = 0; i < count; ++i) {
        float best = before[i];
        for (int step = 1; step <= reach && step * step < best; ++step) {
            if (i >= step) best = std::min(best, before[i - step] + step * step);
            if (i + step < count) best = std::min(best, before[i + step] + step * step);
        }
        line[i * stride] = best;
    }
}

/// Squared distances add up by axis, so spreading along columns and then along rows is exact.
void Spread(std::vector<float>& squares, Vector2Int size, int reach) {
    std::vector<float> scratch;
    for (int x = 0; x < size.x; ++x) SpreadAlong(&squares[x], size.y, size.x, reach, scratch);
    for (int y = 0; y < size.y; ++y) SpreadAlong(&squares[y * size.x], size.x, 1, reach, scratch);
}

/// The squared distance to a shape from the middle of a pixel that it covers by this much, as far as the pixel tells.
float Seed(float cover) {
    const float gap = std::max(0.f, 0.5f - cover);
    return cover > 0 ? gap * gap : faraway;
}

}  // namespace

GreyImage DistanceField(const GreyImage& coverage, int reach) {
    GreyImage field{coverage.size + Vector2Int{2 * reach, 2 * reach}};
    std::vector<float> toInside(field.size.x * field.size.y, faraway);
    std::vector<float> toOutside(toInside.size(), 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const float cover = coverage.pixels[y * coverage.size.x + x] / 255.f;
            const int cell = (y + reach) * field.size.x + x + reach;
            toInside[cell] = Seed(cover);
            toOutside[cell] = Seed(1 - cover);
        }
    }
    Spread(toInside, field.size, reach);
    Spread(toOutside, field.size, reach);

    for (std::size_t cell = 0; cell < toInside.size(); ++cell) {
        const float depth = std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
        field.pixels.push_back(Maths::RoundToInt(255 * Maths::Clamp01(0.5f + depth / (2 * reach))));
    }
    return field;
}

}  // namespace Platform
