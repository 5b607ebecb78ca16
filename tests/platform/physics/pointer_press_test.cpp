/*
 * Loads a small scene with overlapping colliders at different depths, presses on chosen points
 * with mouse and touch, and counts which listener was told.
 */
#include "platform/physics/pointer_press.h"

#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace {

// Described under its name so that the scene text below can add it as a component.
class PressCounter final : public Component, public Platform::PointerPressListener {
    DESCRIBED(PressCounter);

public:
    int presses = 0;

private:
    void WhenPointerPressed() override { ++presses; }
};

DESCRIBE(PressCounter, Component);

using PointerPress = SceneTest;

TEST_F(PointerPress, ReachesTheFrontmostListenerUnderThePointer) {
    Load(R"(
        {"name": "Camera", "position": [1, 2, -10], "components": [{"type": "Platform.Camera"}]},
        {"name": "Zone", "position": [0, 0, -2], "components": [{"type": "BoxCollider", "size": [50, 50], "isTrigger": true}]},
        {"name": "Shelf", "position": [0, 0, 1], "components": [
            {"type": "Tilemap", "origin": [3, 1], "rows": ["##"]}, {"type": "TilemapCollider"}, {"type": "PressCounter"}]},
        {"name": "Item", "position": [3.5, 1.5], "components": [{"type": "CircleCollider"}, {"type": "PressCounter"}]})");
    auto& camera = Get<Platform::Camera>("Camera");
    // Reads the camera at each call, so the pixels follow the change of projection in the loop.
    const auto pixelOf = [&](Vector2 point) { return camera.WorldToScreenPoint(point).XY(); };

    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        Platform::InputFeed::MouseMove(pixelOf({3.9f, 1.5f}));
        Tap(Platform::MouseKey(0), 3);
        // The circle ends at x = 4 and the tiles span 3 to 5, so 3.9 reaches the item in front,
        // 4.1 the shelf behind it and 5.1 neither. The zone lies in front of both but has no
        // listener, so it must not swallow the press.
        TouchAt(pixelOf({4.1f, 1.5f}));
        TouchAt(pixelOf({5.1f, 1.5f}));
    }
    EXPECT_EQ(Get<PressCounter>("Item").presses, 2);
    EXPECT_EQ(Get<PressCounter>("Shelf").presses, 2);
}

}  // namespace
