#pragma once

#include <map>

#include "platform/ui/graphics/text_label.h"
#include "shell/touch/gesture.h"
#include "shell/touch/pointer_input_manager.h"

namespace TovaleeAdventure {

/// Recognises taps and swipes.
class GestureController final : public Component {
    DESCRIBED(GestureController);

public:
    Ref<PointerInputManager> inputManager;
    float maxTapDuration = 0.2f;
    float maxTapDrift = 5;  ///< Pixels.
    float maxSwipeDuration = 0.5f;
    float minSwipeDistance = 10;  ///< Becomes a tenth of the screen's width as the scene starts.
    float swipeDirectionSamenessThreshold = 0.6f;
    Ref<Platform::TextLabel> label;  ///< Shows the figures of the last gesture, if set.

    Event<const SwipeInput&> Pressed;
    Event<const SwipeInput&> PotentiallySwiped;  ///< It would be a swipe if it ended now.
    Event<const SwipeInput&> Swiped;
    Event<const TapInput&> Tapped;
    Event<> OnReleasedEvent;

    void OnPressed(PointerInput input, double time);
    void OnDragged(PointerInput input, double time);
    void OnReleased(PointerInput input, double time);

    bool IsValidSwipe(const ActiveGesture& gesture) const;
    bool IsValidTap(const ActiveGesture& gesture) const;

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void DebugInfo(const ActiveGesture& gesture);

    std::map<int, ActiveGesture> activeGestures;
};

}  // namespace TovaleeAdventure
