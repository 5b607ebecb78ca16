#pragma once

#include "platform/prelude.h"
#include "platform/ui/graphics/image.h"

/// Drives an image whose material has the shader "CutOff". That covers a pixel once "_CutOff" has passed the
/// brightness of the texture "_Transition" there. A missing image or material is passed over.
namespace Corvane::TaldorEngine::CutOff {

inline constexpr float uncovered = -0.1f;
inline constexpr float covered = 1.1f;

void Set(const Platform::Image* image, float cutOff);

/// One frame of covering or uncovering, on unscaled time. True in the last.
bool Cover(const Platform::Image* image, float seconds, float& counter);
bool Uncover(const Platform::Image* image, float seconds, float& counter);

void UseRandomPattern(const Platform::Image* image, std::span<const Ref<Platform::Texture>> patterns);

}  // namespace Corvane::TaldorEngine::CutOff
