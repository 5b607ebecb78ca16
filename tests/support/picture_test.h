#pragma once

#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "support/scene_test.h"

/// For tests that read pixels: a small screen, and a camera that shows x and y from -5 to 5 on black.
class PictureTest : public SceneTest {
protected:
    static constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

    PictureTest() { Platform::Screen::SetMode({100, 100}, false); }

    /// Loads the objects after one named "Camera".
    void LoadInView(std::string_view objects) {
        Load(
            R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "background": "#000000"}]},)" +
            std::string(objects));
    }

    /// Draws the scene and reads one pixel.
    static Color PixelAt(int x, int y) { return Platform::Drawing::Screenshot().At(x, y).ToColor(); }
    static Color ColorAt(Vector2 worldPoint) {
        const Vector3 pixel = Platform::Camera::Main()->WorldToScreenPoint(worldPoint);
        return PixelAt(Maths::FloorToInt(pixel.x), Maths::FloorToInt(pixel.y));
    }
};

/// Matches a colour to within what blending in eight bits can lose.
MATCHER_P(LooksLike, expected, "") {
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}
