#pragma once

#include "platform/render/draw_list.h"

/// Carries out drawing with OpenGL ES 3.0.
namespace Platform::Gl {

/// An area to draw in.
struct Surface {
    Texture* target = nullptr;  ///< Null for the window.
    Rect viewport;              ///< Pixels.
};

void Clear(const Surface& surface, Color color);
/// The mask that stencil materials use starts empty.
void Draw(const Surface& surface, const DrawList& list, const Matrix& viewProjection, float time);

}  // namespace Platform::Gl
