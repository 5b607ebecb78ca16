#pragma once

#include "terrain/spline/curve/bezier_spline.h"

namespace Zephrin2d {

enum class SkirtType { NONE, TOP, BOTTOM, LEFT, RIGHT, FIRST_LAST_POINT, Y_GLOBAL_POSITION, X_GLOBAL_POSITION };

struct SkirtData {
    DESCRIBED(SkirtData);

    float offsetMagnitude = 5;  ///< With the angle in degrees, for FIRST_LAST_POINT.
    float offsetAngle = -90;
    float posY = -10;  ///< In the world.
    float posX = -10;
    float topOffsetMagnitude = 10;  ///< Beyond the spline's furthest point on that side.
    float bottomOffsetMagnitude = 10;
    float leftOffsetMagnitude = 10;
    float rightOffsetMagnitude = 10;
};

/// The hem that makes an area of an open spline.
class Skirt {
public:
    Skirt(const BezierSpline& spline, SkirtType type, const SkirtData& data);

    /// The stretch, and then the points of the hem across from its end and its start.
    std::vector<Vector3> Close(std::vector<Vector3> stretch) const;

private:
    Vector3 HemPoint(Vector3 point) const;

    // A hem is upright, level, or the spline's ends shifted.
    std::optional<float> x;
    std::optional<float> y;
    Vector2 shift;
};

}  // namespace Zephrin2d
