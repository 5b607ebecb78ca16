/*
 * Runs a chain of steps frame by frame: Run plays the steps that are due, and once none is left it
 * either rearms them all for another loop or ends the chain. Reset prepares a chain taken from the
 * pool, while StandAloneReset restarts one with the steps it has.
 */
#include "presentation/tween/tween_parent.h"

#include "platform/ui/rect_transform.h"
#include "presentation/tween/wiggle.h"

namespace Corvane {

DESCRIBE(TweenParent, Record,
         FIELDS(obj, transform, rectTransform, useAnchors, children, loopLimit, deactivate, unscaledTime));

TweenParent& TweenParent::Add(Vector3 target, float time, float speed, Tween tween, Act act,
                              std::optional<TweenChild::Axis> axis, std::optional<Interpolate> interpolate) {
    TweenChild& step = children.emplace_back();
    step.target = target;
    step.time = time > 0 ? time : 1;
    step.speed = speed;
    step.tween = tween;
    step.act = act;
    step.axis = axis;
    step.interpolate = interpolate;
    // A new step is inactive by default, and RunSteps would pass over it.
    step.Reactivate(true);
    return *this;
}

TweenParent& TweenParent::StartScale(Vector3 scale) {
    if (Transform* place = Subject().Place()) place->SetLocalScale(scale);
    return *this;
}

TweenParent& TweenParent::Deactivate() {
    deactivate = true;
    return *this;
}

TweenParent& TweenParent::UnscaledTime(bool value) {
    unscaledTime = value;
    return *this;
}

void TweenParent::Reset(SceneObject& object) {
    obj = object;
    transform = object.GetTransform();
    rectTransform = object.Find<Platform::RectTransform>();
    children.clear();
    loopLimit = loopCount = 0;
    useAnchors = deactivate = unscaledTime = standAlone = false;
    active = true;
    object.SetActive(true);
}

void TweenParent::StandAloneReset() {
    if (!obj) return;
    obj->SetActive(true);
    loopCount = 0;
    active = true;
    ReactivateChildren();
}

void TweenParent::ReactivateChildren() {
    for (TweenChild& step : children) step.Reactivate(true);
}

bool TweenParent::Run() {
    if (!active) return true;
    // The end shows one call late: the last step finishes in a call that still counts as run, and
    // the next one finds nothing active.
    if (RunSteps()) return false;
    if (TweenLoop::PlaysAgain(loopCount, loopLimit)) {
        ReactivateChildren();
        return false;
    }
    End();
    return true;
}

bool TweenParent::RunSteps() {
    bool hasRun = false;
    // By index, and only while active: a step's listener may add steps or stop the chain.
    for (std::size_t i = 0; i < children.size() && active; ++i) {
        if (!children[i].active) continue;
        const bool parallel = children[i].parallel;
        // With steps A and B parallel and C not, A and B share their frames, and C waits until
        // both are finished, even if A ends first.
        if (hasRun && !parallel) break;
        children[i].Run(Subject(), unscaledTime);
        hasRun = true;
        if (!parallel) break;
    }
    return hasRun;
}

void TweenParent::End() {
    active = false;
    // Remove only moves the pointer between lists, so obj and deactivate still hold for the line
    // below.
    if (!standAlone) Wiggle::Remove(*this);
    if (deactivate && obj) obj->SetActive(false);
}

}  // namespace Corvane
