#pragma once

#include <cstdint>

namespace Platform {

/// The hooks that are only called on the component types that override them.
enum class Hook : std::uint8_t {
    PhysicsStep,
    Frame,
    LateFrame,
    EditorUpdate,
    Validated,
    Moved,
    TriggerEntered,
    TriggerStayed,
    TriggerExited,
    Visible,
    Invisible,
};

using HookSet = std::uint16_t;

constexpr HookSet HookBit(Hook hook) { return static_cast<HookSet>(1 << static_cast<int>(hook)); }

}  // namespace Platform
