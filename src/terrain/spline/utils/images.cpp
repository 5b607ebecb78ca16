/*
 * Copies a rectangle of pixels into a texture of its own, and sets a material's colour under both
 * property names used here.
 */
#include "terrain/spline/utils/images.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Zephrin2d::Utils {

Ref<Texture> CropTexture2D(const Texture& texture, Rect rect) {
    const Ref<Texture> crop = Texture::Create(Maths::ToInt(rect.width), Maths::ToInt(rect.height));
    crop->filter = texture.filter;
    crop->wrap = Texture::Wrap::Repeat;
    crop->mipmaps = false;

    const int left = Maths::ToInt(rect.x), bottom = Maths::ToInt(rect.y);
    // The buffer is filled row by row with x running fastest, so the two loops must keep this
    // nesting.
    auto pixel = crop->EditPixels().begin();
    for (int y = 0; y < crop->Height(); ++y) {
        for (int x = 0; x < crop->Width(); ++x) *pixel++ = texture.PixelAt(left + x, bottom + y);
    }
    return crop;
}

void Tint(Material& material, Color color) {
    for (const Name property : {"_Color"_name, "_TintColor"_name}) material.SetColor(property, color);
}

}  // namespace Zephrin2d::Utils
