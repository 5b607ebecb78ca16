/*
 * Turns the pointer's pixel into a place on a canvas, or into the objects hit there, asking the
 * input anew on each call.
 */
#include "core/utility/util.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/hit_test.h"

namespace Corvane::Util {

Vector2 MousePositionUI(const Platform::Canvas* canvas) {
    const Vector2 pixel = Platform::Input::MousePosition();
    return canvas ? canvas->ScreenToWorld(pixel).XY() : pixel;
}

std::span<SceneObject* const> GetEventSystemRaycastResults() {
    return Platform::HitTest::All(Platform::Input::MousePosition());
}

}  // namespace Corvane::Util
