/*
 * Holds the devices as one frame sees them. Reports gather between frames, and each BeginFrame
 * turns them into the state that is read until the next. Keys and touches spread quick changes
 * over several frames, so that a press and its release are both seen, while mouse movement is
 * taken in one go.
 */
#include "platform/input/device_state.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Platform {

void KeyState::Feed(bool down) {
    // Waiting changes alternate, so whether their number is odd tells where they lead. A key that
    // is up with one change waiting will be held: another "down" is ignored, and an "up" becomes
    // the second change.
    const bool willBeHeld = held != (changesWaiting % 2 == 1);
    if (down == willBeHeld) return;
    // Presses that piled up during a stall would otherwise play on long after it.
    constexpr int mostWaiting = 4;
    // Dropping a pair keeps the final state right: a fifth change leaves 3 waiting, which is still
    // odd.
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
    // An ended touch has been visible for one frame by now. Removing it shifts the places of those
    // behind it, so the loop below sets them again.
    std::erase_if(touches, [this](const Touch& touch) {
        if (touch.phase != Touch::Phase::Ended) return false;
        placeOf.erase(touch.id);
        return true;
    });
    for (std::size_t place = 0; place < touches.size(); ++place) {
        Touch& touch = touches[place];
        touch = {touch.id, Touch::Phase::Stationary, touch.position};
        placeOf.find(touch.id)->second = place;
    }

    // The reports that must wait gather at the front. A finger that began or ended this frame holds back every later
    // report of its own, so that they keep their order.
    auto keptEnd = waiting.begin();
    for (const Touch& report : waiting) {
        if (!Apply(report)) *keptEnd++ = report;
    }
    waiting.erase(keptEnd, waiting.end());
}

// Of a tap that begins and ends between two frames, the beginning applies now and the end waits
// for the next frame. For a finger that isn't known, a report other than a beginning is dropped
// and counts as done.
bool TouchScreenState::Apply(const Touch& report) {
    const auto place = placeOf.find(report.id);
    if (place == placeOf.end()) {
        if (report.phase == Touch::Phase::Began) {
            placeOf.emplace(report.id, touches.size());
            touches.push_back(report);
        }
        return true;
    }
    Touch& touch = touches[place->second];
    if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Ended) return false;

    if (report.phase == Touch::Phase::Ended) {
        touch.phase = Touch::Phase::Ended;
    } else if (report.position != touch.position) {
        // Adds up the moves of one frame: from x 10 to 12 and then to 15 gives a delta of 5.
        touch = {report.id, Touch::Phase::Moved, report.position, touch.delta + report.position - touch.position};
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
