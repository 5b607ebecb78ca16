#pragma once

#include "platform/ui/events/ui_handlers.h"
#include "platform/ui/graphics/image.h"

namespace Platform {

/// All the tints of a control at once, for the timeline.
struct ColorBlock {
    DESCRIBED(ColorBlock);

    Color normalColor, highlightedColor, pressedColor, selectedColor, disabledColor;
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

/// A control that can be selected, and that shows its state on a graphic. A subclass that overrides a hook or a handler
/// used here calls it too.
class Selectable : public Component, public HoverHandler, public PressHandler, public SelectionHandler {
    DESCRIBED(Selectable);

public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Ref<Graphic> graphic;  ///< By default the first at or below it.

    // A tint can only darken, so the normal one leaves room to light up.
    Color normalColor{0.85f, 0.85f, 0.85f};
    Color highlightedColor = Color::white;
    Color pressedColor{0.7f, 0.7f, 0.7f};
    Color selectedColor = Color::white;
    Color disabledColor{0.7f, 0.7f, 0.7f, 0.5f};
    float fadeDuration = 0.1f;

    /// When set, states are shown by sprites and not by tints. It also serves for the selected state.
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;

    /// False keeps keys and gamepads off it, and a press from selecting it: for buttons shown during play.
    bool navigable = true;
    bool selectOnEnable = false;
    /// Where navigation leads. By default to the nearest control in that direction that nothing covers.
    Ref<Selectable> up, down, left, right;

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    /// Its own flag and those of the canvas groups above it, with no disabled canvas between.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

    void Select();
    bool IsSelected() const;
    /// Null when there is none.
    Selectable* Neighbour(Vector2 direction) const;

    ColorBlock Colors() const;
    void SetColors(const ColorBlock& block);

    State CurrentState() const;
    void ShowState(State state, bool instant = false);
    void ShowCurrentState() { ShowState(CurrentState()); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void WhenPointerEntered(const Pointer&) override { Note(isHovered, true); }
    void WhenPointerExited(const Pointer&) override { Note(isHovered, false); }
    void WhenPointerDown(const Pointer&) override;
    void WhenPointerUp(const Pointer&) override { Note(isPressed, false); }
    void WhenSelected() override { ShowCurrentState(); }
    void WhenDeselected() override { ShowCurrentState(); }
    void WhenNavigated(Vector2 direction) override;

    /// Shows the pressed state for the length of a fade, as a key press has no release to wait for.
    void FlashPressed();
    /// The rectangle of the first descendant with that name, or null.
    RectTransform* FindPart(std::string_view name) const;

private:
    void Note(bool& flag, bool value);
    Routine Flash();
    bool IsAllowedByGroups() const;
    bool IsCovered() const;
    Selectable* NearestTowards(Vector2 direction) const;
    Color TintFor(State state) const;
    Ref<Sprite> SpriteFor(State state) const;

    bool interactable = true;

    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace Platform
