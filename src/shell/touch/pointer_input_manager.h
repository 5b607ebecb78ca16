#pragma once

#include "platform/input/pointers.h"
#include "platform/prelude.h"

namespace TovaleeAdventure {

struct PointerInput {
    static constexpr int mouseId = -1;

    bool Contact = false;
    int InputId = 0;  ///< A finger's own, or `mouseId`.
    Vector2 Position;
};

/// Sorts what the mouse and up to five fingers do into presses, drags and releases. A pen counts as the mouse.
///
/// One pointer presses at a time: another that comes down meanwhile only drags.
class PointerInputManager final : public Component {
    DESCRIBED(PointerInputManager);

public:
    bool m_UseMouse = true;
    bool m_UsePen = true;
    bool m_UseTouch = true;

    /// Each also carries the time in seconds.
    Handlers<PointerInput, double> Pressed, Dragged, Released;

private:
    void WhenEnabled() override { Platform::Pointers::onChanged.Add(this, &PointerInputManager::OnAction); }
    void WhenDisabled() override { Platform::Pointers::onChanged.RemoveAll(*this); }

    bool Admits(const Platform::PointerSample& sample) const;
    void OnAction(const Platform::PointerSample& sample);

    bool m_Dragging = false;
};

}  // namespace TovaleeAdventure
