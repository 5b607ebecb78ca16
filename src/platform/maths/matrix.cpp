/*
 * Composes poses directly and leaves products and inverses to glm. Both sides store their cells
 * column by column, so converting is a straight copy without transposing.
 */
#include "platform/maths/matrix.h"

#include <glm/gtc/type_ptr.hpp>

namespace Platform {
namespace {

glm::mat4 ToGlm(const Matrix& matrix) { return glm::make_mat4(matrix.cells.data()); }

Matrix FromGlm(const glm::mat4& source) {
    Matrix matrix;
    std::copy_n(glm::value_ptr(source), matrix.cells.size(), matrix.cells.begin());
    return matrix;
}

}  // namespace

// Each column is where a scaled axis ends up after the rotation. The bottom row is 0, 0, 0, 1, so
// `ProjectPoint` divides by 1 for such a matrix.
Matrix Matrix::FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 x = rotation * Vector3::right * scale.x;
    const Vector3 y = rotation * Vector3::up * scale.y;
    const Vector3 z = rotation * Vector3::forward * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Vector3 Matrix::ProjectPoint(Vector3 point) const {
    const float w = At(3, 0) * point.x + At(3, 1) * point.y + At(3, 2) * point.z + At(3, 3);
    return w == 0 ? Vector3::zero : TransformPoint(point) / w;
}

Matrix Matrix::Inverse() const {
    const glm::mat4 source = ToGlm(*this);
    // The test is exact: a pose with a scale of 0 on one axis has no inverse, while a very small
    // scale still gets one.
    return FromGlm(glm::determinant(source) == 0 ? glm::mat4(0) : glm::inverse(source));
}

Matrix operator*(const Matrix& a, const Matrix& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

}  // namespace Platform
