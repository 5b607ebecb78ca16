/*
 * Moves the first child under a fixed view. Drags, the wheel, coasting and Reveal hand an offset
 * to MoveContent, which turns it into a change of `position`, a share from 0 to 1 on each axis;
 * Arrange then places the content from that. Coast measures the speed during a drag and carries on
 * with it afterwards, and a newly selected descendant is revealed.
 */
#include "platform/ui/controls/scroll_view.h"

#include "platform/frame/time.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/hit_test.h"
#include "platform/ui/mask.h"

namespace Platform {

DESCRIBE(ScrollView, Component, FIELDS(horizontal, vertical),
         PROPERTY(scrollPosition, ScrollPosition, SetScrollPosition),
         PROPERTY(verticalPosition, VerticalPosition, SetVerticalPosition), REQUIRES(RectTransform), REQUIRES(Mask));

void ScrollView::SetScrollPosition(Vector2 value) {
    position = Min(Max(Vector2::zero, value), Vector2::one);
    Arrange();
}

void ScrollView::Reveal(const RectTransform& item) {
    if (Canvas* canvas = Canvas::RootOf(Owner())) canvas->Update();
    const RectTransform& view = RectTransform::Of(*this);
    const auto inView = [&](Vector2 corner) { return view.ToLocal(item.TransformPoint(corner).XY()); };
    const std::optional<Vector2> low = inView(item.LocalRect().Min());
    const std::optional<Vector2> high = inView(item.LocalRect().Max());
    if (!low || !high) return;
    // An item sticking out 30 below the view gives 30 upwards; one in full sight gives zero.
    MoveContent(Max(view.LocalRect().Min() - *low, Vector2::zero) + Min(view.LocalRect().Max() - *high, Vector2::zero));
}

void ScrollView::EachLateFrame() {
    Coast();
    FollowSelection();
}

void ScrollView::WhenDragged(const Pointer& pointer) {
    const RectTransform& view = RectTransform::Of(*this);
    draggedThisFrame =
        HitTest::ToLocal(view, pointer.position) - HitTest::ToLocal(view, pointer.position - pointer.delta);
    MoveContent(draggedThisFrame);
}

void ScrollView::WhenWheelTurned(Vector2 notches) {
    constexpr float viewsPerNotch = 0.2f;
    velocity = Vector2::zero;
    // A view without `vertical` turns the upright wheel sideways: -1 on y moves the content left
    // by a fifth of the width.
    MoveContent(-(vertical ? notches : Vector2(notches.x - notches.y, 0)) * RectTransform::Of(*this).Size() *
                viewsPerNotch);
}

void ScrollView::Arrange() {
    if (GetTransform().ChildCount() == 0) return;
    RectTransform& content = Content();
    const Rect& view = RectTransform::Of(*this).LocalRect();
    const Vector2 atStart(view.x, view.Max().y - content.Size().y);
    // With a view from -50 to 50 and content 300 high, the content's lower edge goes from -250 at
    // position 1 to -50 at position 0.
    const Vector2 scrolled = atStart + Travel() * (Vector2::up - position);
    const Vector2 corner = content.LocalPosition().XY() + content.LocalRect().Min();
    content.SetCorner({horizontal ? scrolled.x : corner.x, vertical ? scrolled.y : corner.y});
}

Vector2 ScrollView::Travel() const {
    return Max(Content().Size() - RectTransform::Of(*this).Size(), Vector2::zero) * Vector2(horizontal, vertical);
}

void ScrollView::MoveContent(Vector2 offset) {
    const Vector2 travel = Travel();
    // The content moves against the position: 50 up out of a travel of 200 takes 0.25 off y.
    // Without travel the share stays as it is.
    SetScrollPosition(position -
                      Vector2(travel.x > 0 ? offset.x / travel.x : 0, travel.y > 0 ? offset.y / travel.y : 0));
}

void ScrollView::Coast() {
    constexpr float dragSmoothing = 15;  // Per second, as is the friction.
    constexpr float friction = 4;
    const float seconds = Time::UnscaledDelta();
    const Vector2 dragged = std::exchange(draggedThisFrame, Vector2::zero);
    if (seconds <= 0) return;
    if (isDragged) {
        // A drag held still blends in zeros, so letting go after a rest does not fling the
        // content.
        velocity = Lerp(velocity, dragged / seconds, dragSmoothing * seconds);
    } else if (velocity != Vector2::zero) {
        MoveContent(velocity * seconds);
        velocity *= std::exp(-friction * seconds);
    }
}

void ScrollView::FollowSelection() {
    SceneObject* selected = EventSystem::Selected();
    // Acts once per change of selection, so that scrolling away from the selected item is not
    // undone.
    if (std::exchange(lastSelected, selected).Get() == selected || !selected) return;
    const auto* item = selected->Find<RectTransform>();
    if (!item || selected == &Owner() || !item->IsWithin(GetTransform())) return;
    velocity = Vector2::zero;
    Reveal(*item);
}

}  // namespace Platform
