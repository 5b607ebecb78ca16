#pragma once

#include "presentation/tween/tween_parent.h"

namespace Corvane {

/// Runs all tween chains once a frame. Of several in a scene, the first stays.
///
///     Wiggle::Target(bubble).StartScale({0, 0, 1}).ScaleTo2D({1, 1}, 0.2f, Tween::Linear);
class Wiggle final : public Component {
    DESCRIBED(Wiggle);

public:
    /// Starts an empty chain, beside any that the object has. Allocates nothing once the pool is warm.
    static TweenParent& Target(SceneObject& obj, bool useAnchors = false);

    // These act on the object's latest chain from Target, if it has one.

    static TweenParent* GetActiveTween(const SceneObject* obj);
    static void StopTween(const SceneObject* obj);
    static void PauseTween(const SceneObject* obj) { SetRunning(obj, false); }
    static void UnpauseTween(const SceneObject* obj) { SetRunning(obj, true); }
    static bool IsTweenActive(const SceneObject* obj);

    static void StopAllTweens();
    /// Note the sense: true lets them run, false holds them.
    static void PauseAllTweens(bool value);
    /// Stops a chain from Target and pools it.
    static void Remove(TweenParent& chain);

    /// Runs a chain that a component owns, until it ends or is paused.
    static void AddTemporaryTween(Ref<TweenParent> chain);
    static void RemoveTemporaryTween(Ref<TweenParent> chain);

private:
    void WhenCreated() override;
    void EachFrame() override;

    static void SetRunning(const SceneObject* obj, bool value);

    static inline Ref<Wiggle> instance;
};

}  // namespace Corvane
