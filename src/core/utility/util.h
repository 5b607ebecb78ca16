#pragma once

#include "platform/prelude.h"

namespace Platform {
class Camera;
class Canvas;
}  // namespace Platform

/// Directions, the pointer and the scene list.
namespace Corvane::Util {

inline Vector3 FlipXSign(Vector3 value, float sign) { return {std::abs(value.x) * sign, value.y, value.z}; }
/// Keeps, for each axis, whichever value lies further from 0.
void OverrideIfBigger(Vector2& oldValue, Vector2 newValue);
/// Ties go to the first of up, down, right and left.
Vector2 GetNearest90Normal(Vector2 normal);

/// A shared "no index".
inline constexpr int empty = -1;
inline Ref<Platform::Camera> camera;
/// Up, down, right and left, the order in which `GetNearest90Normal` tries them.
inline constexpr std::array<Vector2, 4> normals90{Vector2(0, 1), Vector2(0, -1), Vector2(1, 0), Vector2(-1, 0)};
/// The same, then the diagonals anticlockwise from up and right.
inline constexpr std::array<Vector2, 8> normals45{Vector2(0, 1),
                                                  Vector2(0, -1),
                                                  Vector2(1, 0),
                                                  Vector2(-1, 0),
                                                  Vector2(0.7071068f, 0.7071068f),
                                                  Vector2(-0.7071068f, 0.7071068f),
                                                  Vector2(-0.7071068f, -0.7071068f),
                                                  Vector2(0.7071068f, -0.7071068f)};
/// Scratch, for whoever needs a list of names for a moment.
inline std::vector<std::string> templist;
inline int UILayer = -1;

/// Notes the main camera and the interface's layer, which the pointer functions use.
void InitUtil();
/// Where the pointer is in the level; `defaultPosition` without a camera.
Vector2 MousePosition(Vector2 defaultPosition);
/// Where the pointer is among the things on that canvas; in pixels without one.
Vector2 MousePositionUI(const Platform::Canvas* canvas);
/// The interface under the pointer, front first. Valid until the next hit test.
std::span<SceneObject* const> GetEventSystemRaycastResults();

/// The foremost T under the pointer on the interface's layer, or null.
template <class T>
T* IsPointerOverUI() {
    for (const SceneObject* object : GetEventSystemRaycastResults()) {
        if (T* found = object->Layer() == UILayer ? object->Find<T>() : nullptr) return found;
    }
    return nullptr;
}

std::string GetSceneName(int buildIndex);
int SceneCount();

}  // namespace Corvane::Util
