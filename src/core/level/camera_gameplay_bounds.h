#pragma once

#include "platform/prelude.h"
#include "platform/render/camera.h"

namespace Corvane {

/// Sits on a perspective camera and says which part of the level is in play; AI outside it may rest.
class CameraGameplayBounds final : public Component {
    DESCRIBED(CameraGameplayBounds);

public:
    static inline Ref<CameraGameplayBounds> get;

    float sizeMul = 2;  ///< Times the visible area, on each axis.
    Platform::Bounds GamePlayBounds;

    /// What the camera sees one unit in front of it.
    static Rect CalculateVisibleRectangle(const Platform::Camera& camera);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override { get = nullptr; }

    Ref<Platform::Camera> camera;
};

}  // namespace Corvane
