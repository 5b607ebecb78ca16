#pragma once

#include "platform/render/sprite_renderer.h"
#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

/// A sprite that repeats sideways without end. It must be at least as wide as the view.
class ParallaxLayer {
    DESCRIBED(ParallaxLayer);

public:
    Ref<Transform> transform;
    Vector2 parallaxRate;  ///< 0 stays in the world, 1 moves with the camera. In perspective, depth does this instead.
    float autoScroll = 0;  ///< Units a second.
    bool open = false;     ///< Whether level tools show it unfolded.

    /// Lays a copy of the object on either side of it.
    void Create();
    void Execute(const Camera& camera, float deltaX);
    /// Gives the copies the layer's current sprite.
    void RefreshImages() const;

private:
    void MoveFlat(Vector2 camera, float deltaX);
    void MoveInPerspective(const Camera& camera, float deltaX);

    Ref<Platform::SpriteRenderer> renderer;
    Ref<Platform::SpriteRenderer> extendRight;
    Ref<Platform::SpriteRenderer> extendLeft;
    Vector2 startPosition;
    float length = 0;
    float scroll = 0;
    float previousCenter = 0;
};

/// The endless layers behind or in front of a level.
class Parallax {
    DESCRIBED(Parallax);

public:
    bool enable = false;
    std::vector<ParallaxLayer> parallax;

    void Initialize(const Camera& camera);
    void Add(const std::vector<ParallaxLayer>& layers, const Camera& camera);
    /// Brings the layers round a camera that has jumped.
    void Reset(const Camera& camera);
    void Execute(const Camera& camera);
    /// An index outside the list does nothing.
    void RefreshParallaxImage(int index) const;

private:
    float previousCameraX = 0;
};

/// Hands its layers to the main camera, so that a backdrop can be a template of its own.
class Backdrop final : public Component {
    DESCRIBED(Backdrop);

public:
    std::vector<ParallaxLayer> layers;

private:
    void WhenStarted() override;
};

}  // namespace Corvane::Vantrel2DCamera
