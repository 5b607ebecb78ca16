/*
 * Runs the create, enable, disable and destroy hooks as objects enter the scene, switch on or off,
 * or are destroyed. MarkActive first updates the activeInScene flags down a tree and gathers the
 * affected components in a Batch; only then does Settle run their hooks. Destruction marks the
 * trees as dying and disables them, repeats Finish until a pass finds nothing left, and then lets
 * Discard unlink and kill the objects. Their memory stays until FreeDestroyed.
 */
#include "platform/scene/life_cycle.h"

#include "platform/scene/hook_schedule.h"
#include "platform/scene/object_store.h"

namespace Platform {

/// Components gathered before any of their hooks runs. Batches nest like the calls that make them, so they share
/// one stack and switching an object on or off allocates nothing.
class LifeCycle::Batch {
public:
    Batch() = default;
    Batch(const Batch&) = delete;
    // Batches must end in the reverse order of their making, since each cuts the shared stack back
    // to where it began.
    ~Batch() { stack.resize(first); }

    void Add(Component& component) { stack.push_back({component.GetType().priority, stack.size(), &component}); }
    bool IsEmpty() const { return stack.size() == first; }

    /// By class priority, then as gathered. Entries lie in the order gathered, and most share one priority, so they
    /// are seldom out of order. Sorting in place allocates nothing, unlike a stable sort.
    void Run(void (*step)(Component&)) const {
        // Steps may open nested batches, which grow and trim the stack above this end. Growth can
        // move the storage, hence the index and the pointer taken out before the step.
        const std::size_t end = stack.size();
        const auto byPriority = [](const Entry& a, const Entry& b) { return a.priority < b.priority; };
        if (!std::is_sorted(stack.begin() + first, stack.end(), byPriority)) {
            std::sort(stack.begin() + first, stack.end(), [](const Entry& a, const Entry& b) {
                // Priorities 0, -5, 0 gathered at places 0, 1, 2 run as places 1, 0, 2.
                return std::tie(a.priority, a.place) < std::tie(b.priority, b.place);
            });
        }
        for (std::size_t i = first; i < end; ++i) {
            if (Component* component = stack[i].component) step(*component);
        }
    }

private:
    struct Entry {
        int priority;
        std::size_t place;
        Ref<Component> component;
    };

