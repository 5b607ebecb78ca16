#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Moves components through created, enabled, disabled and destroyed. Any hook may change anything, so each step
/// compares a component's state with what it should be now, rather than replaying what was asked for.
class LifeCycle {
public:
    static inline bool editMode = false;
    static inline bool unloading = false;

    static std::vector<Transform*>& Roots();
    /// Lists a detached object as a root of the scene, without running a hook.
    static void AddRoot(SceneObject& object);
    /// Puts detached trees into the scene and brings them to life together.
    static void Enter(std::span<SceneObject* const> roots);

    static bool IsPersistent(const SceneObject& object);
    static void MakePersistent(SceneObject& root) { root.persistent = true; }

    /// Brings a newly added component to life.
    static void Welcome(Component& component);
    /// Runs whichever of the create, enable and disable hooks the component is owed.
    static void Settle(Component& component);
    /// Passes a change of active flag or parent down the subtree.
    static void RefreshActive(SceneObject& object);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    /// Frees a tree that never entered the scene.
    static void Discard(SceneObject& object);

    enum class Unloading { SceneOnly, PersistentToo };
    /// Disables everything, then destroys everything.
    static void Unload(Unloading what);

    /// Carries out the calls of Scene::Destroy that are due.
    static void DestroyDue();
    /// Frees what has been destroyed. No hook or routine may be running.
    static void FreeDestroyed();

private:
    class Batch;

    /// While set, new roots never come to life.
    static inline bool isClosed = false;

    static void MarkActive(SceneObject& object, Batch& changed);
    static void DestroyTogether(std::span<const Ref<SceneObject>> roots);
    static bool FinishRemaining(std::span<const Ref<SceneObject>> roots);
    static void Finish(Component& component);
    static void Run(Component& component, void (Component::*hook)());
};

}  // namespace Platform
