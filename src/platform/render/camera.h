#pragma once

#include <functional>
#include <optional>

#include "platform/render/frustum.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Looks along its own +z, so it stands at a negative z. Screen points are pixels from the bottom left, viewport
/// points run 0..1 across the camera's own area, and the z of both is the distance in front of the camera.
class Camera final : public Component {
    DESCRIBED(Camera);

public:
    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};  ///< The part of the target it draws in.
    int order = 0;              ///< Cameras with a higher order draw later.
    LayerMask cullingMask = LayerMask::Everything();
    bool clears = true;  ///< Fills the viewport with `background` first.
    Color background{0.19f, 0.3f, 0.47f};
    Ref<Texture> targetTexture;  ///< Empty for the screen.

    /// When set, the whole target is filled with this first, which leaves bars around a smaller viewport.
    std::optional<Color> surround;
    /// When set, the camera draws to `source`, and what this makes of `destination` is shown. See Drawing::Copy.
    std::function<void(Texture& source, Texture& destination)> finishImage;

    /// The first enabled camera tagged "MainCamera", else the first that draws to the screen. Null when there is none.
    static Camera* Main();
    /// The enabled cameras, in the order they were enabled.
    static std::span<Camera* const> All();

    Vector2 TargetSize() const;
    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    /// Width over height of the viewport.
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

    Matrix ViewProjection() const { return Projection() * View(); }
    bool DrawsLayer(int layer) const { return cullingMask.Contains(layer); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Half the width and height seen at a distance.
    Vector2 HalfSizeAt(float distance) const;
    Matrix View() const;
    Matrix Projection() const;
};

}  // namespace Platform
