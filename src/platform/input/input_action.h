#pragma once

#include <optional>

#include "platform/base/name.h"
#include "platform/input/key_code.h"
#include "platform/maths/vector.h"
#include "platform/scene/object.h"

namespace Platform {

/// What drives an action: a key, which reads 1 while it is held, or one or two named axes.
struct ActionControl {
    DESCRIBED(ActionControl);

    KeyCode key = KeyCode::None;
    Name axis;
    Name verticalAxis;

    Vector2 Read() const;
};

struct ActionBinding : ActionControl {
    DESCRIBED(ActionBinding);

    Name group;                            ///< The control scheme it belongs to, such as "Keyboard".
    std::optional<ActionControl> rebound;  ///< The player's override, read in place of the designer's control.
};

/// Something the player can do, and the controls that do it.
struct InputAction {
    DESCRIBED(InputAction);

    enum class Type { Float, Vector2 };

    Name name;
    Type type = Type::Float;
    std::vector<ActionBinding> bindings;

    /// The reading of the binding that is pushed furthest. A float is in x.
    Vector2 Read() const;
};

struct ActionMap {
    DESCRIBED(ActionMap);

    Name name;
    std::vector<InputAction> actions;
};

/// What a callback is told. A press raises `Started` and then `Performed`, each change of value while it lasts
/// `Performed` again, and its end `Cancelled`.
struct ActionContext {
    enum class Phase { Started, Performed, Cancelled };

    Phase phase = Phase::Performed;
    InputAction::Type type = InputAction::Type::Float;
    Vector2 value;  ///< A float is in x. Zero when cancelled.
};

}  // namespace Platform
