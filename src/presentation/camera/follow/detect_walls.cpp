/*
 * Decides which position the camera may follow by testing the target's box against the level.
 * Position refreshes holdPosition when a contact is accepted and otherwise returns the old one on
 * the held axes. Leaving the screen zone sets waitUntilFound, which keeps holdPosition on the
 * target until FindWall accepts a contact.
 */
#include "presentation/camera/follow/detect_walls.h"

#include "platform/physics/prelude.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float footHeight = 0.1f;
constexpr float footInset = 0.1f;
constexpr float wallReach = 0.025f;
/// A target may be passing through a one-way edge, so an edge counts as ground only after this many frames.
constexpr int framesToTrustAnEdge = 11;

}  // namespace

DESCRIBE(DetectWalls, Record, FIELDS(direction, layerMask));

void DetectWalls::Watch(const Transform* target) {
    boxCollider = target ? target->Owner().Find<BoxCollider>() : nullptr;
}

void DetectWalls::Reset(Vector2 target) {
    edgeCount = 0;
    found = waitUntilFound = false;
    holdPosition = target;
}

Vector2 DetectWalls::Position(Vector2 target, Follow& follow) {
    if (direction == DetectWallsType::None || !boxCollider) return holdPosition = target;

    const ScreenZone& zone = follow.screenZone;
    if (zone.surpassedZoneX || zone.surpassedZoneY || waitUntilFound) {
        waitUntilFound = true;
        holdPosition = target;
        follow.ForceTargetSmooth(zone.surpassedZoneX, zone.surpassedZoneY);
    }
    FindWall(target, follow);
    return {IgnoresGravity() ? target.x : holdPosition.x, holdPosition.y};
}

void DetectWalls::FindWall(Vector2 target, Follow& follow) {
    const Collider* touched = TouchedCollider();
    const bool wasFound = std::exchange(found, touched != nullptr);
    if (!found) {
        edgeCount = 0;
        return;
    }
    // A first contact can lie far from the held position, so the held axes glide there instead of
    // snapping.
    if (!wasFound) follow.ForceTargetSmooth(!IgnoresGravity(), true);
    // While waiting, ten calls in a row on an edge are passed over and the eleventh is accepted;
    // losing contact starts the count again.
    if (waitUntilFound && As<EdgeCollider>(touched) && ++edgeCount < framesToTrustAnEdge) return;
    edgeCount = 0;
    waitUntilFound = false;
    holdPosition = target;
}

Collider* DetectWalls::TouchedCollider() const {
    const Platform::Bounds box = boxCollider->WorldBounds();
    const float angle = boxCollider->GetTransform().Euler().z;
    if (IgnoresGravity()) {
        // A strip at the feet, narrower than the box so that walls at its sides are not taken for
        // ground: a width of 1 gives 0.9.
        return Physics::OverlapBox({box.center.x, box.Min().y}, {box.Size().x - footInset, footHeight}, angle,
                                   layerMask);
    }
    return Physics::OverlapBox(box.center.XY(), box.Size().XY() + Vector2::one * wallReach, angle, layerMask);
}

}  // namespace Corvane::Vantrel2DCamera
