#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d::Utils {

/// Opaque, whatever the colour's alpha.
inline Gradient CreateGradientFromColor(Color color) {
    return Gradient::Between(color.WithAlpha(1), color.WithAlpha(1));
}

/// Sets both of the colours that a shader may read.
void Tint(Material& material, Color color);

/// A new, repeating texture of those pixels.
Ref<Texture> CropTexture2D(const Texture& texture, Rect rect);

}  // namespace Zephrin2d::Utils
