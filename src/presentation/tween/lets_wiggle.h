#pragma once

#include "core/events/reaction_behaviour.h"
#include "presentation/tween/tween_parent.h"

namespace Corvane {

/// Plays a designer's tween chain: when it is enabled, on request, or as a reaction on whatever was hit.
class LetsWiggle final : public TaldorEngine::ReactionBehaviour {
    DESCRIBED(LetsWiggle);

public:
    /// Applies the start values and plays the chain from its first step.
    void Wiggle();
    void WiggleIfActive();
    void Activate(ImpactPacket& impact) override;

    void Deactivate() { tween.DeactivateImmediately(); }
    /// Note the sense: true lets it run. The runner drops a held chain, which then plays only when started again.
    void PauseWiggle(bool value) { tween.active = value; }

    /// Takes the chain from the runner, for a caller that steps it with Run.
    void Remove();
    /// One frame. True while the chain goes on.
    bool Run();

private:
    void WhenLoaded() override { FindSubject(); }
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { Deactivate(); }

    void FindSubject();
    void ApplyStartValues(Transform& place) const;

    TweenParent tween;
    Vector3 startScale;
    Vector3 startPosition;  ///< In the world, or from a rectangle's anchors.
    Vector3 startRotation;
    bool startOnAwake = false;
    bool useStartScale = false;
    bool useStartPosition = false;
    bool useStartRotation = false;
    bool useOnEnable = true;
};

}  // namespace Corvane
