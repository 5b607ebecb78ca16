#pragma once

#include <array>

#include "platform/maths/color.h"
#include "platform/maths/rect.h"

namespace Platform {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color = Color::white;
    Vector2 uv2;
};

/// The corners of a rectangle, anticlockwise from the bottom left. Each has its own position as `uv2`.
constexpr std::array<Vertex, 4> QuadCorners(Rect area, Rect uv = {0, 0, 1, 1}, Color32 color = Color::white) {
    const auto corner = [color](Vector2 position, Vector2 at) { return Vertex{position, at, color, position}; };
    const Vector2 top = area.Max();
    const Vector2 uvTop = uv.Max();
    return {corner(area.Min(), uv.Min()), corner({top.x, area.y}, {uvTop.x, uv.y}), corner(top, uvTop),
            corner({area.x, top.y}, {uv.x, uvTop.y})};
}

}  // namespace Platform
