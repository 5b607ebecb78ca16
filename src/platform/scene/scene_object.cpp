/*
 * Builds a scene object out of components and tells them of changes. CreateDetached and Attach
 * assemble it without hooks, while Add also brings in required components and hands each new one
 * to LifeCycle. The component list is kept in order of attachment, which lets Send, through
 * NextComponent, carry on while hooks add or destroy components.
 */
#include "platform/scene/scene_object.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object_store.h"

namespace Platform {

DESCRIBE(SceneObject, Object, FIELDS(name, tag, layer, active), PROPERTY(active, IsActiveSelf, SetActive),
         PROPERTY(layer, Layer, SetLayer), METHODS(SetName, SetTag));

SceneObject& SceneObject::CreateDetached(const TypeInfo& transformType) {
    SceneObject& object = ObjectStore::Adopt(std::make_unique<SceneObject>());
    object.Attach(transformType);
    return object;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    static std::uint64_t attachedSoFar = 0;

    const bool isTransform = type.IsA(Transform::StaticType());
    // Throws both for a first component that is no transform and for a second transform.
    if (isTransform != components.empty()) throw std::logic_error("an object has exactly one transform");
    if (!IsAlive()) throw std::logic_error("added a component to a destroyed object");

    auto& component = static_cast<Component&>(ObjectStore::Adopt(type.Create()));
    if (isTransform) transform = static_cast<Transform*>(&component);
    component.owningObject = this;
    component.owningTransform = transform;
    // Counts from 1 across all objects, so appending keeps each list sorted and 0 comes before
    // every component.
    component.sceneOrder = ++attachedSoFar;
    component.overriddenHooks = type.hooks;
    components.push_back(&component);
    if (component.Overrides(Hook::Moved)) transform->isWatched = true;
    return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
    // A missing requirement is attached and welcomed before the component itself. Types must not
    // require each other in a circle, which would recurse without end.
    for (const TypeGetter required : type.requirements) {
        if (!Find(required())) Add(required());
    }
    Component& component = Attach(type);
    LifeCycle::Welcome(component);
    return component;
}

Component* SceneObject::Find(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components, [&](Component* each) { return each->GetType().IsA(type); });
    return found == components.end() ? nullptr : *found;
}

Component* SceneObject::NextComponent(const Component* previous) const {
    if (!IsAlive()) return nullptr;
    // Searching by order needs no remembered place: with 4, 7 and 9 attached and 7 destroyed in
    // its hook, 9 still comes next. `previous` is read even then, so its memory must last through
    // a Send.
    const auto next =
        std::ranges::upper_bound(components, previous ? previous->sceneOrder : 0, {}, &Component::sceneOrder);
    return next == components.end() ? nullptr : *next;
}

std::string SceneObject::Path() const {
    const Transform* parent = transform ? transform->Parent() : nullptr;
    return parent ? parent->Owner().Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::count) return Log::Warning("{}: there is no layer {}", Path(), value);
    // The new layer is stored before the hooks run; setting the same one again runs none.
    if (std::exchange(layer.value, value) == value) return;
    Send([](Component& component) { component.WhenLayerChanged(); });
}

void SceneObject::SetActive(bool value) {
    active = value;
    // The object's own flag does not settle it: below an inactive ancestor it stays inactive even
    // when set to true.
    LifeCycle::RefreshActive(*this);
}

void SceneObject::ThrowLacks(std::string_view typeName) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), Detail::DottedName(typeName)));
}

}  // namespace Platform
