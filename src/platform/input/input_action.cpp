/*
 * Describes the action types for reflection and reads an action by comparing its bindings.
 */
#include "platform/input/input_action.h"

#include "platform/input/input.h"
#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(ActionControl, Record, FIELDS(key, axis, verticalAxis));
DESCRIBE(ActionBinding, ActionControl, FIELDS(group));
DESCRIBE(InputAction, Record, FIELDS(name, type, bindings));
DESCRIBE(ActionMap, Record, FIELDS(name, actions));

// A held key replaces only x; y still comes from `verticalAxis`. Axes left empty read 0.
Vector2 ActionControl::Read() const { return {Input::KeyHeld(key) ? 1 : Input::Axis(axis), Input::Axis(verticalAxis)}; }

Vector2 InputAction::Read() const {
    Vector2 furthest;
    for (const ActionBinding& binding : bindings) {
        Vector2 reading = binding.rebound ? binding.rebound->Read() : binding.Read();
        // Dropped before the comparison, so that (0.2, 0.9) counts as 0.2 and loses to 0.5. On a
        // tie the earlier binding stays.
        if (type == Type::Float) reading.y = 0;
        if (reading.LengthSquared() > furthest.LengthSquared()) furthest = reading;
    }
    return furthest;
}

}  // namespace Platform
