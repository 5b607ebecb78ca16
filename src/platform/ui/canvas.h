#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Draws the graphics at and below its object, parents before their children.
///
/// A canvas inside another is drawn as part of the outer one; it only serves to hide its part when disabled.
class Canvas final : public Renderer {
    DESCRIBED(Canvas);

public:
    enum class Mode {
        Overlay,  ///< Covers the screen, over all cameras. World positions below it are pixels.
        World,    ///< Stands in the level and is sorted like a sprite.
    };

    /// An overlay is scaled so that at least this much of it is on the screen. Zero keeps a unit one pixel.
    Vector2 referenceResolution{1920, 1080};

    Mode GetMode() const { return mode; }
    void SetMode(Mode value);

    /// The outermost canvas at or above the object, or null.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Owner()) == this; }
    /// True when the object has a canvas of its own that is disabled.
    static bool Hides(const SceneObject& object);

    /// Between pixels and the world positions of what is on the canvas. A world canvas is seen by the main camera.
    Vector3 ScreenToWorld(Vector2 pixel) const;
    Vector2 WorldToScreen(Vector3 point) const;

    /// Fits an overlay to the screen and works out stale layouts. The frame does this for all before it draws.
    void Update();
    static void UpdateAll();
    /// The enabled canvases, in the order they were enabled.
    static const Registry<Canvas>& All();

    Bounds WorldBounds() const override { return contents; }
    void Draw(DrawList& list) const override;
    bool IsOverlay() const override { return mode == Mode::Overlay; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void FitToScreen();
    Bounds MeasureContents() const;

    Mode mode = Mode::Overlay;

    Bounds contents;  ///< Of a world canvas, in the world.
};

/// Lets the pointer hit what is on its canvas. Every canvas gets one; disabling it lets the pointer through.
class PointerRaycaster final : public Component {
    DESCRIBED(PointerRaycaster);
};

}  // namespace Platform
