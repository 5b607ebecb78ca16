/*
 * Holds what the transitions share: the canvas and material that draw them, and the timed stages
 * that move them. Build must run first, as Begin writes to the material. Begin then rewinds and
 * activates the object, subclasses step Cover, Hold and Uncover, and Finish switches it off and
 * tells the owner.
 */
#include "world/transitions/transition.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "platform/content/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"

namespace OmbrixGames::Drevask::runtime {

DESCRIBE(Transition, Component, WATCHED(transitionState, transitionState), WATCHED(progress, Progress));

void Transition::Build(Drevask& drevask) {
    owner = drevask;

    material = NewAsset<Platform::Material>(*this);
    material->shader = ShaderName();
    material->texture = NewAsset<Platform::Texture>(*this);
    material->texture->Resize(1, 1);
    material->texture->SetName(TextureName());

    auto& canvas = Owner().Add<Platform::Canvas>();
    const std::vector<Name>& layers = Platform::Settings::Get().sortingLayers;
    if (!layers.empty()) canvas.sortingLayer = layers.back();
    canvas.sortingOrder = 100;
    Owner().Add<Platform::Image>().material = material;
}

void Transition::Begin(float halfDuration, Color color) {
    duration = halfDuration;
    material->color = color;
    // Comes before activation, so that no frame shows the last run's progress.
    Rewind();
    Owner().SetActive(true);
}

void Transition::Rewind() {
    transitionState = TransitionState::StateIn;
    counterTransition = counterHold = 0;
    SetProgress(0);
}

bool Transition::TransitionLerp(float start, float end) {
    bool complete = false;
    SetProgress(Corvane::Compute::LerpUnscaled(start, end, duration, counterTransition, complete));
    return complete;
}

// Counts unscaled time, so the hold also ends while the time scale is 0.
bool Transition::Hold() { return Corvane::Clock::Timer(counterHold, holdDuration, Time::UnscaledDelta()); }

void Transition::Finish() {
    // WhenDisabled drops the load here, before the owner hears of the end.
    Owner().SetActive(false);
    owner->CompletedTransition();
}

}  // namespace OmbrixGames::Drevask::runtime
