#pragma once

#include "terrain/spline/components/spline_modifier_with_callbacks.h"

namespace Zephrin2d {

/// Draws the spline as a line, on the child "Line Renderer".
class SplineLineRenderer final : public SplineModifierWithCallbacks {
    DESCRIBED(SplineLineRenderer);

public:
    bool update = true;  ///< Follows the spline.
    Ref<LineRenderer> lineRenderer;
    bool createdBySceneDecorator = false;

    using SplineModifierWithCallbacks::Refresh;
    void Refresh();
    void CreateLineRenderer();
    void UpdatePoints();
    /// The child stays.
    void DeleteLine();

private:
    void WhenValidated() override;
    void ImmediateCallback() override { Refresh(); }
};

}  // namespace Zephrin2d
