#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// The corners of a collider in the world, named as they lie when it is upright.
struct Corners {
    Vector2 bottomLeft;
    Vector2 topLeft;
    Vector2 topRight;
    Vector2 bottomRight;

    void Move(Vector2 offset) {
        bottomLeft += offset;
        topLeft += offset;
        topRight += offset;
        bottomRight += offset;
    }
};

/// A character's box collider as its rays see it. Positions are in the world; up and right are the character's own.
///
/// Its corners are inset, from the top and the bottom only, by a thin skin, so that a ray from a foot starts clear of
/// the ground. "Exact" corners are the collider's own. A `direction` below 0 means left, any other right.
struct BoxInfo {
    DESCRIBED(BoxInfo);

    Vector2Int rays{3, 2};  ///< How many are cast sideways, and how many up or down.
    Vector2 skin{0.00025f, 0.01f};

    Ref<BoxCollider> collider;
    Vector2 boxSize;    ///< The collider's, as it was at first.
    Vector2 boxOffset;  ///< The collider's, as it was at first.

    float sizeX = 0;
    float sizeY = 0;
    Vector2 size;     ///< Between the inset corners.
    Vector2 spacing;  ///< Between neighbouring rays, along each axis.

    Vector2 up = Vector2::up;
    Vector2 down = Vector2::down;
    Vector2 right = Vector2::right;
    Vector2 topLeft, topRight, bottomLeft, bottomRight;

    void Initialize(BoxCollider* box);
    /// Reads the pose anew. A character calls it once a frame, before it moves.
    void Update();
    void UpdateAngle();
    void UpdateCorners();
    /// Keeps the corners with a transform that was just moved by this much, in its own axes.
    void UpdateCornersManually(Vector2 displacement);
    /// After a turn: reads the axes anew, and makes `bottomLeft` the exact corner.
    void UpdateLeftCorner();
    void CalculateCharacterSize();

    /// The collider's bottom ends up `offset` above the character's position.
    void ChangeColliderHeight(float newHeight, float offset = 0);
    void ColliderReset();
    /// Restores the collider, and leaves everything here as it is.
    void ColliderBasicReset();
    void EnableCollider();

    int directionX() const { return right.x >= 0 ? 1 : -1; }
    /// Degrees from 0 up to 360.
    float angle() const;
    Vector2 skinX() const { return right * skin.x; }
    Vector2 skinY() const { return up * skin.y; }
    float top() const { return topRight.y + skinY().y; }
    float bottom() const { return bottomRight.y - skinY().y; }
    Vector2 cornerTopLeft() const { return topLeft + skinY(); }
    Vector2 topCenter() const { return cornerTopLeft() + right * size.x / 2; }
    Vector2 bottomCenter() const { return bottomLeft - skinY() + right * size.x / 2; }
    Vector2 center() const { return bottomLeft + up * size.y / 2 + right * size.x / 2; }

    Vector2 BottomCorner(float direction) const { return direction < 0 ? bottomLeft : bottomRight; }
    Vector2 BottomExactCorner(float direction) const { return BottomCorner(direction) - skinY(); }
    Vector2 TopExactCorner(float direction) const { return (direction < 0 ? topLeft : topRight) + skinY(); }
    Vector2 ToWorldSpace(Vector2 local) const { return right * local.x + up * local.y; }

    /// Where the sideways rays start, from the bottom up; `sign` is -1 or 1.
    Vector2 SideRayOrigin(float sign, int ray) const {
        return BottomCorner(sign) - skinX() * sign + up * (spacing.y * ray);
    }
    /// Where the vertical rays of a move start, from left to right, once its sideways part is done.
    Vector2 VerticalRayOrigin(float sign, int ray, float sideways) const {
        return (sign < 0 ? bottomLeft : topLeft) + right * (spacing.x * ray + sideways);
    }

    /// Some exact corner lies inside the other box, taken as upright and lengthened downwards by `bottomOffset`.
    bool BoxTouchingAABB(const BoxCollider& other, float bottomOffset) const;

    /// These heed the object's own scale, but not its parents'.
    static Corners GetColliderCorners(const BoxCollider& box);
    /// A box of no height between the edge's first two points, which are taken unscaled.
    static Corners GetEdgeCorners(const EdgeCollider& edge);
};

}  // namespace Corvane::TaldorEngine
