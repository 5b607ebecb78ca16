/*
 * Gives a sprite's renderer the four values with which the shader swings it, at the start and
 * again after each change.
 */
#include "combat/foliage/foliage_sway.h"

#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

using Platform::ShaderProperty;

// The four entries of the vec4 follow the order of SwayDirection. Adding 0.5 rounds the float to
// its whole number, and the clamp keeps an unchecked value from ChangeDirection inside the vector.
// Sway grows with distance from the root and is 0 there.
const Platform::Shader sway({.name = "FoliageSway",
                             .properties = {ShaderProperty::Float("_Direction"), ShaderProperty::Float("_Amplitude"),
                                            ShaderProperty::Float("_Frequency"), ShaderProperty::Float("_Speed")},
                             .vertex = R"(
    int root = clamp(int(_Direction + 0.5), 0, 3);
    float fromRoot = max(vec4(uv2.y, -uv2.y, uv2.x, -uv2.x)[root], 0.);
    float wave = sin(time * _Speed + fromRoot * _Frequency);
    position.xy += (root < 2 ? vec2(1, 0) : vec2(0, 1)) * wave * _Amplitude * fromRoot * 0.25;)"});

}  // namespace

DESCRIBE(FoliageSway, Component,
         FIELDS(direction, isRandom, amplitudeMin, amplitudeMax, frequencyMin, frequencyMax, speedMin, speedMax),
         METHODS(ChangeAmplitude, ChangeFrequency, ChangeSpeed, ChangeDirection));

// Writes all four values at once, so with `isRandom` a change to one setting also draws the others
// anew. The Change methods then set only the lower bound.
void FoliageSway::Apply() const {
    auto& render = Owner().Require<Platform::SpriteRenderer>();
    const auto pick = [this](float min, float max) { return isRandom ? Random::Range(min, max) : min; };
    render.properties.SetFloat("_Direction"_name, static_cast<float>(direction));
    render.properties.SetFloat("_Amplitude"_name, pick(amplitudeMin, amplitudeMax));
    render.properties.SetFloat("_Frequency"_name, pick(frequencyMin, frequencyMax));
    render.properties.SetFloat("_Speed"_name, pick(speedMin, speedMax));
}

}  // namespace Corvane::TaldorEngine::Interactables
