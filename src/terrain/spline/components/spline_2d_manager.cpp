/*
 * Keeps one shared manager that passes every frame on to the registered spline components.
 */
#include "terrain/spline/components/spline_2d_manager.h"

DESCRIBE(Spline2dManager, Component);

Spline2dManager& Spline2dManager::get() {
    if (!instance) {
        SplinesList.Clear();
        instance = Scene::Create("Spline2dManager").Add<Spline2dManager>();
    }
    return *instance;
}

void Spline2dManager::WhenStarted() {
    if (instance && instance != this) Scene::Destroy(Owner());
}

void Spline2dManager::EachFrame() { SplinesList.ForEachReverse(&Zephrin2d::SplineModifierWithCallbacks::OnUpdate); }

void Spline2dManager::WhenDestroyed() {
    // A duplicate destroyed by WhenStarted must leave the live manager's list and instance alone.
    if (instance != this) return;
    SplinesList.Clear();
    instance = nullptr;
}
