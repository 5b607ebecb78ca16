#pragma once

#include "platform/render/draw_list.h"

namespace Platform {

/// Draws glyphs of the default font. A vertex's `uv` is its pixel in the font's atlas, and its `uv2` comes from
/// GlyphEdge.
Paint TextPaint();

/// Moves a glyph's edge outwards and blurs it, both in ems.
Vector2 GlyphEdge(float growth, float blur);

}  // namespace Platform
