#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The lists of components that want a start or a repeating hook.
class HookSchedule {
public:
    /// The component was just enabled.
    static void Enlist(Component& component);

    static void RunPendingStarts();
    /// Runs the pending starts, then one of the hooks PhysicsStep, Frame, LateFrame and EditorUpdate.
    static void Run(Hook hook);

private:
    static void Schedule(Component& component);
};

}  // namespace Platform
