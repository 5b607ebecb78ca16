#pragma once

#include <array>

#include "platform/maths/quaternion.h"

namespace Platform {

/// A 4 x 4 matrix that acts on column vectors, stored column by column as OpenGL reads it.
struct Matrix {
    std::array<float, 16> cells{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then translates.
    static Matrix FromPose(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr float& At(int row, int column) { return cells[column * 4 + row]; }
    constexpr float At(int row, int column) const { return cells[column * 4 + row]; }
    /// Columns 0 to 2 are the scaled axes, column 3 the position.
    constexpr Vector3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }

    constexpr Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    /// Leaves out the perspective divide; see ProjectPoint.
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Column(3); }
    Vector3 ProjectPoint(Vector3 point) const;

    /// All zeros when there is no inverse.
    Matrix Inverse() const;

    friend Matrix operator*(const Matrix& a, const Matrix& b);
    bool operator==(const Matrix&) const = default;
};

}  // namespace Platform
