/*
 * Plays one click or tap on a UI object over several calls of Advance: it tries until nothing is
 * in the way, presses, and releases on the call after. Each failed try leaves its reason in
 * obstacle, which Complaint hands out, and a successful one empties it.
 */
#include "app/script/ui_press.h"

#include "platform/input/input_feed.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/hit_test.h"

namespace App {

using namespace Platform;

namespace {

/// Clear of the ids that scripts give their own touches.
constexpr int fingerId = 99;

/// What keeps a player from pressing the object; empty when nothing does.
std::string ObstacleTo(const SceneObject* object) {
    if (!object) return "there is no such object";
    if (!object->IsActive()) return "it is inactive";
    const Vector2 center = HitTest::CenterOf(RectTransform::Of(*object));
    if (!Rect::FromCorners({}, Screen::Size()).Contains(center)) return "it is off the screen";
    const SceneObject* front = HitTest::Front(center);
    if (!front) return "the pointer passes through it";
    // A hit on something inside the object counts as well, so a label drawn over its own button
    // does not block the press.
    return front->GetTransform().IsWithin(object->GetTransform()) ? "" : "the pointer hits " + front->Path();
}

}  // namespace

bool UiPress::Advance() {
    if (stage == Stage::Released) return true;
    if (stage == Stage::Pressed) {
        Release();
        stage = Stage::Released;
    } else if (TryToPress()) {
        stage = Stage::Pressed;
    }
    // False even on the call that releases, so that a frame passes in which the game sees the
    // release.
    return false;
}

bool UiPress::TryToPress() {
    Canvas::UpdateAll();
    const SceneObject* object = Scene::FindByPath(path);
    obstacle = ObstacleTo(object);
    if (!obstacle.empty()) return false;

    const Vector2 center = HitTest::CenterOf(RectTransform::Of(*object));
    if (device == Device::Finger) {
        InputFeed::TouchDown(fingerId, center);
    } else {
        // The pointer has to be there before the button goes down, or the press would land where
        // it was last.
        InputFeed::MouseMove(center);
        InputFeed::Key(KeyCode::MouseLeft, true);
    }
    return true;
}

void UiPress::Release() const {
    if (device == Device::Finger) return InputFeed::TouchUp(fingerId);
    InputFeed::Key(KeyCode::MouseLeft, false);
}

}  // namespace App
