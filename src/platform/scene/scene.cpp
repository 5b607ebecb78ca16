/*
 * Creates, destroys and finds the objects of the running game, leaving their changes of state to
 * LifeCycle. Destroy only queues its target; LifeCycle::DestroyDue later passes what is due to
 * DestroyNow, which acts at once. The searches walk down from the roots and return plain pointers.
 */
#include "platform/scene/scene.h"

#include "platform/frame/time.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object_path.h"
#include "platform/scene/object_store.h"

namespace Platform {
namespace {

struct Doomed {
    Ref<Object> target;
    double time;
};

std::vector<Doomed> doomed;

template <class Matches>
SceneObject* FirstActive(Matches matches) {
    SceneObject* found = nullptr;
    Scene::VisitAll(Inactive::Skip, [&](SceneObject& object) {
        if (matches(object)) found = &object;
        return !found;
    });
    return found;
}

}  // namespace

void LifeCycle::DestroyDue() {
    // Destroy hooks may doom more. What is left after these rounds waits a frame, so that no chain hangs this one.
    constexpr int maxRounds = 16;

    // Carries over between rounds, so an entry is looked at once per call: if three entries doom
    // two more, the first round takes 0 to 2 and the second 3 and 4. An index also survives the
    // list growing in a hook.
    std::size_t next = 0;
    for (int round = 0; round < maxRounds; ++round) {
        for (const std::size_t end = doomed.size(); next < end; ++next) {
            if (doomed[next].time <= Time::PreciseNow()) Scene::DestroyNow(doomed[next].target);
        }
    }
    // Entries not yet due stay, as do those beyond the last round; one whose target died some
    // other way goes.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

namespace Scene {

SceneObject& Create(const std::string& name, Transform* parent, const TypeInfo& transformType) {
    SceneObject* object = &SceneObject::CreateDetached(transformType);
    object->SetName(name);
    if (parent && parent->IsAlive()) {
        object->GetTransform().SetParent(parent, Keep::LocalPose);
    } else {
        LifeCycle::Enter({&object, 1});
    }
    return *object;
}

void Destroy(Ref<Object> target, float delay) {
    // Time 0 is due at the next DestroyDue; a delay of 2 at game time 10.5 gives 12.5.
    if (target) doomed.push_back({target, delay > 0 ? Time::PreciseNow() + delay : 0});
}

void DestroyNow(Ref<Object> target) {
    if (auto* object = As<SceneObject>(target)) return LifeCycle::Destroy(*object);
    if (auto* component = As<Component>(target)) return LifeCycle::Destroy(*component);
    if (target) ObjectStore::Kill(*target);
}

void KeepAcrossScenes(SceneObject& object) {
    // Detached first, so that it is already a root when it is made persistent.
    object.GetTransform().SetParent(nullptr);
    LifeCycle::MakePersistent(object);
}

std::span<Transform* const> Roots() { return LifeCycle::Roots(); }

SceneObject* FindByPath(std::string_view path) { return FollowPath(Roots(), nullptr, path); }

SceneObject* FindByName(std::string_view name) {
    return FirstActive([&](const SceneObject& object) { return object.GetName() == name; });
}

SceneObject* FindByTag(Name tag) {
    return FirstActive([&](const SceneObject& object) { return object.Tag() == tag; });
}

std::vector<SceneObject*> FindAllByTag(Name tag) {
    std::vector<SceneObject*> found;
    VisitAll(Inactive::Skip, [&](SceneObject& object) {
        if (object.Tag() == tag) found.push_back(&object);
        // Returning true keeps the walk going past a match, unlike in FirstActive.
        return true;
    });
    return found;
}

bool IsEditMode() { return LifeCycle::editMode; }

bool IsUnloading() { return LifeCycle::unloading; }

}  // namespace Scene
}  // namespace Platform
