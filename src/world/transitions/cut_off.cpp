/*
 * Animates a cover by moving the shader's "_CutOff" between two bounds. Cover and Uncover are one
 * sweep with its ends swapped; each call advances it by a frame, on a counter that the caller
 * keeps between calls.
 */
#include "world/transitions/cut_off.h"

#include "core/maths/compute.h"
#include "platform/render/material.h"

namespace Corvane::TaldorEngine::CutOff {
namespace {

using Platform::Image, Platform::ShaderProperty;

// Without a texture, the pattern is a wave of growing diamonds that crosses the screen from the left.
const Platform::Shader shader({.name = "CutOff",
                               .properties = {ShaderProperty::Float("_CutOff", uncovered),
                                              ShaderProperty::Texture("_Transition")},
                               .fragment = R"(
    vec2 cell = abs(fract(ViewPoint() * viewSize / viewSize.y * 9.) - .5);
    float diamonds = mix(cell.x + cell.y, ViewPoint().x, .6);
    float edge = textureSize(_Transition, 0).x > 1 ? texture(_Transition, ViewPoint()).r : diamonds;
    return color * smoothstep(edge - .005, edge + .005, _CutOff);
)"});

bool Sweep(const Image* image, float from, float to, float seconds, float& counter) {
    bool complete = false;
    // The last frame's value is still set on the material before the caller learns that the sweep
    // is complete.
    Set(image, Compute::LerpUnscaled(from, to, seconds, counter, complete));
    return complete;
}

}  // namespace

void Set(const Image* image, float cutOff) {
    if (image && image->material) image->material->SetFloat("_CutOff"_name, cutOff);
}

bool Cover(const Image* image, float seconds, float& counter) {
    return Sweep(image, uncovered, covered, seconds, counter);
}

bool Uncover(const Image* image, float seconds, float& counter) {
    return Sweep(image, covered, uncovered, seconds, counter);
}

void UseRandomPattern(const Image* image, std::span<const Ref<Platform::Texture>> patterns) {
    if (!image || !image->material || patterns.empty()) return;
    const Ref<Platform::Texture> pattern = patterns[Random::Range(0, static_cast<int>(patterns.size()))];
    // Drawing an empty entry keeps the pattern that was set before.
    if (pattern) image->material->SetTexture("_Transition"_name, pattern);
}

}  // namespace Corvane::TaldorEngine::CutOff
