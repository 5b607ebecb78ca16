#pragma once

#include <span>

#include "platform/base/name.h"
#include "platform/scene/guard.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace Platform {

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named place in the scene that holds components. Scene makes, copies and destroys them.
class SceneObject final : public Object {
    DESCRIBED(SceneObject);

public:
    const std::string& GetName() const { return name; }
    void SetName(const std::string& value) { name = value; }
    /// The names from the root down: "Gate/Lamp".
    std::string Path() const;
    std::string Label() const override { return Path(); }

    Name Tag() const { return tag; }
    void SetTag(Name value) { tag = value; }

    int Layer() const { return layer.value; }
    /// A number outside 0..31 is refused with a warning.
    void SetLayer(int value);

    /// Its own flag.
    bool IsActiveSelf() const { return active; }
    /// In the scene, with its own flag and those of all its ancestors set.
    bool IsActive() const { return activeInScene; }
    /// Runs the hooks of the whole subtree before it returns.
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform; }
    /// The transform comes first. Adding or destroying a component invalidates the span.
    std::span<Component* const> Components() const { return components; }

    /// Adds a component, after those it requires, and runs its hooks if the object is active.
    template <class T>
    T& Add() {
        static_assert(std::is_same_v<typename T::Self, T>, "a component type needs DESCRIBED");
        return static_cast<T&>(Add(T::StaticType()));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (Component* component : components) {
            if (T* found = As<T>(component)) return found;
        }
        return nullptr;
    }
    Component* Find(const TypeInfo& type) const;

    /// Like Find, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Find<T>();
        if (!found) ThrowLacks(Detail::SpelledType<T>());
        return *found;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }

    /// Searches this object, whatever its state, and then its descendants, depth first.
    template <class T>
    T* FindBelow(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        VisitTree(inactive, [&](const SceneObject& object) { return !(found = object.Find<T>()); });
        return found;
    }

    template <class T>
    std::vector<T*> FindAllBelow(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        VisitTree(inactive, [&](const SceneObject& object) {
            object.AppendAll(found);
            return true;
        });
        return found;
    }

    /// Searches this object and then its ancestors.
    template <class T>
    T* FindAbove() const {
        for (const Transform* place = transform; place; place = place->Parent()) {
            if (T* found = place->Owner().Find<T>()) return found;
        }
        return nullptr;
    }

    /// Calls `visit` on this object and its descendants, depth first, for as long as it returns true. It must not
    /// change the hierarchy.
    template <class Visit>
    bool VisitTree(Inactive inactive, Visit&& visit) const {
        if (!visit(transform->Owner())) return false;
        for (const Transform* child : transform->Children()) {
            if (inactive == Inactive::Skip && !child->Owner().active) continue;
            if (!child->Owner().VisitTree(inactive, visit)) return false;
        }
        return true;
    }

    /// Calls a function of `Component&` on each component, guarded. It may change or destroy anything.
    template <class Call>
    void Send(Call&& call) const {
        for (Component* component = NextComponent(nullptr); component; component = NextComponent(component)) {
            Guarded(*component, [&] { call(*component); });
        }
    }

    // For the loader and the cloner, which assemble trees outside the scene. Neither runs a hook.

    static SceneObject& CreateDetached(const TypeInfo& transformType = Transform::StaticType());
    Component& Attach(const TypeInfo& type);

private:
    friend class LifeCycle;
    friend class Transform;

    template <class T>
    void AppendAll(std::vector<T*>& found) const {
        for (Component* component : components) {
            if (T* match = As<T>(component)) found.push_back(match);
        }
    }

    /// The first live component that was attached after `previous`, which may itself be gone.
    Component* NextComponent(const Component* previous) const;
    [[noreturn]] void ThrowLacks(std::string_view typeName) const;

    std::string name;
    Name tag = "Untagged"_name;
    LayerNumber layer;
    bool active = true;

    Transform* transform = nullptr;
    std::vector<Component*> components;
    bool activeInScene = false;
    bool isSceneRoot = false;  ///< False for the root of a template or of a scene that is still loading.
    bool persistent = false;
    bool dying = false;
};

}  // namespace Platform
