#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

/// Shows a fixed number of art pixels, each a whole number of screen pixels, in the middle of the screen.
class PixelView : public Component {
    DESCRIBED(PixelView);

public:
    int PPU = 8;  ///< Art pixels in a world unit.
    Vector2Int resolution{320, 180};

    /// Fits the view to the screen and snaps the object to the grid. Settings of 0 or less leave both alone.
    void Execute();
    /// The nearest whole screen pixel, in world units.
    float SnapToPixelGrid(float value) const;
    /// Half the height of the view.
    virtual float Height() const;

protected:
    bool HasValidSettings() const { return PPU > 0 && resolution.x > 0 && resolution.y > 0; }
    virtual std::optional<Color> BarColor() const { return {}; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    bool SetPixelCameraView();

    Ref<Camera> cameraRef;  ///< The one on this object, if not given.
    float originSize = 11;  ///< The camera's size while this is disabled.
    int scale = 1;
};

/// The pixel view of the game's camera, which runs it last in its frame.
class PixelPerfect final : public PixelView {
    DESCRIBED(PixelPerfect);

public:
    Color color = Color::black;  ///< Of the bars round the view.
    float zoomScale = 1;

    float Height() const override { return SnapToPixelGrid(zoomScale * PixelView::Height()); }

private:
    std::optional<Color> BarColor() const override { return color; }
};

/// The pixel view of an interface camera.
class PixelPerfectUI final : public PixelView {
    DESCRIBED(PixelPerfectUI);

private:
    void EachFrame() override { Execute(); }
};

}  // namespace Corvane::Vantrel2DCamera
