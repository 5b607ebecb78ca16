#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

/// What lies under a pixel. The pointer hits a graphic that blocks it, and the rectangle of an object that handles
/// presses or drags.
namespace Platform::HitTest {

/// Front first. Valid until the next call of either function.
std::span<SceneObject* const> All(Vector2 pixel);
/// The object in front, or null.
SceneObject* Front(Vector2 pixel);

/// Where the middle of the rectangle is on the screen.
Vector2 CenterOf(const RectTransform& rectangle);
/// A pixel in the rectangle's own space, whether inside it or not.
Vector2 ToLocal(const RectTransform& rectangle, Vector2 pixel);

}  // namespace Platform::HitTest
