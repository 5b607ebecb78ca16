#pragma once

#include "terrain/spline/components/spline_modifier_with_callbacks.h"

/// Updates the spline components of the running game.
class Spline2dManager final : public Component {
    DESCRIBED(Spline2dManager);

public:
    static inline Registry<Zephrin2d::SplineModifierWithCallbacks> SplinesList;

    /// Made on first use.
    static Spline2dManager& get();
    void Register(Zephrin2d::SplineModifierWithCallbacks& splineCallback) { SplinesList.Add(splineCallback); }

private:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    static inline Ref<Spline2dManager> instance;
};
