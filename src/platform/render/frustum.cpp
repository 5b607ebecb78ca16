/*
 * Derives the six planes of a view from its matrix, to test whether boxes may be visible and to
 * find the area of the world seen between two depths.
 */
#include "platform/render/frustum.h"

namespace Platform {

// A point is in view when -w <= x <= w, and likewise for y and z, so each axis gives the planes w
// + x >= 0 and w - x >= 0. The normals are not of unit length, so only the sign of a result has
// meaning, not its size.
Frustum::Frustum(const Matrix& viewProjection) : viewProjection(viewProjection) {
    const auto row = [&](int index) {
        return Plane{{viewProjection.At(index, 0), viewProjection.At(index, 1), viewProjection.At(index, 2)},
                     viewProjection.At(index, 3)};
    };
    const Plane w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Plane along = row(axis);
        planes[axis * 2] = {w.normal + along.normal, w.offset + along.offset};
        planes[axis * 2 + 1] = {w.normal - along.normal, w.offset - along.offset};
    }
}

// Reach is how far the box extends along the normal. With normal (1, 0, 0), offset 5, centre x -6
// and extent 2, the sum is 1, so the box touches. A box outside near a corner can still pass all
// six planes, so true means only that it may be visible.
bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&box](const Plane& plane) {
        const float reach = Dot(Max(plane.normal, -plane.normal), box.extents);
        return Dot(plane.normal, box.center) + plane.offset + reach >= 0;
    });
}

Rect Frustum::AreaBetween(float lowZ, float highZ) const {
    const Matrix toWorld = viewProjection.Inverse();
    Vector2 low{Maths::infinity, Maths::infinity};
    Vector2 high = -low;
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        const Vector3 near = toWorld.ProjectPoint({corner, -1});
        const Vector3 far = toWorld.ProjectPoint({corner, 1});
        // Following an edge to the two depths gives the corners of the slices seen there. An
        // edge that does not lead into the scene has no such corners, and counts whole.
        const bool leadsIn = far.z > near.z;
        // An edge from z = -10 to z = 990 meets lowZ = 0 at t = 10 / 1000 = 0.01.
        for (const float t :
             {leadsIn ? (lowZ - near.z) / (far.z - near.z) : 0, leadsIn ? (highZ - near.z) / (far.z - near.z) : 1}) {
            const Vector2 point = Lerp(near, far, t).XY();
            low = Min(low, point);
            high = Max(high, point);
        }
    }
    return Rect::FromCorners(low, high);
}

}  // namespace Platform
