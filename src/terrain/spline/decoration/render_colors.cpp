/*
 * Builds a rainbow gradient and compares gradient and single-tint settings field by field.
 */
#include "terrain/spline/decoration/render_colors.h"

#include "platform/render/material.h"

namespace Zephrin2d {

DESCRIBE(RenderGradientColor, Record, FIELDS(useTint, gradient, material, tintGradientType));
DESCRIBE(RenderTintColor, Record, FIELDS(useTint, tint, material));

// The keys lie a sixth apart and run from green through blue, red and yellow back to green, so the
// ends match when the gradient repeats. Both alpha keys are 1, which keeps it opaque.
Gradient RenderGradientColor::CreateRainbowGradient() {
    return {.colorKeys = {{0, {0, 1, 0}},
                          {1.f / 6, {0, 1, 1}},
                          {1.f / 3, {0, 0, 1}},
                          {1.f / 2, {1, 0, 1}},
                          {2.f / 3, {1, 0, 0}},
                          {5.f / 6, {1, 0.92156863f, 0.015686275f}},
                          {1, {0, 1, 0}}},
            .alphaKeys = {{0, 1}, {1, 1}}};
}

bool RenderGradientColor::SameAs(const RenderGradientColor& other) const {
    // Gradients count even when useTint is off on both sides, so two unused ones can still differ.
    return useTint == other.useTint && AreSameGradients(gradient, other.gradient) && material == other.material &&
           tintGradientType == other.tintGradientType;
}

bool RenderTintColor::SameAs(const RenderTintColor& other) const {
    return useTint == other.useTint && tint == other.tint && material == other.material;
}

}  // namespace Zephrin2d
