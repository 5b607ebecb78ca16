/*
 * Builds a corner of terrain as a mesh of three rows of two vertices. Vertices places them from
 * the joint and the directions of its two legs, and then pulls in the bottom row where the joint
 * is sharp. WriteTo pairs them with texture coordinates and triangles by index, so the order top,
 * middle, bottom, each from left to right, must stay the same in all three lists.
 */
#include "terrain/generation/terrain/morphed_corner.h"

#include "platform/render/mesh.h"
#include "terrain/generation/meshes/strip.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

/// The mesh always runs towards the joint, so the picture is turned to match.
RotationMode RotationFor(CornerType type, RotationMode mode) {
    if (type == CornerType::TopLeft) return MirrorHorizontal(mode);
    if (type == CornerType::BottomRight) return Rotate180(MirrorHorizontal(mode));
    return type == CornerType::BottomLeft ? InvertRotation(MirrorHorizontal(mode)) : mode;
}

}  // namespace

std::array<Vector3, 6> MorphedCorner::Vertices() const {
    const Vector3 joint = points[1];
    const Vector3 along = Utils::GetDirFromPoints(points[0], joint), rising = Utils::GetDirFromPoints(points[2], joint);
    const float sign = flipsNormals ? -1 : 1;
    const Vector3 firstNormal = Utils::GetNormal(along) * sign, secondNormal = Utils::GetNormal(-rising) * sign;
    // The corner's extent around the joint: an offset of 0.5 and a size of 2 along the first leg
    // run from 0.5 before the joint to 1.5 beyond it.
    const Vector2 low = offset - size / 2, high = offset + size / 2;
    const Vector3 start = joint + along * low.x, end = joint + along * high.x;

    const Vector3 topLeft = start + firstNormal * high.y, bottomLeft = start + firstNormal * low.y;
    // Its height comes from the first leg's normal; the offsets of existing materials are tuned to that.
    const Vector3 topRight = end + Vector3(rising.x, firstNormal.y, rising.z) * high.y;
    const Vector3 bottomRight = end + rising * low.y;
    const Vector3 middleLeft = (topLeft + bottomLeft) / 2;
    // The middle row is as wide as the mean of the other two: 1.5 for a top of 2 and a bottom of
    // 1. It is measured before the bottom row is pulled in, and does not follow it.
    const float middleWidth = (Distance(topLeft.XY(), topRight.XY()) + Distance(bottomLeft.XY(), bottomRight.XY())) / 2;
    std::array vertices{topLeft, topRight, middleLeft, middleLeft + along * middleWidth, bottomLeft, bottomRight};

    // In a sharp joint the bottom row would stick out of the terrain.
    const float degrees = Utils::DotProductAngle(along, rising) * Maths::radiansToDegrees;
    if (degrees < 90) vertices[5] = joint + secondNormal * high.x + rising * low.y;
    // Below 45 degrees the step above has run too, and this one measures from the bottom right
    // vertex that it moved, so the order matters. Only the sign of low.y counts here, since the
    // vector is normalized.
    if (degrees < 45)
        vertices[4] = joint + (rising * low.y).Normalized() * 1.2f * Distance(joint.XY(), vertices[5].XY());
    return vertices;
}

void MorphedCorner::WriteTo(Mesh& mesh, const MaterialTextureInfo& texture, CornerType type) const {
    const std::vector<Vector2> uv = SplineMeshCreator::GetMeshUVsFromPointsAndUV01(
        std::array{0.f, 1.f}, *texture.sprite, RotationFor(type, texture.rotation));
    const bool isMirrored = type == CornerType::TopLeft || type == CornerType::BottomRight;
    mesh.SetPositions(Vertices());
    // The strip has only a top and a bottom row of coordinates, so the middle row takes the
    // halfway points.
    mesh.SetUvs(std::array{uv[0], uv[1], (uv[0] + uv[2]) / 2, (uv[1] + uv[3]) / 2, uv[2], uv[3]});
    // The mirrored corners list the same triangles in reverse, because mirroring turns their
    // winding round.
    mesh.SetTriangles(isMirrored ? std::array{3, 1, 0, 0, 2, 3, 5, 3, 2, 2, 4, 5}
                                 : std::array{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2});
}

}  // namespace Zephrin2d
