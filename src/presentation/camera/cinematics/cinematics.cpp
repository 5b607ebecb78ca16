/*
 * Gives the camera to at most one cinematic per frame and passes requests by name on to the list.
 * Initialize has to come before Execute, which hands the stored camera to the cinematics.
 */
#include "presentation/camera/cinematics/cinematics.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(Cinematics, Record, FIELDS(enable, cines));

void Cinematics::Initialize(Vantrel2DCamera& camera) {
    main = &camera;
    for (Cinematic& cine : cines) cine.bounds.Initialize();
    Reset();
}

void Cinematics::Reset() {
    active = false;
    for (Cinematic& cine : cines) cine.Reset();
}

bool Cinematics::Execute() {
    if (!enable) return false;
    // The search stops at the first cinematic that takes the camera, so earlier entries win and
    // later ones stand still. Inside it, `active` is still last frame's value: when one ends, no
    // area can start another until the next frame.
    active = std::ranges::any_of(cines,
                                 [&](Cinematic& cine) { return !cine.pause && cine.CompleteCinematic(*main, active); });
    return active;
}

void Cinematics::TriggerCinematic(std::string_view cinematicName, Vector2 cameraPosition) {
    if (Cinematic* cine = FindPlayable(cinematicName); cine && main) cine->TriggerCinematic(*main, cameraPosition);
}

void Cinematics::NextCinematicTarget() {
    const auto running = std::ranges::find_if(cines, &Cinematic::CanAdvance);
    if (running != cines.end()) running->Advance();
}

void Cinematics::CinematicPause(std::string_view cinematicName) {
    if (Cinematic* cine = FindPlayable(cinematicName)) cine->pause = true;
}

Cinematic* Cinematics::FindPlayable(std::string_view cinematicName) {
    for (Cinematic& cine : cines) {
        if (cine.name == cinematicName && !cine.targets.empty()) return &cine;
    }
    return nullptr;
}

}  // namespace Corvane::Vantrel2DCamera
