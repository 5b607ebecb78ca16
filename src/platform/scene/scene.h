#pragma once

#include "platform/scene/scene_object.h"

/// The objects of the running game. SceneLoader changes from one scene to the next.
namespace Platform::Scene {

/// An empty, active object at its parent's origin.
SceneObject& Create(const std::string& name, Transform* parent = nullptr,
                    const TypeInfo& transformType = Transform::StaticType());

/// Where a copy goes. What is left out stays as in the original's local pose.
struct Placement {
    Transform* parent = nullptr;
    std::optional<Vector3> position;     ///< In the world.
    std::optional<Quaternion> rotation;  ///< In the world.
    std::optional<bool> active;          ///< False lets the caller set the copy up before any hook runs.
};

/// Copies an object or a template with its descendants. References inside the tree point into the copy.
SceneObject& Instantiate(SceneObject& original, const Placement& placement = {});
/// Copies the component's whole object, and returns the component's counterpart.
Component& Instantiate(Component& original, const Placement& placement = {});

template <std::derived_from<Component> T>
T& Instantiate(T& original, const Placement& placement = {}) {
    return static_cast<T&>(Instantiate(static_cast<Component&>(original), placement));
}

/// Destroys an object, a component or an asset made by code at the end of the frame, or of the frame in which
/// `delay` seconds of game time have passed. A missing target is ignored.
void Destroy(Ref<Object> target, float delay = 0);
/// Runs the hooks and kills every reference before it returns.
void DestroyNow(Ref<Object> target);

/// Makes the object a root that scene changes leave alone.
void KeepAcrossScenes(SceneObject& object);

/// Changing the hierarchy invalidates the span.
std::span<Transform* const> Roots();

/// Calls `visit` on every object, depth first, for as long as it returns true.
template <class Visit>
void VisitAll(Inactive inactive, Visit&& visit) {
    for (const Transform* root : Roots()) {
        if (inactive == Inactive::Skip && !root->Owner().IsActive()) continue;
        if (!root->Owner().VisitTree(inactive, visit)) return;
    }
}

/// The object at a path such as "Gate/Lamp", active or not; or null.
SceneObject* FindByPath(std::string_view path);
/// The first active object with the name or the tag, or null.
SceneObject* FindByName(std::string_view name);
SceneObject* FindByTag(Name tag);
std::vector<SceneObject*> FindAllByTag(Name tag);

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    VisitAll(inactive, [&](SceneObject& object) { return !(found = object.Find<T>()); });
    return found;
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    VisitAll(inactive, [&](SceneObject& object) {
        for (T* component : object.FindAll<T>()) found.push_back(component);
        return true;
    });
    return found;
}

/// True while a bake has the scene open; false in the running game.
bool IsEditMode();
/// True inside the disable and destroy hooks of a scene that is being left.
bool IsUnloading();

}  // namespace Platform::Scene
