/*
 * Closes a stretch of an open spline into an area by adding a hem. The constructor reduces the
 * type to a fixed x, a fixed y or a shift, and Close uses that to carry the ends of the stretch
 * across.
 */
#include "terrain/generation/terrain/skirt.h"

#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {

DESCRIBE(SkirtData, Record,
         FIELDS(offsetMagnitude, offsetAngle, posY, posX, topOffsetMagnitude, bottomOffsetMagnitude,
                leftOffsetMagnitude, rightOffsetMagnitude));

Skirt::Skirt(const BezierSpline& spline, SkirtType type, const SkirtData& data) {
    const Transform& place = spline.GetTransform();
    switch (type) {
        case SkirtType::TOP: y = spline.FindHighestPoint().y + data.topOffsetMagnitude; break;
        case SkirtType::BOTTOM: y = spline.FindLowestPoint().y - data.bottomOffsetMagnitude; break;
        case SkirtType::LEFT: x = spline.FindMostLeftPoint().x - data.leftOffsetMagnitude; break;
        case SkirtType::RIGHT: x = spline.FindMostRightPoint().x + data.rightOffsetMagnitude; break;
        // The position is given in the world, while the hem is kept in the spline's own space.
        case SkirtType::Y_GLOBAL_POSITION: y = place.InverseTransformPoint({0, data.posY, 0}).y; break;
        case SkirtType::X_GLOBAL_POSITION: x = place.InverseTransformPoint({data.posX, 0, 0}).x; break;
        case SkirtType::FIRST_LAST_POINT:
            shift = Utils::RotatePointDegrees({data.offsetMagnitude, 0, 0}, {}, data.offsetAngle).XY();
            break;
        case SkirtType::NONE: break;
    }
}

Vector3 Skirt::HemPoint(Vector3 point) const {
    // A level hem at y = -4 takes the point (2, 3) to (2, -4).
    return x || y ? Vector3(x.value_or(point.x), y.value_or(point.y), 0) : point + shift;
}

std::vector<Vector3> Skirt::Close(std::vector<Vector3> stretch) const {
    // The end is carried across before the start, so the outline runs round without crossing
    // itself: A, B, C becomes A, B, C, C', A'. An empty stretch has no ends to read and stays
    // empty.
    if (!stretch.empty()) stretch.insert(stretch.end(), {HemPoint(stretch.back()), HemPoint(stretch.front())});
    return stretch;
}

}  // namespace Zephrin2d
