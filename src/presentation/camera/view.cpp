/*
 * Measures half a camera's view height, and converts between it and a field of view through the
 * right triangle formed with the distance.
 */
#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

float Cammy::Height(const Camera& camera) {
    if (camera.orthographic) return camera.orthographicSize;
    return HalfHeightAt(std::abs(playerDepth - camera.GetTransform().Position().z), camera.fieldOfView);
}

float HalfHeightAt(float distance, float fieldOfView) {
    // 90 degrees at a distance of 10 gives tan(45°) * 10 = 10.
    return std::tan(fieldOfView * 0.5f * Maths::degreesToRadians) * distance;
}

float FieldOfViewFor(float halfHeight, float distance) {
    return 2 * std::atan(halfHeight / distance) * Maths::radiansToDegrees;
}

}  // namespace Corvane::Vantrel2DCamera
