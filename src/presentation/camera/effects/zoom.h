#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

class PixelPerfect;
class Vantrel2DCamera;

/// How a perspective camera zooms.
enum class ZoomType { FOV, Distance };

/// Owns the scale of the view: 1 is the view that the camera was created with, and 2 shows twice its height.
class Zoom {
    DESCRIBED(Zoom);

public:
    ZoomType type = ZoomType::FOV;

    float playerDepth = 0;
    bool lockZoom = false;  ///< Refuses every request.

    void Initialize(const Vantrel2DCamera& main);
    /// Forgets the request and the lock; `resetZoom` also puts the view back at once.
    void Reset(bool resetZoom);

    /// A scale of 0 or less is refused. `timeScale` runs a tween on game time; `run` takes the first step now.
    void Set(float newScale, float newDuration, float newSpeed, bool tweens, bool usesTimeScale, bool run);
    void TweenTo(float newScale, float seconds) { Set(newScale, seconds, 1, true, true, false); }
    /// One step of smoothing, so it is asked for again every frame.
    void SmoothTo(float newScale, float rate) { Set(newScale, 1, rate, false, true, false); }
    void Execute();

    /// Puts the view at `newScale` now, or takes one step of the request toward it.
    void ZoomCamera(float newScale, bool setImmediately);
    /// Advances the request and gives the size, field of view or depth that it has reached.
    float ZoomLerp();
    /// The size, field of view or depth that shows `newScale` at once.
    float TargetCameraSize(float newScale) const;

    /// The scale last asked for.
    float Scale() const { return scale; }
    /// Half the view at scale 1.
    Vector2 OriginalSize() const { return camera->orthographic ? orthographicHalfSize : perspectiveHalfSize; }
    /// From the camera to the target's plane.
    float Distance() const { return std::abs(playerDepth - camera->GetTransform().Position().z); }

private:
    bool IsFov() const { return !camera->orthographic && type == ZoomType::FOV; }
    /// The value that the scale multiplies: a size, a field of view or a depth.
    float Origin() const;
    void Apply(float value) const;

    Ref<Camera> camera;
    Ref<PixelPerfect> pixelPerfect;

    // The camera as it was created.
    Vector2 orthographicHalfSize;
    Vector2 perspectiveHalfSize;
    float cameraFOV = 0;
    float cameraDepth = 0;
    float cameraDistance = 0;

    float scale = 1;
    float startScale = 1;
    float tempScale = 1;  ///< The scale shown now.
    float speed = 1;
    float duration = 1;
    float counter = 0;
    bool active = false;
    bool isTween = false;
    bool timeScale = true;
};

}  // namespace Corvane::Vantrel2DCamera
