/*
 * Keeps the pool of tween chains and runs the live ones once a frame. Target takes a chain from
 * the pool and appends it to activeTween. Removing it, or losing its object, turns the entry to
 * null and puts the chain in retired, from where it returns to the pool once no walk is under way.
 * Chains owned by components run after these, from a registry of their own.
 */
#include "presentation/tween/wiggle.h"

#include <deque>
#include <ranges>

namespace Corvane {
namespace {

// A deque, because growing it at the end leaves its elements where they are, and the other lists
// hold pointers to them.
std::deque<TweenParent> storage;
/// The pool. A chain keeps the room that its steps took, which makes it their pool too.
std::vector<TweenParent*> parents;
/// Removing a chain leaves a null here, so that a walk keeps its place.
std::vector<TweenParent*> activeTween;
/// Removed, but not yet pooled: a listener must not be handed the chain that is still calling it.
std::vector<TweenParent*> retired;
std::size_t walkIndex = 0;
bool isWalking = false;

Registry<TweenParent> temporaryTween;

void RecycleUnlessWalking() {
    // A null appears only along with an entry in retired, so when that is empty there is nothing
    // to erase either.
    if (isWalking || retired.empty()) return;
    std::erase(activeTween, nullptr);
    parents.insert(parents.end(), retired.begin(), retired.end());
    retired.clear();
}

void Retire(TweenParent*& entry) {
    entry->active = false;
    retired.push_back(std::exchange(entry, nullptr));
}

void RunPooledChains() {
    isWalking = true;
    // Goes backwards, so a chain that a listener starts is appended beyond the index and waits for
    // the next frame. With 3 entries it visits 2, 1, 0.
    for (walkIndex = activeTween.size(); walkIndex-- > 0;) {
        TweenParent* chain = activeTween[walkIndex];
        if (chain && !chain->obj) {
            Retire(activeTween[walkIndex]);
        } else if (chain) {
            Guarded(*chain->obj, [&] { chain->Run(); });
        }
    }
    isWalking = false;
    RecycleUnlessWalking();
}

}  // namespace

DESCRIBE(Wiggle, Component);

TweenParent& Wiggle::Target(SceneObject& obj, bool useAnchors) {
    if (parents.empty()) parents.push_back(&storage.emplace_back());
    TweenParent& chain = *parents.back();
    parents.pop_back();
    chain.Reset(obj);
    chain.useAnchors = useAnchors;
    activeTween.push_back(&chain);
    return chain;
}

TweenParent* Wiggle::GetActiveTween(const SceneObject* obj) {
    if (!obj) return nullptr;
    for (TweenParent* chain : std::views::reverse(activeTween)) {
        if (chain && chain->obj.Get() == obj) return chain;
    }
    return nullptr;
}

void Wiggle::StopTween(const SceneObject* obj) {
    if (TweenParent* chain = GetActiveTween(obj)) Remove(*chain);
}

void Wiggle::SetRunning(const SceneObject* obj, bool value) {
    if (TweenParent* chain = GetActiveTween(obj)) chain->active = value;
}

bool Wiggle::IsTweenActive(const SceneObject* obj) {
    const TweenParent* chain = GetActiveTween(obj);
    return chain && chain->active;
}

void Wiggle::StopAllTweens() {
    for (TweenParent*& chain : activeTween) {
        // Entries turn null but none is erased, so walkIndex stays valid when a listener calls
        // this during the walk.
        if (chain) Retire(chain);
    }
    RecycleUnlessWalking();
}

void Wiggle::PauseAllTweens(bool value) {
    for (TweenParent* chain : activeTween) {
        if (chain) chain->active = value;
    }
}

void Wiggle::Remove(TweenParent& chain) {
    // Most chains remove themselves as they end, and need no search.
    const bool isRunningNow = isWalking && activeTween[walkIndex] == &chain;
    // A chain removed earlier is no longer in the list, so a second call does not pool it twice.
    const auto entry = isRunningNow ? activeTween.begin() + walkIndex : std::ranges::find(activeTween, &chain);
    if (entry != activeTween.end()) Retire(*entry);
    RecycleUnlessWalking();
}

void Wiggle::AddTemporaryTween(Ref<TweenParent> chain) { temporaryTween.Add(chain); }

void Wiggle::RemoveTemporaryTween(Ref<TweenParent> chain) { temporaryTween.Remove(chain); }

void Wiggle::WhenCreated() {
    if (instance) return Scene::Destroy(this);
    instance = this;
}

void Wiggle::EachFrame() {
    // A second instance would advance the chains twice in a frame.
    if (instance.Get() != this) return;
    RunPooledChains();
    temporaryTween.ForEachReverse([](TweenParent& chain) {
        if (chain.obj) chain.Run();
    });
    temporaryTween.RemoveIf([](const TweenParent& chain) { return !chain.obj || !chain.active; });
}

}  // namespace Corvane
