/*
 * Checks the random generator's repeatability, range ends and evenness, then the smoothness and
 * spread of the noise. The statistical checks allow for chance with wide margins.
 */
#include "platform/maths/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/maths/noise.h"

namespace Platform {
namespace {

TEST(Random, ACopyCarriesOnAndNeighbouringSeedsAreUnrelated) {
    Random::InitState(0);
    Random::Value();
    RandomGenerator copy = Random::Global();
    EXPECT_EQ(Random::Range(0, INT_MAX), copy.Range(0, INT_MAX));

    int agreements = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        agreements += RandomGenerator(seed).Range(0, 2) == RandomGenerator(seed + 1).Range(0, 2);
    }
    // A fair coin would agree 500 times with a standard deviation of about 16, so 60 leaves almost
    // four deviations.
    EXPECT_NEAR(agreements, 500, 60);
}

TEST(Random, IntegerRangesExcludeTheirSecondEnd) {
    const auto drawn = [](int min, int max) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(Random::Range(min, max));
        return values;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    // The first end stays included when the ends are reversed: 2 can be drawn, -1 can't.
    EXPECT_EQ(drawn(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(drawn(5, 5), (std::set{5}));
    // This span doesn't fit in an int, so a width computed in int would overflow.
    EXPECT_EQ(drawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Random, FloatsFillTheirRangeEvenly) {
    std::array<int, 4> counts{};
    // The shifted value stays below 4, which gives the buckets 0 to 3; at() would throw for
    // another index.
    for (int i = 0; i < 4000; ++i) ++counts.at(Maths::FloorToInt(Random::Range(-2.f, 1.9999f) + 2));
    for (const int count : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST(Noise, IsSmoothAndVariesAlongBothZeroLines) {
    for (const Vector2 direction : {Vector2::right, Vector2::up}) {
        const auto sample = [&](float distance) {
            return Noise::Perlin(direction.x * distance, direction.y * distance);
        };
        float lowest = 1, highest = 0;
        for (float distance = -20; distance < 20; distance += 0.01f) {
            ASSERT_NEAR(sample(distance), sample(distance + 0.01f), 0.02f);
            lowest = std::min(lowest, sample(distance));
            highest = std::max(highest, sample(distance));
        }
        EXPECT_LT(lowest, 0.35f);
        EXPECT_GT(highest, 0.65f);
    }
    // NaN is near nothing, so this also demands a finite result for unusable coordinates.
    EXPECT_NEAR(Noise::SignedPerlin(1e30f, std::nanf("")), 0, 1);
}

}  // namespace
}  // namespace Platform
