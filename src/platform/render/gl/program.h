#pragma once

#include <vector>

#include "platform/render/shader.h"

namespace Platform::Gl {

/// Where the vertex code finds its inputs.
namespace Attribute {
inline constexpr unsigned position = 0, uv = 1, color = 2, uv2 = 3;
inline constexpr unsigned instancePose = 4;    ///< Four columns.
inline constexpr unsigned instanceValues = 8;  ///< One for each per-instance property.
}  // namespace Attribute

/// A compiled shader and the places of its uniforms.
struct Program {
    unsigned id = 0;
    int viewProjection = -1;
    int viewport = -1;
    int time = -1;
    int textureTransform = -1;
    std::vector<int> properties;  ///< In the shader's order.

    /// Compiled on first use. A `cutOut` program drops its mostly transparent pixels, as a mask must. Code that does
    /// not compile is logged once and draws magenta.
    static const Program& For(const Shader& shader, bool cutOut);
};

}  // namespace Platform::Gl
