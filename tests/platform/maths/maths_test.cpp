/*
 * Pins the edge cases of the maths types: float to integer conversion, near-zero vectors, touching
 * edges, and the order in which rotations and poses apply.
 */
#include <gtest/gtest.h>

#include "platform/maths/matrix.h"
#include "platform/maths/rect.h"

namespace Platform {
namespace {

TEST(Maths, FloatToIntIsSafe) {
    EXPECT_EQ(Maths::ToInt(-2.9f), -2);
    EXPECT_EQ(Maths::ToInt(std::nanf("")), 0);
    EXPECT_EQ(Maths::ToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(Maths::ToInt(-Maths::infinity), std::numeric_limits<int>::min());
    // Halves go to the even neighbour, so 2.5 and 3.5 round in different directions.
    EXPECT_EQ(Maths::RoundToInt(2.5f), 2);
    EXPECT_EQ(Maths::RoundToInt(3.5f), 4);
}

TEST(Maths, TinyVectorsAndAnglesCountAsZero) {
    EXPECT_EQ(Vector2(1e-5f, 0).Normalized().x, 0);
    EXPECT_EQ(Angle(Vector2::up, Vector2(1e-5f, 1)), 0);
    EXPECT_EQ(Angle(Vector2::up, Vector2::zero), 0);
    EXPECT_FLOAT_EQ(SignedAngle(Vector2::up, Vector2::right), -90);
    // The step of 5 is longer than the way left, so the result must be the target itself, without
    // rounding error.
    EXPECT_EQ(MoveTowards(Vector2(0.1f, 0), Vector2(0.7f, 0.3f), 5).x, 0.7f);
}

TEST(Maths, RectanglesExcludeTheirUpperEdgesAndBoxesDoNot) {
    EXPECT_TRUE((Rect{0, 0, 2, 2}.Contains({0, 0})));
    EXPECT_FALSE((Rect{0, 0, 2, 2}.Contains({2, 1})));
    EXPECT_TRUE(Bounds::FromSize({0, 0, 0}, {2, 2, 0}).Intersects(Bounds::FromSize({2, 0, 0}, {2, 2, 0})));
}

TEST(Quaternion, FacingLeftRollsFirstAndReadsBackExactly) {
    const Quaternion left = Quaternion::FromEuler(0, 180, 90);
    // Roll turns right into up, which the half turn about y then leaves alone. In the opposite
    // order the result would be down.
    EXPECT_EQ(left * Vector3::right, Vector3::up);
    EXPECT_EQ(left * Vector3::up, Vector3::right);
    EXPECT_EQ(left.Euler().x, 0);
    EXPECT_EQ(left.Euler().y, 180);
    EXPECT_EQ((Quaternion::FromEuler(0, 180, 0) * Vector3::right).z, 0);
    EXPECT_LT(Distance(Quaternion::FromEuler(20, -40, 400).Euler(), {20, 320, 40}), 1e-3f);
}

TEST(Quaternion, FromToHandlesZeroAndOppositeVectors) {
    EXPECT_TRUE(Quaternion::FromTo(Vector3::zero, Vector3::up).IsIdentity());
    // Any perpendicular axis would do for opposite vectors; z keeps the turn within the 2D plane.
    EXPECT_EQ(Quaternion::FromTo(Vector3::up, Vector3::down).Euler(), Vector3(0, 0, 180));
    EXPECT_EQ(Quaternion::FromTo(Vector3::up, {3, 4, 0}) * Vector3::up, Vector3(0.6f, 0.8f, 0));
}

TEST(Matrix, InverseUndoesAPose) {
    const Matrix pose = Matrix::FromPose({1, 2, 3}, Quaternion::FromEuler(0, 0, 90), {2, -1, 1});
    // Scale gives (2, -1, 0), the quarter turn (1, 2, 0), and the position (2, 4, 3).
    EXPECT_EQ(pose.TransformPoint({1, 1, 0}), Vector3(2, 4, 3));
    EXPECT_EQ(pose.Inverse().TransformPoint({2, 4, 3}), Vector3(1, 1, 0));
}

}  // namespace
}  // namespace Platform
