#pragma once

#include "terrain/spline/architecture/terrain_2d_architecture.h"

namespace Zephrin2d {

/// The base of everything that is built from the spline on its object.
///
/// It builds in edit mode: when created, and on the update after an edit. In the running game it keeps what was baked,
/// unless something calls Refresh.
class SplineModifierWithCallbacks : public Component {
    DESCRIBED(SplineModifierWithCallbacks);

public:
    Ref<BezierSpline> spline;
    Ref<Terrain2DArchitecture> arch;  ///< May be empty.
    bool refreshOnNextUpdate = false;
    int instanceID = 0;  ///< Nothing writes or reads it: a creation in edit mode always builds.
    /// What the next rebuild has to cover. Empty means everything.
    SplineChanges changes;

    /// Binds the spline and the classifier, and subscribes to the spline.
    void RefreshComponents();
    void Refresh(bool refreshSpline);
    /// Carries out a pending rebuild, in edit mode.
    void OnUpdate();

protected:
    /// Runs inside the edit, with that edit's `changes`.
    virtual void ImmediateCallback() {}
    /// The rebuild.
    virtual void OnUpdateCallback() {}

    // An override of one of these calls it too.
    void WhenLoaded() override;
    void WhenEditorReset() override { RefreshComponents(); }
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override { Unsubscribe(); }

private:
    void EachEditorUpdate() override { OnUpdate(); }
    void RefreshCallback();
    void Unsubscribe();

    Ref<BezierSpline> subscribedTo;
};

}  // namespace Zephrin2d
