#include "platform/ui/controls/selectable.h"

#include "platform/reflect/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/hit_test.h"

namespace Platform {
namespace {

Registry<Selectable> enabledControls;

/// The box around the rectangle, in pixels.
Rect OnScreen(const RectTransform& rectangle) {
    const Canvas* canvas = Canvas::RootOf(rectangle.Owner());
    if (!canvas) return {};
    const Vector2 a = canvas->WorldToScreen(rectangle.TransformPoint(rectangle.LocalRect().Min()));
    const Vector2 b = canvas->WorldToScreen(rectangle.TransformPoint(rectangle.LocalRect().Max()));
    return Rect::FromCorners(Min(a, b), Max(a, b));
}

/// How far `to` is for navigation; infinite unless it lies in that direction. Gaps count, not centres, so that controls
/// of different widths in one column follow each other.
float TravelCost(const Rect& from, const Rect& to, Vector2 direction) {
    constexpr float sidewaysPenalty = 3;
    constexpr float offCentrePenalty = 0.01f;
    const Vector2 offset = to.Center() - from.Center();
    // The centre has to lie beyond the edge of `from`: going right from a control 100 wide, more
    // than 50 to the right. This also rules out the control itself.
    if (Dot(offset, direction) <= std::abs(Dot(from.Size(), direction)) / 2) return Maths::infinity;

    // Going down to a control 40 lower, both 30 high and in one column, the gap is 40 - 30 = 10
    // and the cost 10 + 0.4. Sideways gaps count three times.
    const Vector2 gap = Max(Max(offset, -offset) - (from.Size() + to.Size()) / 2, Vector2::zero);
    return std::abs(Dot(gap, direction)) + std::abs(Cross(gap, direction)) * sidewaysPenalty +
           offset.Length() * offCentrePenalty;
}

}  // namespace

DESCRIBE(ColorBlock, Record,
         FIELDS(normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
                fadeDuration));
DESCRIBE(Selectable, Component,
         FIELDS(interactable, graphic, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                fadeDuration, highlightedSprite, pressedSprite, disabledSprite, navigable, selectOnEnable, up, down,
                left, right),
         METHODS(SetInteractable, Select), WATCHED(state, CurrentState), PROPERTY(colors, Colors, SetColors),
         REQUIRES(RectTransform));

ColorBlock Selectable::Colors() const {
    // The stored colours are already multiplied, so a factor of 1 lets the block go back through
    // SetColors unchanged.
    return {normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, 1, fadeDuration};
}

void Selectable::SetColors(const ColorBlock& block) {
    normalColor = block.normalColor * block.colorMultiplier;
    highlightedColor = block.highlightedColor * block.colorMultiplier;
    pressedColor = block.pressedColor * block.colorMultiplier;
    selectedColor = block.selectedColor * block.colorMultiplier;
    disabledColor = block.disabledColor * block.colorMultiplier;
    fadeDuration = block.fadeDuration;
    ShowCurrentState();
}

bool Selectable::IsInteractable() const {
    for (const Transform* place = &GetTransform(); place; place = place->Parent()) {
        if (Canvas::Hides(place->Owner())) return false;
    }
    return interactable && IsAllowedByGroups();
}

void Selectable::SetInteractable(bool value) { Note(interactable, value); }

void Selectable::Select() { EventSystem::Select(&Owner()); }

bool Selectable::IsSelected() const { return EventSystem::Selected() == &Owner(); }

Selectable* Selectable::Neighbour(Vector2 direction) const {
    Selectable* chosen = direction.x != 0 ? (direction.x > 0 ? right : left) : (direction.y > 0 ? up : down);
    // An assigned neighbour that cannot be used does not block the way; the search steps in.
    return chosen && chosen->IsUsable() ? chosen : NearestTowards(direction);
}

Selectable::State Selectable::CurrentState() const {
    // The order sets the rank: a pressed control that is also selected and hovered shows as
    // pressed, and a disabled one shows as disabled whatever else holds.
    if (!interactable || !IsAllowedByGroups()) return State::Disabled;
    if (isPressed) return State::Pressed;
    if (IsSelected()) return State::Selected;
    return isHovered ? State::Highlighted : State::Normal;
}

void Selectable::ShowState(State state, bool instant) {
    if (!graphic) graphic = Owner().FindBelow<Graphic>();
    if (!graphic) return;
    graphic->FadeTint(TintFor(state), instant ? 0 : fadeDuration);
    if (auto* image = As<Image>(graphic.Get())) image->SetStandIn(SpriteFor(state));
}

void Selectable::WhenEnabled() {
    enabledControls.Add(this);
    // Selecting comes before ShowState, so that the control comes up in its selected look at once.
    if (selectOnEnable) Select();
    ShowState(CurrentState(), true);
}

void Selectable::WhenDisabled() {
    enabledControls.Remove(this);
    // Otherwise a control disabled under the pointer could come back looking pressed.
    isHovered = isPressed = false;
}

void Selectable::WhenPointerDown(const Pointer&) {
    if (navigable && IsInteractable()) Select();
    Note(isPressed, true);
}

void Selectable::WhenNavigated(Vector2 direction) {
    if (Selectable* next = navigable ? Neighbour(direction) : nullptr) next->Select();
}

void Selectable::FlashPressed() {
    if (IsUsable()) StartRoutine(Flash());
}

RectTransform* Selectable::FindPart(std::string_view name) const {
    RectTransform* part = nullptr;
    Owner().VisitTree(Inactive::Include, [&](const SceneObject& object) {
        if (object.GetName() == name && &object != &Owner()) part = object.Find<RectTransform>();
        return !part;
    });
    return part;
}

void Selectable::Note(bool& flag, bool value) {
    flag = value;
    ShowCurrentState();
}

Routine Selectable::Flash() {
    ShowState(State::Pressed);
    co_await RealSeconds(fadeDuration);
    // Goes to the state that holds by now, which may differ from the one before the flash.
    ShowCurrentState();
}

bool Selectable::IsAllowedByGroups() const {
    for (const Transform* place = &GetTransform(); place; place = place->Parent()) {
        const CanvasGroup* group = CanvasGroup::On(place->Owner());
        // One closed group anywhere above is enough; an open one further in does not lift it.
        if (group && !group->IsInteractable()) return false;
    }
    return true;
}

bool Selectable::IsCovered() const {
    // A control that is scrolled out of sight is within reach as long as its list is.
    const auto* list = Owner().FindAbove<ScrollView>();
    const RectTransform& area = list ? RectTransform::Of(*list) : GetRectTransform();
    const SceneObject* front = HitTest::Front(HitTest::CenterOf(area));
    // Hitting a part of the area, or something the area itself lies within, does not count as
    // covered, and neither does hitting nothing.
    return front && !front->GetTransform().IsWithin(area) && !area.IsWithin(front->GetTransform());
}

Selectable* Selectable::NearestTowards(Vector2 direction) const {
    const Rect from = OnScreen(GetRectTransform());
    Selectable* nearest = nullptr;
    float leastCost = Maths::infinity;
    for (Selectable& other : enabledControls) {
        if (!other.navigable || !other.IsInteractable()) continue;
        const float cost = TravelCost(from, OnScreen(other.GetRectTransform()), direction);
        // The hit test comes last and runs only for a control nearer than the best so far. On
        // equal cost the one earlier in the registry stays.
        if (cost < leastCost && !other.IsCovered()) {
            nearest = &other;
            leastCost = cost;
        }
    }
    return nearest;
}

Color Selectable::TintFor(State state) const {
    // With `highlightedSprite` alone set, the normal, highlighted and selected states are white,
    // while pressed and disabled still take their colours.
    if (SpriteFor(state) || (highlightedSprite && state == State::Normal)) return Color::white;
    switch (state) {
        case State::Highlighted: return highlightedColor;
        case State::Pressed: return pressedColor;
        case State::Selected: return selectedColor;
        case State::Disabled: return disabledColor;
        default: return normalColor;
    }
}

Ref<Sprite> Selectable::SpriteFor(State state) const {
    switch (state) {
        case State::Highlighted:
        case State::Selected: return highlightedSprite;
        case State::Pressed: return pressedSprite;
        case State::Disabled: return disabledSprite;
        default: return nullptr;
    }
}

}  // namespace Platform
