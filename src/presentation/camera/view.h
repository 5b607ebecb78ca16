#pragma once

#include "platform/prelude.h"
#include "platform/render/camera.h"

namespace Corvane::Vantrel2DCamera {

using Platform::Camera;

/// Half the extents of a camera's view in world units. A perspective view is measured in the target's plane.
struct Cammy {
    static inline float playerDepth = 0;

    static float Width(const Camera& camera) { return Height(camera) * camera.Aspect(); }
    static float Height(const Camera& camera);
    static Vector2 Size(const Camera& camera) { return {Width(camera), Height(camera)}; }
    static float ShortestLength(const Camera& camera) { return std::min(Width(camera), Height(camera)); }
};

/// Changes of position that leave the depth alone.
struct Tooly {
    static Vector3 SetPosition(float horizontal, float vertical, Vector3 position) {
        return {horizontal, vertical, position.z};
    }
    static void SetPosition(float horizontal, float vertical, Transform& transform) {
        transform.SetPositionXY({horizontal, vertical});
    }
    static Vector3 SetPosition(Vector3 position, const Transform& transform) {
        return SetDepth(position, transform.Position().z);
    }
    static Vector3 SetDepth(Vector3 position, float depth) { return {position.XY(), depth}; }
};

/// Half the height that a vertical field of view takes in at a distance.
float HalfHeightAt(float distance, float fieldOfView);
/// The vertical field of view that takes in this half height at a distance.
float FieldOfViewFor(float halfHeight, float distance);

}  // namespace Corvane::Vantrel2DCamera
