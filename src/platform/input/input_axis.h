#pragma once

#include <vector>

#include "platform/base/name.h"
#include "platform/input/key_code.h"
#include "platform/scene/object.h"

namespace Platform {

/// An entry of "axes" in the settings, read with `Input::Axis`. Keys give -1, 0 or 1, and win over the source.
struct InputAxis {
    DESCRIBED(InputAxis);

    enum class Source { None, LeftStickX, LeftStickY, RightStickX, RightStickY, MouseX, MouseY, Wheel };

    Name name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    Source source = Source::None;
    float deadZone = 0;  ///< A source that reads no more than this, either way, counts as 0.
    float scale = 1;     ///< Multiplies the source. The mouse reads in pixels and the wheel in notches.

    float Read() const;
};

}  // namespace Platform
