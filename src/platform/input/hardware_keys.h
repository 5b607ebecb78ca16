#pragma once

#include "platform/input/key_code.h"

/// SDL's numbers as our key codes; `None` for what we have no code for.
namespace Platform::InputHardware {

KeyCode FromKeyboard(int symbol, int scancode);
KeyCode FromMouseButton(int button);
KeyCode FromGamepadButton(int button);

}  // namespace Platform::InputHardware
