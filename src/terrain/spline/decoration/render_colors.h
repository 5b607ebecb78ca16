/*
 * Holds the settings that colour decorations, one set with a gradient and one with a single tint,
 * each beside a material and a switch that starts off. Both are plain values that are copied
 * whole.
 */
#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

enum class GradientType { GROUP_GRADIENT, GROUP_RANDOM, PER_ELEMENT_RANDOM, PER_ELEMENT_GRADIENT_BY_DEPTH };

struct RenderGradientColor {
    DESCRIBED(RenderGradientColor);

    bool useTint = false;
    Gradient gradient = CreateRainbowGradient();
    Ref<Material> material;
    GradientType tintGradientType = GradientType::PER_ELEMENT_RANDOM;

    static Gradient CreateRainbowGradient();
    static bool AreSameGradients(const Gradient& a, const Gradient& b) { return a == b; }
    void CopyFrom(const RenderGradientColor& other) { *this = other; }
    bool SameAs(const RenderGradientColor& other) const;
};

struct RenderTintColor {
    DESCRIBED(RenderTintColor);

    bool useTint = false;
    Color tint = Color::white;
    Ref<Material> material;

    // Assigning a default-made value brings back the initializers above, so a new field needs no
    // change here.
    void Reset() { *this = {}; }
    void CopyFrom(const RenderTintColor& other) { *this = other; }
    bool SameAs(const RenderTintColor& other) const;
};

}  // namespace Zephrin2d
