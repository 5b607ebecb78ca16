/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * WorldToViewportPoint and ViewportToWorldPoint undo each other through HalfSizeAt, which
 * Projection uses too, so picking and drawing agree on what is seen. PixelRect settles which whole
 * pixels a camera covers, and Aspect and both screen conversions build on it.
 */
#include "platform/render/camera.h"

#include "platform/reflect/describe.h"
#include "platform/render/screen.h"

namespace Platform {
namespace {

std::vector<Camera*> cameras;

}  // namespace

// Enabled early, so that other components find the main camera as they are created.
DESCRIBE(Camera, Component, PRIORITY(-2000),
         FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, viewport, order, cullingMask, clears,
                background, targetTexture));

Camera* Camera::Main() {
    auto found = std::ranges::find_if(cameras, [](Camera* each) { return each->Owner().Tag() == "MainCamera"_name; });
    if (found == cameras.end())
        found = std::ranges::find_if(cameras, [](Camera* each) { return !each->targetTexture; });
    return found == cameras.end() ? nullptr : *found;
}

std::span<Camera* const> Camera::All() { return cameras; }

void Camera::WhenEnabled() { cameras.push_back(this); }

void Camera::WhenDisabled() { std::erase(cameras, this); }

Vector2 Camera::TargetSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

// Rounds the two corners rather than the size, so viewports that share an edge meet without a gap
// or overlap: on a target 101 wide, one ending at 0.5 and one starting there round the same 50.5.
Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    // Whole pixels, so that a rectangle given in pixels reads back as it was given.
    const auto corner = [size](Vector2 at) {
        return Vector2(Maths::Round(Maths::Clamp01(at.x) * size.x), Maths::Round(Maths::Clamp01(at.y) * size.y));
    };
    return Rect::FromCorners(corner(viewport.Min()), corner(viewport.Max()));
}

void Camera::SetPixelRect(Rect pixels) {
    const Vector2 size = TargetSize();
    const Vector2 corner(std::floor(pixels.x), std::floor(pixels.y));
    viewport = {corner.x / size.x, corner.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

// An empty viewport gives 1, which keeps the half width that Projection divides by from being zero
// or NaN.
float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// A negative z means the point is behind the camera; in perspective x and y then come out
// mirrored, so check z before using them. With orthographicSize 5, a point 2.5 above the axis
// gives (2.5 / 5 + 1) / 2 = 0.75.
Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = View().TransformPoint(point);
    const Vector2 half = HalfSizeAt(seen.z);
    // In perspective nothing has a size at distance 0, so the centre stands in for a division by
    // zero.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {(seen.XY() / half + Vector2::one) / 2, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((point.XY() * 2 - Vector2::one) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + point.XY() * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(point.XY() - pixels.Min()) / Max(pixels.Size(), Vector2::one), point.z};
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float height =
        orthographic ? orthographicSize : std::tan(fieldOfView / 2 * Maths::degreesToRadians) * distance;
    return {height * Aspect(), height};
}

// The inverse of the camera's position and rotation only. The transform's scale is left out, so it
// does not change the view.
Matrix Camera::View() const {
    const Quaternion back = GetTransform().Rotation().Inverse();
    return Matrix::FromPose(back * -GetTransform().Position(), back, Vector3::one);
}

// Maps nearClip to depth -1 and farClip to 1. In perspective w becomes the distance itself, so
// dividing by it turns the half size at distance 1 into the right one for any depth.
Matrix Camera::Projection() const {
    const Vector2 half = HalfSizeAt(1);
    const float range = farClip - nearClip;
    Matrix projection;
    projection.At(0, 0) = 1 / half.x;
    projection.At(1, 1) = 1 / half.y;
    if (orthographic) {
        projection.At(2, 2) = 2 / range;
        projection.At(2, 3) = -(farClip + nearClip) / range;
    } else {
        projection.At(2, 2) = (farClip + nearClip) / range;
        projection.At(2, 3) = -2 * farClip * nearClip / range;
        projection.At(3, 2) = 1;
        projection.At(3, 3) = 0;
    }
    return projection;
}

}  // namespace Platform
