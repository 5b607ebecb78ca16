#pragma once

#include "terrain/spline/architecture/terrain_type.h"
#include "terrain/spline/curve/bezier_spline.h"

namespace Zephrin2d {

/// The terrain package's defaults, from the resource "Zephrin2DSettings".
class Zephrin2DSettings final : public Asset {
    DESCRIBED(Zephrin2DSettings);

public:
    /// The first four are those of ShapeTangentMode.
    enum class ShapeTangentModeUI { Linear, Continuous, Broken, Automatic, GuessFromShape };

    BezierSplineQuality bezierSpline_quality;
    ShapeTangentModeUI bezierSpline_shapeTangentMode = ShapeTangentModeUI::Linear;
    BezierSpline::SnapMode bezierSpline_snapMode = BezierSpline::SnapMode::No;
    ArchitectureMode arch_architectureMode = ArchitectureMode::PER_SEGMENT;
    float bezierSpline_smoothness = 1;
    Ref<Material> terrain2d_defaultMat;

    // Stored for level tools.
    bool bezierSpline_splineAlwaysVisible = true;
    float bezierSpline_sceneHandleSize = 0.18f;
    bool materials_createSplineWhenCreatingMaterial = true;

    /// Without the resource: the defaults, and one warning.
    static Zephrin2DSettings& GetOrCreateSettings();
};

}  // namespace Zephrin2d
