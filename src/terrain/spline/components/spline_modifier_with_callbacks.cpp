/*
 * Turns a spline's edit notices into rebuilds. RefreshCallback, called inside the edit, copies the
 * spline's changes and sets refreshOnNextUpdate; in edit mode OnUpdate later clears that flag and
 * calls Refresh, which brings the classifier up to date before it runs the derived class's
 * OnUpdateCallback. Several edits before one update thus share one rebuild, with `changes`
 * covering them together.
 */
#include "terrain/spline/components/spline_modifier_with_callbacks.h"

#include "terrain/spline/components/spline_2d_manager.h"

namespace Zephrin2d {
namespace {

/// Indices from before and after a point came or went cannot be mixed, so that asks for everything.
SplineChanges United(SplineChanges earlier, SplineChanges later) {
    if (earlier.IsEmpty() || later.IsEmpty() || earlier.ChangesPointCount() || later.ChangesPointCount()) return {};
    later.dirtyPoints.merge(earlier.dirtyPoints);
    return later;
}

}  // namespace

DESCRIBE(SplineModifierWithCallbacks, Component, FIELDS(spline, arch, refreshOnNextUpdate, instanceID),
         METHODS(Refresh), REQUIRES(BezierSpline), RUNS_IN_EDIT_MODE);

void SplineModifierWithCallbacks::WhenLoaded() {
    spline = Owner().Find<BezierSpline>();
    arch = Owner().Find<Terrain2DArchitecture>();
}

void SplineModifierWithCallbacks::WhenCreated() {
    if (Scene::IsEditMode()) Refresh(false);
}

void SplineModifierWithCallbacks::WhenEnabled() {
    if (!Scene::IsEditMode()) Spline2dManager::get().Register(*this);
}

void SplineModifierWithCallbacks::RefreshComponents() {
    if (auto* own = Owner().Find<BezierSpline>()) spline = own;
    arch = Owner().Find<Terrain2DArchitecture>();
    // Refresh comes through here each time, so the handler is added only when the spline is a new
    // one.
    if (spline && subscribedTo == spline) return;
    Unsubscribe();
    spline->onRefreshCallback.Add(this, &SplineModifierWithCallbacks::RefreshCallback);
    subscribedTo = spline;
}

void SplineModifierWithCallbacks::Unsubscribe() {
    if (subscribedTo) subscribedTo->onRefreshCallback.Remove(this, &SplineModifierWithCallbacks::RefreshCallback);
    subscribedTo = nullptr;
}

void SplineModifierWithCallbacks::RefreshCallback() {
    if (!IsActiveAndEnabled()) return;
    SplineChanges earlier = std::exchange(changes, spline->changes);
    ImmediateCallback();
    // Earlier changes count only while their rebuild is pending: edits to points 2 and then 5 give
    // {2, 5}. After a finished Refresh `earlier` is empty, and joining it would ask for
    // everything.
    if (std::exchange(refreshOnNextUpdate, true)) changes = United(std::move(earlier), std::move(changes));
}

void SplineModifierWithCallbacks::OnUpdate() {
    if (Scene::IsEditMode() && std::exchange(refreshOnNextUpdate, false)) Refresh(false);
}

void SplineModifierWithCallbacks::Refresh(bool refreshSpline) {
    RefreshComponents();
    if (!IsActiveAndEnabled()) return;
    if (refreshSpline) spline->Refresh();
    if (arch) arch->Refresh();
    OnUpdateCallback();
    changes = {};
}

}  // namespace Zephrin2d
