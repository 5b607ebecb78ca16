/*
 * Measures a character's box collider and derives the axes, corners and spacing from which its
 * rays start. Initialize keeps the original size and offset for later resets, then works out the
 * lengths and reads the pose. Between full reads, UpdateCornersManually shifts the stored corners
 * along with the transform. After a change of collider size, both CalculateCharacterSize and
 * Update must run, or spacing and corners no longer fit the box.
 */
#include "core/collision/box_info.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine {
namespace {

// An unrotated transform gives exactly 0, which lets InWorld skip the trigonometry.
float Roll(const Transform& transform) { return transform.Rotation().IsIdentity() ? 0 : transform.Euler().z; }

Corners InWorld(Corners corners, const Transform& transform) {
    if (const float radians = Roll(transform) * Maths::degreesToRadians; radians != 0) {
        const auto turned = [cos = std::cos(radians), sin = std::sin(radians)](Vector2 corner) {
            return Compute::RotateVector(corner, cos, sin);
        };
        corners = {turned(corners.bottomLeft), turned(corners.topLeft), turned(corners.topRight),
                   turned(corners.bottomRight)};
    }
    // The move comes after the turn, because turning moved corners would swing them about the
    // world's origin.
    corners.Move(transform.PositionXY());
    return corners;
}

}  // namespace

DESCRIBE(BoxInfo, Record, FIELDS(rays, skin), WATCHED(sizeY, sizeY));

void BoxInfo::Initialize(BoxCollider* box) {
    if (!box) return;
    // The spacing divides by each count less one, so a single ray would mean a division by zero.
    if (rays.x < 2 || rays.y < 2) {
        Log::Warning("{}: a character needs at least two rays each way", box->Owner().Path());
        rays = {std::max(rays.x, 2), std::max(rays.y, 2)};
    }
    collider = box;
    boxSize = box->Size();
    boxOffset = box->Offset();
    CalculateCharacterSize();
    Update();
}

void BoxInfo::Update() {
    // The axes come first, since the corners are inset along `up`.
    UpdateAngle();
    UpdateCorners();
}

void BoxInfo::UpdateAngle() {
    if (!collider) return;
    const Transform& transform = collider->GetTransform();
    up = transform.Up().XY();
    down = -up;
    right = transform.Right().XY();
}

void BoxInfo::UpdateCorners() {
    if (!collider) return;
    const Corners exact = GetColliderCorners(*collider);
    topLeft = exact.topLeft - skinY();
    topRight = exact.topRight - skinY();
    bottomLeft = exact.bottomLeft + skinY();
    bottomRight = exact.bottomRight + skinY();
}

void BoxInfo::UpdateCornersManually(Vector2 displacement) {
    const Vector2 offset = ToWorldSpace(displacement);
    for (Vector2* corner : {&topLeft, &topRight, &bottomLeft, &bottomRight}) *corner += offset;
}

void BoxInfo::UpdateLeftCorner() {
    UpdateAngle();
    // The other three corners keep their earlier values until UpdateCorners runs.
    bottomLeft = GetColliderCorners(*collider).bottomLeft;
}

void BoxInfo::CalculateCharacterSize() {
    const Vector2 whole = collider->Size() * collider->GetTransform().LocalScale().XY();
    sizeX = whole.x;
    sizeY = whole.y;
    size = {sizeX, sizeY - 2 * skin.y};
    // The counts are crossed: rays.y rays stand side by side along the width, and rays.x rays are
    // stacked along the height. With 3 and 2 rays, a box 1 wide and 2 high has a size of (1, 1.98)
    // and a spacing of (1, 0.99).
    spacing = size / Vector2(rays.y - 1, rays.x - 1);
}

void BoxInfo::ChangeColliderHeight(float newHeight, float offset) {
    collider->SetSize({collider->Size().x, newHeight});
    // A box grows about its centre, so the centre goes up by half the height: height 1 and offset
    // 0 put it at 0.5 and the bottom at 0, before scaling.
    collider->SetOffset({boxOffset.x, newHeight / 2 + offset});
    CalculateCharacterSize();
    Update();
}

void BoxInfo::ColliderReset() {
    if (!collider) return;
    ColliderBasicReset();
    CalculateCharacterSize();
    Update();
}

void BoxInfo::ColliderBasicReset() {
    if (!collider) return;
    collider->SetSize(boxSize);
    collider->SetOffset(boxOffset);
}

void BoxInfo::EnableCollider() {
    if (collider) collider->SetEnabled(true);
}

float BoxInfo::angle() const { return collider ? Compute::Round(Roll(collider->GetTransform()), 0.001f) : 0; }

bool BoxInfo::BoxTouchingAABB(const BoxCollider& other, float bottomOffset) const {
    const Corners area = GetColliderCorners(other);
    const auto isInside = [&](Vector2 point) {
        // The comparisons are strict, so a corner exactly on the border is outside.
        return point.x > area.bottomLeft.x && point.x < area.bottomRight.x &&
               point.y > area.bottomRight.y - bottomOffset && point.y < area.topLeft.y;
    };
    const Corners own = GetColliderCorners(*collider);
    return isInside(own.bottomLeft) || isInside(own.bottomRight) || isInside(own.topLeft) || isInside(own.topRight);
}

Corners BoxInfo::GetColliderCorners(const BoxCollider& box) {
    const Vector2 scale = box.GetTransform().LocalScale().XY();
    // Scale acts on offset and size alike: offset 1, size 2 and scale 0.5 reach from 0 to 1.
    const Vector2 low = box.Offset() * scale - box.Size() * scale / 2;
    const Vector2 high = box.Offset() * scale + box.Size() * scale / 2;
    return InWorld({low, {low.x, high.y}, high, {high.x, low.y}}, box.GetTransform());
}

Corners BoxInfo::GetEdgeCorners(const EdgeCollider& edge) {
    const Vector2 offset = edge.Offset() * edge.GetTransform().LocalScale().XY();
    const Vector2 first = offset + edge.Points().at(0);
    const Vector2 second = offset + edge.Points().at(1);
    // Each point fills a bottom and a top corner. Left and right follow the order of the points,
    // not their positions.
    return InWorld({first, first, second, second}, edge.GetTransform());
}

}  // namespace Corvane::TaldorEngine
