#include "platform/ui/graphics/text_paint.h"

#include "platform/text/font.h"

namespace Platform {
namespace {

// The edge is smoothed over one pixel of the screen; the field runs from 0 to 1 over 24 pixels of the atlas.
static_assert(2 * Font::fieldReach * Font::pixelsPerEm == 24);
const Shader textShader({.name = "UI/Text", .fragment = R"(
    float depth = texture(_MainTex, uv / vec2(textureSize(_MainTex, 0))).a - 0.5 + uv2.x;
    float pixel = (length(dFdx(uv)) + length(dFdy(uv))) / 2.0 / 24.0;
    float ramp = clamp(pixel + uv2.y, 0.001, 1.0 - 2.0 * uv2.x);
    return color * clamp(depth / ramp + 0.5, 0.0, 1.0);
)"});

const Texture* AtlasTexture() {
    static const Ref<Texture> texture = Texture::Create(1, 1);
    static int shownVersion = 0;

    const GlyphAtlas& atlas = Font::Default().Atlas();
    if (std::exchange(shownVersion, atlas.Version()) != atlas.Version()) {
        texture->mipmaps = false;
        texture->Resize(GlyphAtlas::width, atlas.Height());
        std::ranges::transform(atlas.Pixels(), texture->EditPixels().begin(),
                               [](std::uint8_t field) { return Color32(255, 255, 255, field); });
    }
    return texture;
}

}  // namespace

Paint TextPaint() {
    static const Ref<Material> material = NewAsset<Material>();
    material->shader = textShader.GetName();
    return {AtlasTexture(), material};
}

Vector2 GlyphEdge(float growth, float blur) {
    // Leaves some of the field for smoothing the edge.
    constexpr float mostGrowth = 0.8f * Font::fieldReach;
    return Vector2(std::min(growth, mostGrowth), blur) / (2 * Font::fieldReach);
}

}  // namespace Platform
