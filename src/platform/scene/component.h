#pragma once

#include "platform/scene/hook.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace Platform {

class Collider;
class SceneObject;
class Transform;

/// A piece of behaviour or data on a scene object. Override only the hooks you need (privately); the others cost
/// nothing. Hooks run by class priority, then in scene order.
class Component : public Object {
    DESCRIBED(Component);

public:
    /// Not valid in the constructor.
    SceneObject& Owner() const { return *owningObject; }
    Transform& GetTransform() const { return *owningTransform; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It dies when the object is deactivated, and is not started on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine);
    /// The same, but it outlives deactivation and ends only with this component.
    RoutineHandle StartLastingRoutine(Routine routine);
    void StopRoutines();

    bool Overrides(Hook hook) const { return (overriddenHooks & HookBit(hook)) != 0; }
    std::string Label() const override;

    /// Once, when its object is first active, even if the component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before its first frame.
    virtual void WhenStarted() {}
    virtual void EachPhysicsStep() {}
    virtual void EachFrame() {}
    virtual void EachLateFrame() {}
    virtual void WhenDisabled() {}
    /// Only if it was created. References to it and to what is destroyed with it still hold.
    virtual void WhenDestroyed() {}

    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerStayed(Collider& /*other*/) {}
    virtual void WhenTriggerExited(Collider& /*other*/) {}
    virtual void WhenVisible() {}
    virtual void WhenInvisible() {}

    // For components that cache something about their place. They run in any state, and should only take a note.

    /// The world pose went stale. Not called again until the pose has been read.
    virtual void WhenMoved() {}
    virtual void WhenLayerChanged() {}
    /// The object or one of its ancestors got another parent.
    virtual void WhenReparented() {}
    /// A direct child was added, removed or reordered.
    virtual void WhenChildrenChanged() {}

    // Edit mode, in which scenes are baked. The life-cycle and frame hooks run there only for types described with
    // RUNS_IN_EDIT_MODE. A scene is baked if one of its components overrides WhenValidated or EachEditorUpdate.

    /// The component was just added by code or as a requirement, so it holds no designer's values.
    virtual void WhenEditorReset() {}
    /// Its values were loaded.
    virtual void WhenValidated() {}
    virtual void EachEditorUpdate() {}

private:
    friend class HookSchedule;
    friend class LifeCycle;
    friend class SceneObject;

    struct LifeState {
        bool created : 1 = false;
        bool running : 1 = false;  ///< Between WhenEnabled and WhenDisabled.
        bool started : 1 = false;
        bool dying : 1 = false;
        bool finished : 1 = false;  ///< WhenDestroyed has had its turn.
        bool usedRoutines : 1 = false;
    };

    SceneObject* owningObject = nullptr;
    Transform* owningTransform = nullptr;
    std::uint64_t sceneOrder = 0;
    HookSet overriddenHooks = 0;
    HookSet scheduledHooks = 0;
    LifeState lifeState;
    bool enabled = true;
};

}  // namespace Platform
