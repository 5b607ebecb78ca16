/*
 * Passes changes of a component's enabled flag on to its life cycle, and starts and stops its
 * routines.
 */
#include "platform/scene/component.h"

#include "platform/reflect/describe.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene_object.h"

namespace Platform {

DESCRIBE(Component, Object, FIELDS(enabled), PROPERTY(enabled, IsEnabled, SetEnabled));

void Component::SetEnabled(bool value) {
    // The flag is stored in any case, but the life cycle is settled only on a real change to a
    // component that was already created.
    if (std::exchange(enabled, value) != value && lifeState.created) LifeCycle::Settle(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && !lifeState.dying && Owner().IsActive(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped without running, and the handle is empty.
    if (!Owner().IsActive()) return {};
    lifeState.usedRoutines = true;
    return Routines::Start(*this, std::move(routine), Routines::Lifetime::WhileActive);
}

RoutineHandle Component::StartLastingRoutine(Routine routine) {
    return Routines::Start(*this, std::move(routine), Routines::Lifetime::UntilDestroyed);
}

void Component::StopRoutines() { Routines::Stop(*this, Routines::Lifetime::UntilDestroyed); }

std::string Component::Label() const { return (owningObject ? Owner().Path() + ":" : "") + GetType().ShortName(); }

}  // namespace Platform
