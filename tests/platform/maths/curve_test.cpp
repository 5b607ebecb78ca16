/*
 * Evaluates curves and gradients between, at and beyond their keys and compares the results with
 * values worked out by hand, empty objects included.
 */
#include "platform/maths/curve.h"

#include <gtest/gtest.h>

#include "platform/maths/gradient.h"
#include "platform/reflect/codec.h"

namespace Platform {
namespace {

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    // Keys taken from y = x^3, which a cubic reproduces exactly.
    const Curve cube{{{1, 1, 3, 3}, {3, 27, 27, 27}, {4, 64, 48, 48}}};
    for (const float x : {1.f, 1.5f, 2.f, 3.f, 3.25f}) EXPECT_FLOAT_EQ(cube.Evaluate(x), x * x * x);
    EXPECT_EQ(cube.Evaluate(-5), 1);
    EXPECT_EQ(cube.Evaluate(9), 64);
    // NaN falls to the first key's value, so it can't spread into the result.
    EXPECT_EQ(cube.Evaluate(std::nanf("")), 1);
    EXPECT_EQ(Curve().Evaluate(0), 0);
}

TEST(Curve, KeysFromContentMayComeInAnyOrder) {
    const auto curve = FromSaveJson<Curve>(R"({"keys": [{"time": 2, "value": 8}, {"time": 0, "value": 4}]})");
    EXPECT_EQ(curve.Evaluate(1), 6);
}

TEST(Gradient, BlendsColourAndAlphaOnSeparateKeys) {
    Gradient gradient{{{0, {1, 0, 0}}, {0.5f, {0, 1, 1}}}, {{0, 0}, {1, 1}}};
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0, 1, 1, 0.75f));
    EXPECT_EQ(gradient.Evaluate(-1), Color(1, 0, 0, 0));
    gradient.mode = Gradient::Mode::Fixed;
    // Fixed doesn't blend but takes the next key of each kind: at 0.25 that is the colour key at
    // 0.5 and the alpha key at 1.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0, 1, 1, 1));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white);
}

}  // namespace
}  // namespace Platform
