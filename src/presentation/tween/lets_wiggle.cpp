/*
 * Starts a tween chain on a subject and hands it to the shared runner. Wiggle is the one way in
 * for creation, enabling, requests and impacts: it applies the start values, registers the chain
 * and resets it. A caller that wants to step the chain itself calls Remove and then Run.
 */
#include "presentation/tween/lets_wiggle.h"

#include "platform/ui/rect_transform.h"
#include "presentation/tween/wiggle.h"

namespace Corvane {

DESCRIBE(LetsWiggle, TaldorEngine::ReactionBehaviour,
         FIELDS(tween, startScale, startPosition, startRotation, startOnAwake, useStartScale, useStartPosition,
                useStartRotation, useOnEnable),
         METHODS(Wiggle, WiggleIfActive, Deactivate, PauseWiggle, Remove));

void LetsWiggle::FindSubject() {
    // Only empty references are filled, so assigned ones are kept and running this both on load
    // and on creation does no harm.
    if (!tween.obj) tween.obj = Owner();
    if (!tween.transform) tween.transform = tween.obj->GetTransform();
    if (tween.useAnchors && !tween.rectTransform) tween.rectTransform = tween.obj->Find<Platform::RectTransform>();
}

void LetsWiggle::WhenCreated() {
    FindSubject();
    if (startOnAwake) Wiggle();
}

void LetsWiggle::WhenEnabled() {
    if (useOnEnable) Wiggle();
}

void LetsWiggle::Wiggle() {
    Transform* place = tween.Subject().Place();
    if (!place) return;
    ApplyStartValues(*place);
    Corvane::Wiggle::AddTemporaryTween({*this, tween});
    tween.StandAloneReset();
}

void LetsWiggle::ApplyStartValues(Transform& place) const {
    // A rectangle takes x and y from its anchors and drops z; otherwise the position is set in the
    // world, while rotation and scale below are local.
    if (useStartPosition && tween.rectTransform) {
        tween.rectTransform->SetAnchoredPosition(startPosition.XY());
    } else if (useStartPosition) {
        place.SetPosition(startPosition);
    }
    if (useStartRotation) place.SetLocalEuler(startRotation);
    if (useStartScale) place.SetLocalScale(startScale);
}

void LetsWiggle::WiggleIfActive() {
    if (Owner().IsActive()) Wiggle();
}

void LetsWiggle::Activate(ImpactPacket& impact) {
    if (!impact.transform) return;
    // The hit object stays the chain's obj and transform for later calls too, since FindSubject
    // replaces only empty ones.
    tween.obj = impact.transform->Owner();
    tween.transform = impact.transform;
    Wiggle();
}

void LetsWiggle::Remove() { Corvane::Wiggle::RemoveTemporaryTween({*this, tween}); }

bool LetsWiggle::Run() {
    tween.Run();
    return tween.active;
}

}  // namespace Corvane
