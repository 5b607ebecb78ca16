/*
 * Turns raw pointer samples into press, drag and release events. While enabled it listens to
 * Pointers::onChanged; OnAction drops samples that Admits refuses, then picks the event from the
 * sample's contact and m_Dragging, a flag that all pointers share.
 */
#include "shell/touch/pointer_input_manager.h"

namespace TovaleeAdventure {

namespace {

using Platform::PointerSample;

constexpr int touchSlots = 5;

}  // namespace

DESCRIBE(PointerInputManager, Component, FIELDS(m_UseMouse, m_UsePen, m_UseTouch));

bool PointerInputManager::Admits(const PointerSample& sample) const {
    if (sample.device == PointerSample::Device::Mouse) return m_UseMouse || m_UsePen;
    const auto touches = Input::Touches();
    // An id that is not listed gets the list's size as its place, so it passes while fewer than
    // five touches are listed.
    return m_UseTouch &&
           std::ranges::find(touches, sample.touchId, &Platform::Touch::id) - touches.begin() < touchSlots;
}

void PointerInputManager::OnAction(const PointerSample& sample) {
    if (!Admits(sample)) return;
    const bool isMouse = sample.device == PointerSample::Device::Mouse;
    const PointerInput input{sample.contact, isMouse ? PointerInput::mouseId : sample.touchId, sample.position};
    if (!input.Contact) {
        Released.Raise(input, sample.time);
        // The next contact counts as a press, even from a finger that was already down.
        m_Dragging = false;
    } else if (m_Dragging) {
        Dragged.Raise(input, sample.time);
    } else {
        Pressed.Raise(input, sample.time);
        m_Dragging = true;
    }
}

}  // namespace TovaleeAdventure
