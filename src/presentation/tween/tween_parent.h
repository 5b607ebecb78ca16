#pragma once

#include "presentation/tween/tween_child.h"

namespace Corvane {

/// A chain of tween steps on one object. One from Wiggle::Target goes back to the pool when it ends: build it at once,
/// and keep no reference to it.
class TweenParent {
    DESCRIBED(TweenParent);

public:
    Ref<SceneObject> obj;
    Ref<Transform> transform;
    Ref<Platform::RectTransform> rectTransform;
    bool useAnchors = false;
    std::vector<TweenChild> children;

    bool active = false;  ///< False while it is paused, and once it has ended.

    /// A time of 0 or less counts as 1.
    TweenParent& Add(Vector3 target, float time, float speed, Tween tween, Act act,
                     std::optional<TweenChild::Axis> axis = {}, std::optional<Interpolate> interpolate = {});
    TweenParent& MoveTo2D(Vector2 moveTo, float time, Tween tween) {
        return Add(moveTo, time, 0, tween, Act::MoveTo2D);
    }
    TweenParent& ScaleTo2D(Vector2 scaleTo, float time, Tween tween) {
        return Add(scaleTo, time, 0, tween, Act::ScaleTo2D);
    }
    /// Sets the scale at once.
    TweenParent& StartScale(Vector3 scale);
    /// The object is switched off when the chain ends.
    TweenParent& Deactivate();
    TweenParent& UnscaledTime(bool value);

    /// Makes it an empty, running chain on `object`, which is switched on.
    void Reset(SceneObject& object);
    /// Starts it over with the steps it has.
    void StandAloneReset();
    void ReactivateChildren();
    void DeactivateImmediately() { active = false; }

    /// One frame. True when the chain is not running, being paused or over.
    bool Run();

    TweenSubject Subject() const { return {transform, rectTransform, useAnchors}; }

private:
    /// False when every step had finished already.
    bool RunSteps();
    void End();

    int loopLimit = 0;
    bool deactivate = false;
    bool unscaledTime = false;

    bool standAlone = true;  ///< It belongs to a component, and so never goes to the pool.
    int loopCount = 0;
};

}  // namespace Corvane
