#pragma once

#include "platform/render/sprite.h"
#include "shell/options/rebind_input_button.h"

namespace Corvane::TaldorEngine {

/// A picture for each binding that has one.
struct InputIcons {
    DESCRIBED(InputIcons);
    using Icon = Ref<Platform::Sprite>;

    Icon buttonSouth, buttonNorth, buttonEast, buttonWest, startButton, selectButton;
    Icon leftTrigger, rightTrigger, leftShoulder, rightShoulder;
    Icon dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
    Icon leftStick, rightStick, leftStickPress, rightStickPress;
    Icon a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z;
    Icon leftMouseButton, middleMouseButton, rightMouseButton;
    Icon upArrow, downArrow, leftArrow, rightArrow;

    Icon GetSprite(std::string_view controlPath) const;
};

/// Makes the rebinding controls below it show a picture in place of a binding's name, in the image "Icon" beside the
/// label.
class SetOldInputIcons final : public Component {
    DESCRIBED(SetOldInputIcons);

public:
    InputIcons icons;

    void OnUpdateBindingDisplay(const BindingDisplay& display);

private:
    void WhenEnabled() override;
};

}  // namespace Corvane::TaldorEngine
