#pragma once

#include "platform/prelude.h"
#include "platform/ui/events/ui_handlers.h"
#include "platform/ui/graphics/text_label.h"

namespace BriselaAdventure {

/// Shrinks its object while a finger is on it.
class ScreenButton final : public Component, public Platform::PressHandler {
    DESCRIBED(ScreenButton);

public:
    static constexpr Vector3 DownScale{0.85f, 0.85f, 0.85f};

    void PointerDown() { StartRoutine(ScaleTo(DownScale, 0.05f)); }
    void PointerUp() { StartRoutine(ScaleTo(Vector3::one, 0.1f)); }

private:
    void WhenPointerDown(const Platform::Pointer&) override { PointerDown(); }
    void WhenPointerUp(const Platform::Pointer&) override { PointerUp(); }
    void WhenDisabled() override { GetTransform().SetLocalScale(Vector3::one); }

    Routine ScaleTo(Vector3 target, float duration);

    float cacheTimer = 0;  ///< Shared by a press and a release that overlap.
};

}  // namespace BriselaAdventure

namespace TovaleeAdventure {

/// An area that cannot be seen, but takes the pointer.
class Touchable final : public Platform::TextLabel {
    DESCRIBED(Touchable);

public:
    Touchable() { blocksPointer = true; }
};

}  // namespace TovaleeAdventure
