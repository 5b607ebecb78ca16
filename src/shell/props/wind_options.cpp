/*
 * Bends a sprite in its vertex shader, holding one side still while the opposite side moves most.
 * WindOptions only writes properties to the sprite's renderer, at start and on validation; the
 * shader does the moving from time. WindMapping packs the chosen side and the sprite's local
 * bounds into the vector that gives the shader its axis and strength.
 */
#include "shell/props/wind_options.h"

#include "platform/render/sprite_renderer.h"
#include "shell/ads/ombrix_android.h"

namespace TovaleeAdventure {

namespace {

using Platform::ShaderProperty;

const Platform::Shader wind({.name = "Sprites/Wind",
                             .properties = {ShaderProperty::Float("_Wind", 1), ShaderProperty::Float("_WindSpeed", 1),
                                            ShaderProperty::Float("_WindSway"), ShaderProperty::Float("_WindNoise"),
                                            ShaderProperty::Vector("_WindMapping", {0, 1, -0.01f, 0.01f})},
                             .vertex = R"(
    vec2 span = _WindMapping.wy - _WindMapping.zx;
    vec2 freedom = clamp((uv2 - _WindMapping.zx) / span, 0., 1.);
    float phase = time * _WindSpeed + (position.x - uv2.x) * .7;
    float push = _Wind * _WindSway * (sin(phase) + _WindNoise * sin(phase * 3.7));
    position.xy += push * (abs(span.y) > abs(span.x) ? vec2(freedom.y, 0.) : vec2(0., freedom.x));)"});

/// The fixed end and the free end along y, and then along x. The axis that plays no part has next to no length.
Vector4 WindMapping(SwayOrigin origin, Vector2 min, Vector2 max) {
    // The shader sways along x when the y span is the longer, so the idle span must be the
    // shorter, here 0.02, but not zero, as the shader divides by it. For Bottom with y from -1 to
    // 1, a vertex at y 0 gets half the push.
    constexpr float sliver = 0.01f;
    switch (origin) {
        case SwayOrigin::Top: return {max.y, min.y, -sliver, sliver};
        case SwayOrigin::Bottom: return {min.y, max.y, -sliver, sliver};
        case SwayOrigin::Left: return {-sliver, sliver, min.x, max.x};
        case SwayOrigin::Right: return {-sliver, sliver, max.x, min.x};
    }
    throw std::out_of_range("swayOrigin");
}

}  // namespace

DESCRIBE(WindOptions, Component, FIELDS(speed, noise, sway, swayOrigin));

void WindOptions::WhenStarted() {
    auto* renderer = Owner().Find<Platform::SpriteRenderer>();
    // _Wind multiplies the whole push, so 0 stops it whatever the other properties hold.
    if (renderer && OmbrixAndroid::IsPlayingOnTV()) return renderer->properties.SetFloat("_Wind"_name, 0);
    UpdateShader();
}

void WindOptions::UpdateShader() {
    auto* renderer = Owner().Find<Platform::SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return Log::Warning("Sprite Missing Fix me: {}", Owner().Path());

    const Bounds bounds = renderer->GetSprite()->LocalBounds();
    renderer->properties.SetFloat("_WindSpeed"_name, speed);
    renderer->properties.SetFloat("_WindSway"_name, sway);
    renderer->properties.SetFloat("_WindNoise"_name, noise);
    renderer->properties.SetVector("_WindMapping"_name, WindMapping(swayOrigin, bounds.Min().XY(), bounds.Max().XY()));
}

}  // namespace TovaleeAdventure
