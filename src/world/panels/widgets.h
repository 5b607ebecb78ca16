#pragma once

#include "core/input/input_button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text_label.h"

/// A designer may leave out any part of a panel, so these all accept a missing one.
namespace Corvane::TaldorEngine::Widgets {

inline void SetText(Platform::TextLabel* label, std::string_view text) {
    if (label) label->SetText(text);
}

inline void SetSprite(Platform::Image* image, Ref<Platform::Sprite> sprite) {
    if (image) image->SetSprite(sprite);
}

inline void SetEnabled(Component* widget, bool value) {
    if (widget) widget->SetEnabled(value);
}

/// Switches the widget's whole object.
inline void SetActive(Component* widget, bool value) {
    if (widget) widget->Owner().SetActive(value);
}

/// Hides the image when there is no icon, as it would draw a plain rectangle.
inline void ShowIcon(Platform::Image* image, Ref<Platform::Sprite> icon) {
    SetSprite(image, icon);
    SetEnabled(image, icon);
}

inline void Toggle(SceneObject& panel) { panel.SetActive(!panel.IsActive()); }

inline bool Pressed(InputButtonSO* button) { return button && button->Pressed(); }

}  // namespace Corvane::TaldorEngine::Widgets
