/*
 * Moves a box collider by a requested amount, shortened where rays hit something in the mask.
 * Check clears the flags, limits x and then y, and moves the transform once. Both passes share the
 * move by reference, so the vertical one starts its rays from the shortened x.
 */
#include "presentation/camera/test_mode/world_collider.h"

#include "platform/physics/prelude.h"

namespace Corvane::Vantrel2DCamera::TestMode {
namespace {

constexpr float skinWidth = 0.015f;
// At least 2, since the spacing divides by one less.
constexpr int horizontalRays = 3;

}  // namespace

void WorldCollider::Check(Vector2 move) {
    above = ground = left = right = false;
    const Platform::Bounds outline = collider->WorldBounds();
    const Vector2 skin{skinWidth, skinWidth};
    // Rays start a skin's width inside the box, so each one is that much longer and the skin is
    // taken off its hit distance.
    const Rect box = Rect::FromCorners(outline.Min().XY() + skin, outline.Max().XY() - skin);
    if (move.x != 0) HorizontalCollision(box, move);
    if (move.y != 0) VerticalCollision(box, move);
    collider->GetTransform().Move(move);
}

void WorldCollider::HorizontalCollision(const Rect& box, Vector2& move) {
    const float direction = Maths::Sign(move.x);
    float length = std::abs(move.x) + skinWidth;
    for (int ray = 0; ray < horizontalRays; ++ray) {
        const Vector2 origin{direction < 0 ? box.x : box.Max().x,
                             box.y + box.height * static_cast<float>(ray) / (horizontalRays - 1)};
        const Hit hit = Physics::CastRay(origin, {direction, 0}, length, collisionMask);
        if (!hit || hit.distance == 0) continue;
        length = hit.distance;
        // For a move of 0.5 the ray is 0.515 long; a hit at 0.215 leaves 0.2, and later rays look
        // no farther than that hit.
        move.x = (length - skinWidth) * direction;
        (direction < 0 ? left : right) = true;
    }
}

void WorldCollider::VerticalCollision(const Rect& box, Vector2& move) {
    const float direction = Maths::Sign(move.y);
    float length = std::abs(move.y) + skinWidth;
    for (const float x : {box.x, box.Max().x}) {
        const Vector2 origin{x + move.x, direction < 0 ? box.y : box.Max().y};
        const Hit hit = Physics::CastRay(origin, {0, direction}, length, collisionMask);
        if (!hit) continue;
        length = hit.distance;
        move.y = (length - skinWidth) * direction;
        (direction < 0 ? ground : above) = true;
    }
}

}  // namespace Corvane::Vantrel2DCamera::TestMode