    static inline std::vector<Entry> stack;
    std::size_t first = stack.size();
};

std::vector<Transform*>& LifeCycle::Roots() {
    static std::vector<Transform*> roots;
    return roots;
}

void LifeCycle::AddRoot(SceneObject& object) {
    object.isSceneRoot = true;
    // MarkActive never makes a dying object active, so a root added while isClosed is set gets no
    // create or enable hook.
    object.dying |= isClosed;
    Roots().push_back(object.transform);
}

void LifeCycle::Enter(std::span<SceneObject* const> roots) {
    Batch activated;
    for (SceneObject* root : roots) {
        AddRoot(*root);
        MarkActive(*root, activated);
    }
    activated.Run(Settle);
}

bool LifeCycle::IsPersistent(const SceneObject& object) {
    const Transform* parent = object.transform->Parent();
    return parent ? IsPersistent(parent->Owner()) : object.persistent;
}

void LifeCycle::Run(Component& component, void (Component::*hook)()) {
    if (editMode && !component.GetType().runsInEditMode) return;
    Guarded(component, [&] { (component.*hook)(); });
}

void LifeCycle::Welcome(Component& component) {
    Settle(component);
    if (editMode && component.IsAlive()) Guarded(component, [&] { component.WhenEditorReset(); });
}

void LifeCycle::Settle(Component& component) {
    Component::LifeState& state = component.lifeState;
    // Creation waits until the owner is first active. A component that never got that far gets no
    // destroy hook either.
    if (!state.created && !state.dying && component.Owner().IsActive()) {
        state.created = true;
        Run(component, &Component::WhenCreated);
    }

    // Asked after WhenCreated, which may have changed the answer. The new state is stored before
    // the next hook, so that a nested Settle started by that hook compares with what is already
    // under way.
    const bool shouldRun = state.created && component.IsActiveAndEnabled();
    if (shouldRun == state.running) return;
    state.running = shouldRun;
    if (shouldRun) HookSchedule::Enlist(component);
    Run(component, shouldRun ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void LifeCycle::RefreshActive(SceneObject& object) {
    if (!object.IsAlive()) return;
    Batch changed;
    MarkActive(object, changed);
    changed.Run(Settle);
}

void LifeCycle::MarkActive(SceneObject& object, Batch& changed) {
    const Transform* parent = object.transform->Parent();
    // An object without a parent can be active only as a scene root, which keeps detached trees
    // asleep.
    const bool active = object.active && !object.dying && (parent ? parent->Owner().IsActive() : object.isSceneRoot);
    // What children take from above is this flag alone, so if it did not change there is nothing
    // to pass down.
    if (std::exchange(object.activeInScene, active) == active) return;

    for (Component* component : object.components) {
        if (!active && component->lifeState.usedRoutines) Routines::Stop(*component, Routines::Lifetime::WhileActive);
        changed.Add(*component);
    }
    for (Transform* child : object.transform->Children()) MarkActive(child->Owner(), changed);
}

void LifeCycle::Finish(Component& component) {
    Component::LifeState& state = component.lifeState;
    state.dying = true;
    Settle(component);
    // The disable hook may have destroyed the component itself, in which case the nested call has
    // finished it.
    if (state.finished) return;
    state.finished = true;
    if (state.created) Run(component, &Component::WhenDestroyed);
}

void LifeCycle::Destroy(Component& component) {
    if (&component == &component.GetTransform()) return Destroy(component.Owner());
    Finish(component);
    if (!component.IsAlive()) return;
    std::erase(component.Owner().components, &component);
    ObjectStore::Kill(component);
}

void LifeCycle::Destroy(SceneObject& object) {
    if (object.dying) return;
    const Ref<SceneObject> root = object;
    DestroyTogether({&root, 1});
    if (!root) return;

    // Read after the hooks, which may have moved the object, and before Discard unlinks it.
    Transform* const parent = object.transform->Parent();
    Discard(object);
    if (parent) parent->Owner().Send([](Component& component) { component.WhenChildrenChanged(); });
}

void LifeCycle::DestroyTogether(std::span<const Ref<SceneObject>> roots) {
    {
        Batch deactivated;
        for (SceneObject* root : roots) {
            root->dying = true;
            MarkActive(*root, deactivated);
        }
        deactivated.Run(Settle);
    }
    // A destroy hook may move more objects into the trees.
    while (FinishRemaining(roots)) continue;
}

bool LifeCycle::FinishRemaining(std::span<const Ref<SceneObject>> roots) {
    Batch remaining;
    for (SceneObject* root : roots) {
        if (!root) continue;
        root->VisitTree(Inactive::Include, [&](SceneObject& object) {
            object.dying = true;
            for (Component* component : object.components) {
                if (!component->lifeState.finished) remaining.Add(*component);
            }
            return true;
        });
    }
    remaining.Run(Finish);
    // True after a pass that found work, so that one more pass looks for what its hooks added.
    return !remaining.IsEmpty();
}

void LifeCycle::Discard(SceneObject& object) {
    object.transform->Unlink();
    object.VisitTree(Inactive::Include, [](SceneObject& each) {
        each.dying = true;
        // Kill moves owned storage to the graveyard without freeing it, so the walk can still read
        // the killed objects.
        for (Component* component : each.components) ObjectStore::Kill(*component);
        ObjectStore::Kill(each);
        return true;
    });
}

void LifeCycle::Unload(Unloading what) {
    // Hooks may create objects while the scene goes. After a few rounds newcomers stay lifeless, so that it ends.
    constexpr int openRounds = 8;

    unloading = true;
    for (int round = 0;; ++round) {
        isClosed = round >= openRounds;
        std::vector<Ref<SceneObject>> roots;
        for (Transform* root : Roots()) {
            SceneObject& object = root->Owner();
            // Dying objects are taken even if persistent; a persistent root added in a closed
            // round would otherwise be left behind lifeless.
            if (what == Unloading::PersistentToo || !object.persistent || object.dying) roots.emplace_back(object);
        }
        if (roots.empty()) break;
        DestroyTogether(roots);
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
            if (*root) Discard(**root);
        }
    }
    unloading = isClosed = false;
}

void LifeCycle::FreeDestroyed() {
    // Routines first: the destructors of their locals may use their owners.
    Routines::FreeFinished();
    ObjectStore::CollectGarbage();
}

}  // namespace Platform
