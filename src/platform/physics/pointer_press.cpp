/*
 * Turns mouse and touch presses into calls on listening components. Each press is projected from
 * the main camera onto the plane z = 0, where a point query finds the colliders, and one object
 * among them is told.
 */
#include "platform/physics/pointer_press.h"

#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"

namespace Platform::Physics {
namespace {

/// Where the line of sight through a pixel crosses the plane z = 0.
Vector2 PointUnder(const Camera& camera, Vector2 pixel) {
    const Vector3 near = camera.ScreenToWorldPoint({pixel, 1}), far = camera.ScreenToWorldPoint({pixel, 2});
    // The factor is where z reaches 0, mostly beyond both points, hence the unclamped form: z = -9
    // and -8 give -9 / -1 = 9, and -9 + 9 * 1 = 0.
    return LerpUnclamped(near, far, near.z / (near.z - far.z)).XY();
}

void SendPress(Vector2 pixel) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->PixelRect().Contains(pixel)) return;

    ColliderList under;
    OverlapPoint(PointUnder(*camera, pixel), ContactFilter::WithTriggers(ContactFilter().layers & camera->cullingMask),
                 under);
    // Done before the frontmost is picked, so that a collider nobody listens on does not block one
    // behind it.
    std::erase_if(under, [](Collider* collider) { return !collider->Owner().Find<PointerPressListener>(); });
    if (under.empty()) return;

    const auto depth = [](Collider* collider) { return collider->GetTransform().Position().z; };
    // The lowest z counts as frontmost. On a tie the first in the list wins, which is the one
    // enabled earliest.
    std::ranges::min(under, {}, depth)->Owner().Send([](Component& component) {
        if (auto* listener = As<PointerPressListener>(&component)) listener->WhenPointerPressed();
    });
}

}  // namespace

void SendPointerPresses() {
    if (Input::MousePressed(0)) SendPress(Input::MousePosition());
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) SendPress(touch.position);
    }
}

}  // namespace Platform::Physics
