/*
 * Works out each frame, from the camera's pose and field of view, the box of the level in play
 * around the camera.
 */
#include "core/level/camera_gameplay_bounds.h"

namespace Corvane {

DESCRIBE(CameraGameplayBounds, Component, FIELDS(sizeMul), WATCHED(GamePlayBounds, GamePlayBounds));

Rect CameraGameplayBounds::CalculateVisibleRectangle(const Platform::Camera& camera) {
    const Transform& pose = camera.GetTransform();
    const float halfHeight = std::tan(camera.fieldOfView / 2 * Maths::degreesToRadians);
    const Vector2 toCorner = (pose.Right() * camera.Aspect() + pose.Up()).XY() * halfHeight;
    // Takes absolute values, since a rolled camera can make a part negative.
    const Vector2 extents = Max(toCorner, -toCorner);
    return Rect::FromCorners(pose.PositionXY() - extents, pose.PositionXY() + extents);
}

void CameraGameplayBounds::WhenCreated() {
    get = this;
    camera = Owner().Find<Platform::Camera>();
}

void CameraGameplayBounds::EachFrame() {
    if (!camera) return;
    const Rect view = CalculateVisibleRectangle(*camera);
    const float distance = std::abs(GetTransform().Position().z);
    // With a view of 4 by 2, sizeMul 2 and distance 10, the box is 80 by 40.
    GamePlayBounds = Platform::Bounds::FromSize(view.Center(), view.Size() * (sizeMul * distance));
}

}  // namespace Corvane
