/*
 * Works out directions itself, and passes questions about the pointer and the scenes on to the
 * platform. `InitUtil` has to run first, since until then `MousePosition` has no camera and
 * returns its default.
 */
#include "core/utility/util.h"

#include "platform/content/scene_loader.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/hit_test.h"

namespace Corvane::Util {

void OverrideIfBigger(Vector2& oldValue, Vector2 newValue) {
    // The sign survives: -3 replaces 2, while -2 does not, because a tie keeps the old value.
    if (std::abs(newValue.x) > std::abs(oldValue.x)) oldValue.x = newValue.x;
    if (std::abs(newValue.y) > std::abs(oldValue.y)) oldValue.y = newValue.y;
}

Vector2 GetNearest90Normal(Vector2 normal) {
    return std::ranges::min(normals90, {}, [&](Vector2 axis) { return Angle(axis, normal); });
}

void InitUtil() {
    camera = Platform::Camera::Main();
    UILayer = Layers::Find("UI");
}

Vector2 MousePosition(Vector2 defaultPosition) {
    if (!camera) return defaultPosition;
    // Distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
    const float distanceToLevel = -camera->GetTransform().Position().z;
    return camera->ScreenToWorldPoint({Platform::Input::MousePosition(), distanceToLevel}).XY();
}

Vector2 MousePositionUI(const Platform::Canvas* canvas) {
    const Vector2 pixel = Platform::Input::MousePosition();
    return canvas ? canvas->ScreenToWorld(pixel).XY() : pixel;
}

std::span<SceneObject* const> GetEventSystemRaycastResults() {
    return Platform::HitTest::All(Platform::Input::MousePosition());
}

std::string GetSceneName(int buildIndex) { return Platform::SceneLoader::NameAt(buildIndex); }

int SceneCount() { return Platform::SceneLoader::Count(); }

}  // namespace Corvane::Util
