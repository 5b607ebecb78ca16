#pragma once

#include "platform/ui/events/ui_handlers.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Shows part of a larger child, which moves by dragging, by the wheel and to keep the selection in sight.
class ScrollView final : public Component, public DragHandler, public WheelHandler, public LayoutDriver {
    DESCRIBED(ScrollView);

public:
    bool horizontal = false;
    bool vertical = true;

    /// Its first child. Throws when there is none.
    RectTransform& Content() const { return RectTransform::Of(GetTransform().Child(0)); }

    /// From (0, 0) at the bottom left to (1, 1) at the top right. It is kept even where the content is too short to
    /// move.
    Vector2 ScrollPosition() const { return position; }
    void SetScrollPosition(Vector2 value);
    float VerticalPosition() const { return position.y; }
    void SetVerticalPosition(float value) { SetScrollPosition({position.x, value}); }

    /// Scrolls no further than it takes to show all of a descendant.
    void Reveal(const RectTransform& item);

private:
    void EachLateFrame() override;
    void WhenDragBegan(const Pointer&) override { isDragged = true; }
    void WhenDragged(const Pointer& pointer) override;
    void WhenDragEnded(const Pointer&) override { isDragged = false; }
    void WhenWheelTurned(Vector2 notches) override;
    void Arrange() override;

    /// How far the content can move.
    Vector2 Travel() const;
    void MoveContent(Vector2 offset);
    void Coast();
    void FollowSelection();

    Vector2 position{0, 1};

    bool isDragged = false;
    Vector2 draggedThisFrame;
    Vector2 velocity;
    Ref<SceneObject> lastSelected;
};

}  // namespace Platform
