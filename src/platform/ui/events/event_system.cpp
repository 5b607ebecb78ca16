#include "platform/ui/events/event_system.h"

#include <algorithm>

#include "platform/frame/time.h"
#include "platform/input/input.h"
#include "platform/ui/events/dispatch.h"
#include "platform/ui/events/pointer_tracker.h"
#include "platform/ui/events/ui_events.h"

namespace Platform::EventSystem {
namespace {

/// A held direction moves the selection at once, again after a pause, and then steadily. It moves only a selection
/// that it has led to itself: a panel that opens and selects its first control while the direction is held is left
/// alone until the direction is let go and pressed again.
class DirectionRepeater {
public:
    bool Fires(Vector2 direction, const SceneObject* current) {
        constexpr float firstPause = 0.4f;
        constexpr float laterPause = 0.1f;
        const bool isNew = std::exchange(held, direction) != direction;
        wait -= Time::UnscaledDelta();
        if (direction == Vector2::zero) return false;
        if (isNew) {
            wait = firstPause;
            return true;
        }
        if (wait > 0 || current != ledTo.Get()) return false;
        wait = laterPause;
        return true;
    }

    /// Where the last move left the selection.
    void Led(SceneObject* to) { ledTo = to; }

private:
    Vector2 held;
    float wait = 0;
    Ref<SceneObject> ledTo;
};

Ref<SceneObject> selected;
PointerTracker mouse(Pointer::mouse);
std::vector<PointerTracker> fingers;
// Sorted by finger, so that a screenful of them costs each one once; kept from frame to frame, so that they allocate
// nothing once they have grown.
std::vector<int> onScreen;
std::vector<std::pair<int, std::size_t>> known;
DirectionRepeater repeater;

void FollowMouse() {
    mouse.MoveTo(Input::MousePosition());
    if (Input::MousePressed(0)) mouse.Press();
    if (Input::MouseReleased(0)) mouse.Release();
    if (Input::Wheel() != Vector2::zero) {
        Dispatch::Send(Dispatch::Nearest<WheelHandler>(mouse.Target()), &WheelHandler::WhenWheelTurned, Input::Wheel());
    }
}

void FollowFingers() {
    const std::span<const Touch> touches = Input::Touches();
    onScreen.clear();
    for (const Touch& touch : touches) onScreen.push_back(touch.id);
    std::ranges::sort(onScreen);
    std::erase_if(fingers,
                  [](const PointerTracker& finger) { return !std::ranges::binary_search(onScreen, finger.Id()); });
    known.clear();
    for (std::size_t place = 0; place < fingers.size(); ++place) known.emplace_back(fingers[place].Id(), place);
    std::ranges::sort(known);
    for (const Touch& touch : touches) {
        const auto found = std::ranges::lower_bound(known, touch.id, {}, &std::pair<int, std::size_t>::first);
        const bool isKnown = found != known.end() && found->first == touch.id;
        PointerTracker& finger = isKnown ? fingers[found->second] : fingers.emplace_back(touch.id);
        finger.MoveTo(touch.position);
        if (touch.phase == Touch::Phase::Began) finger.Press();
        if (touch.phase == Touch::Phase::Ended) {
            finger.Release();
            finger.Leave();
        }
    }
}

Vector2 HeldDirection() {
    constexpr float leastTilt = 0.5f;
    const float x = Input::Axis("Horizontal"_name);
    const float y = Input::Axis("Vertical"_name);
    if (std::max(std::abs(x), std::abs(y)) < leastTilt) return Vector2::zero;
    return std::abs(x) > std::abs(y) ? Vector2(Maths::Sign(x), 0) : Vector2(0, Maths::Sign(y));
}

bool AnyPressed(std::initializer_list<KeyCode> keys) { return std::ranges::any_of(keys, Input::KeyPressed); }

void GoBack() {
    SceneObject* taker = Dispatch::Nearest<CancelHandler>(selected);
    if (!taker) taker = UiEvents::LastOpenTakingCancels();
    if (!taker) return;
    Dispatch::Send(taker, &CancelHandler::WhenCancelled);
    for (const KeyCode key : {KeyCode::Escape, KeyCode::PadEast}) Input::TakePress(key);
}

void FollowKeys() {
    using enum KeyCode;
    if (const Vector2 direction = HeldDirection(); repeater.Fires(direction, selected)) {
        Dispatch::Send(selected, &SelectionHandler::WhenNavigated, direction);
        repeater.Led(selected);
    }
    if (AnyPressed({Return, KeypadEnter, Space, PadSouth})) Dispatch::Send(selected, &SelectionHandler::WhenSubmitted);
    if (AnyPressed({Escape, PadEast})) GoBack();
}

}  // namespace

SceneObject* Selected() { return selected; }

void Select(SceneObject* object) {
    if (selected.Get() == object) return;
    const Ref<SceneObject> chosen = object;
    Dispatch::SendEnding(std::exchange(selected, chosen), &SelectionHandler::WhenDeselected);
    if (selected == chosen) Dispatch::Send(chosen, &SelectionHandler::WhenSelected);
}

bool IsPointerOverUi(int pointerId) {
    if (pointerId == Pointer::mouse) return mouse.Target() != nullptr;
    const auto finger = std::ranges::find(fingers, pointerId, &PointerTracker::Id);
    return finger != fingers.end() && finger->Target();
}

void Update() {
    FollowMouse();
    FollowFingers();
    FollowKeys();
}

}  // namespace Platform::EventSystem
