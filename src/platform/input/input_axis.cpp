/*
 * Reads named axes from keys, gamepad sticks and the mouse. A name is looked up in the settings
 * first and among the built-in axes second, and the axis found then asks its keys before its
 * source. Nothing is kept between frames except the set of unknown names already reported.
 */
#include "platform/input/input_axis.h"

#include <set>

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

using Source = InputAxis::Source;

float ReadSource(Source source) {
    switch (source) {
        case Source::LeftStickX: return Gamepads::Stick(StickAxis::LeftX);
        case Source::LeftStickY: return Gamepads::Stick(StickAxis::LeftY);
        case Source::RightStickX: return Gamepads::Stick(StickAxis::RightX);
        case Source::RightStickY: return Gamepads::Stick(StickAxis::RightY);
        case Source::MouseX: return Input::MouseDelta().x;
        case Source::MouseY: return Input::MouseDelta().y;
        case Source::Wheel: return Input::Wheel().y;
        default: return 0;
    }
}

const std::vector<InputAxis>& StandardAxes() {
    using enum KeyCode;
    // The vertical dead zone is the wider one, so that running with the stick a little low is not crouching.
    static const std::vector<InputAxis> axes{
        {"Horizontal"_name, {LeftArrow, A, PadLeft}, {RightArrow, D, PadRight}, Source::LeftStickX, 0.3f},
        {"Vertical"_name, {DownArrow, S, PadDown}, {UpArrow, W, PadUp}, Source::LeftStickY, 0.5f},
        {.name = "Mouse X"_name, .source = Source::MouseX, .scale = 0.1f},
        {.name = "Mouse Y"_name, .source = Source::MouseY, .scale = 0.1f},
        {.name = "Mouse ScrollWheel"_name, .source = Source::Wheel, .scale = 0.1f},
    };
    return axes;
}

const InputAxis* Find(const std::vector<InputAxis>& axes, Name name) {
    const auto found = std::ranges::find(axes, name, &InputAxis::name);
    return found != axes.end() ? &*found : nullptr;
}

}  // namespace

DESCRIBE(InputAxis, Record, FIELDS(name, negative, positive, source, deadZone, scale));

float InputAxis::Read() const {
    // Each side counts once however many of its keys are held. With both sides held the result is
    // 1 - 1 = 0, and the source is read instead.
    const int keys = std::ranges::any_of(positive, Input::KeyHeld) - std::ranges::any_of(negative, Input::KeyHeld);
    if (keys != 0) return static_cast<float>(keys);
    const float reading = ReadSource(source);
    // The dead zone is compared with the unscaled reading and is not subtracted from it: with a
    // dead zone of 0.3 and a scale of 1, 0.3 gives 0 but 0.31 gives 0.31.
    return std::abs(reading) > deadZone ? reading * scale : 0;
}

float Input::Axis(Name name) {
    // A control may leave its axis unnamed, which is no mistake and earns no warning.
    if (name.IsEmpty()) return 0;
    // An axis of the settings replaces the built-in one of the same name entirely, keys included.
    if (const InputAxis* axis = Find(Settings::Get().axes, name)) return axis->Read();
    if (const InputAxis* axis = Find(StandardAxes(), name)) return axis->Read();

    static std::set<Name> reported;
    // `insert` succeeds only the first time, so an axis read every frame does not flood the log.
    if (reported.insert(name).second) Log::Warning("There is no input axis \"{}\".", name);
    return 0;
}

}  // namespace Platform
