/*
 * Replaces the text of a binding with a picture where one is set. On enabling, it subscribes to
 * every rebinding control below it and has each one announce its current name. The handler looks
 * that name up in `icons` and then shows either the picture or the text, never both.
 */
#include "shell/options/set_old_input_icons.h"

#include "platform/ui/graphics/image.h"

namespace Corvane::TaldorEngine {

DESCRIBE(InputIcons, Record,
         FIELDS(buttonSouth, buttonNorth, buttonEast, buttonWest, startButton, selectButton, leftTrigger, rightTrigger,
                leftShoulder, rightShoulder, dpad, dpadUp, dpadDown, dpadLeft, dpadRight, leftStick, rightStick,
                leftStickPress, rightStickPress, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x,
                y, z, leftMouseButton, middleMouseButton, rightMouseButton, upArrow, downArrow, leftArrow, rightArrow));
DESCRIBE(SetOldInputIcons, Component, FIELDS(icons), METHODS(OnUpdateBindingDisplay));

// Works in two stages: a single capital letter is picked by its position in the alphabet, and any
// other name needs an exact, case-sensitive match in the table. Null means that there is no
// picture, either because the name is unknown or because its icon was left unset.
InputIcons::Icon InputIcons::GetSprite(std::string_view controlPath) const {
    if (controlPath.size() == 1 && controlPath[0] >= 'A' && controlPath[0] <= 'Z') {
        // The list has to stay in alphabetical order: "C" gives index 2, which is `c`. The range
        // test above keeps the index within 0..25.
        return std::array{
            a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z}[controlPath[0] - 'A'];
    }
    // clang-format off
    const std::pair<std::string_view, Icon> named[] = {
        {"buttonSouth", buttonSouth}, {"buttonNorth", buttonNorth}, {"buttonEast", buttonEast},
        {"buttonWest", buttonWest}, {"start", startButton}, {"select", selectButton},
        {"leftTrigger", leftTrigger}, {"rightTrigger", rightTrigger},
        {"leftShoulder", leftShoulder}, {"rightShoulder", rightShoulder},
        {"dpad", dpad}, {"dpad/up", dpadUp}, {"dpad/down", dpadDown}, {"dpad/left", dpadLeft}, {"dpad/right", dpadRight},
        {"leftStick", leftStick}, {"rightStick", rightStick},
        {"leftStickPress", leftStickPress}, {"rightStickPress", rightStickPress},
        {"LMB", leftMouseButton}, {"MMB", middleMouseButton}, {"RMB", rightMouseButton},
        {"UpArrow", upArrow}, {"DownArrow", downArrow}, {"LeftArrow", leftArrow}, {"RightArrow", rightArrow}};
    // clang-format on
    for (const auto& [name, icon] : named) {
        if (name == controlPath) return icon;
    }
    return nullptr;
}

void SetOldInputIcons::WhenEnabled() {
    for (RebindInputButtonSO* control : Owner().FindAllBelow<RebindInputButtonSO>()) {
        // Subscribed before the refresh, so that the refresh already reaches the handler. In the
        // other order the text would stay until the next change of binding.
        control->updateEvent.Add(this, &SetOldInputIcons::OnUpdateBindingDisplay);
        control->UpdateDisplay();
    }
}

void SetOldInputIcons::OnUpdateBindingDisplay(const BindingDisplay& display) {
    // Goes from the label up to its parent and down to the child "Icon". If a step is missing,
    // such as the label of a control that has none, the handler leaves everything as it is.
    const Transform* row = display.labelGO ? display.labelGO->GetTransform().Parent() : nullptr;
    const Transform* place = row ? row->FindChild("Icon") : nullptr;
    auto* image = place ? place->Owner().Find<Platform::Image>() : nullptr;
    if (!image) return;

    Platform::Sprite* icon = icons.GetSprite(display.controlPath);
    // Set both ways each time, so that the text returns when a binding with a picture gives way to
    // one without.
    display.labelGO->SetActive(icon == nullptr);
    image->Owner().SetActive(icon != nullptr);
    if (icon) image->SetSprite(icon);
}

}  // namespace Corvane::TaldorEngine
