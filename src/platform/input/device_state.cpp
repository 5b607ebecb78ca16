#include "platform/input/device_state.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Platform {

void KeyState::Feed(bool down) {
    const bool willBeHeld = held != (changesWaiting % 2 == 1);
    if (down == willBeHeld) return;
    // Presses that piled up during a stall would otherwise play on long after it.
    constexpr int mostWaiting = 4;
    if (++changesWaiting > mostWaiting) changesWaiting -= 2;
}

void KeyState::BeginFrame() {
    taken = false;
    changed = changesWaiting > 0;
    if (!changed) return;
    --changesWaiting;
    held = !held;
}

void MouseState::BeginFrame() {
    delta = fedPosition - position;
    position = fedPosition;
    wheel = std::exchange(fedWheel, {});
}

void TouchScreenState::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) touch = {touch.id, Touch::Phase::Stationary, touch.position};

    // The reports that must wait gather at the front, and hold back the later ones of their fingers.
    std::set<int> heldBack;
    auto keptEnd = waiting.begin();
    for (const Touch& report : waiting) {
        if (heldBack.contains(report.id) || !Apply(report)) {
            heldBack.insert(report.id);
            *keptEnd++ = report;
        }
    }
    waiting.erase(keptEnd, waiting.end());
}

bool TouchScreenState::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        // A screen tells apart only so many fingers; one more is not felt, nor are its moves and its lifting.
        if (report.phase == Touch::Phase::Began && touches.size() < mostFingers) touches.push_back(report);
        return true;
    }
    if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;

    if (report.phase == Touch::Phase::Ended) {
        touch->phase = Touch::Phase::Ended;
    } else if (report.position != touch->position) {
        *touch = {report.id, Touch::Phase::Moved, report.position, touch->delta + report.position - touch->position};
    }
    return true;
}

DeviceState& DeviceState::Get() {
    static DeviceState state;
    return state;
}

KeyState* DeviceState::FindKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < keyCodeLimit ? &keys[code] : nullptr;
}

GamepadState* DeviceState::FindGamepad(int id) {
    const auto found = std::ranges::find(gamepads, id, &GamepadState::id);
    return found != gamepads.end() ? &*found : nullptr;
}

}  // namespace Platform
