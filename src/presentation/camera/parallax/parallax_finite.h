#pragma once

#include "platform/render/sprite_renderer.h"
#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// A single object that moves by a share of the camera's distance from where it started. Not in perspective.
class ParallaxFiniteLayer {
    DESCRIBED(ParallaxFiniteLayer);

public:
    Ref<Transform> transform;
    Vector2 parallaxRate;
    Vector2 startingOffset;
    bool mustBeVisible = false;  ///< Moves only while a side of the view is over its sprite.
    // Kept for level tools; a layer moves without limit.
    bool clampDistance = false;
    Vector2 maxDistance{50, 0};
    bool open = false;  ///< Whether level tools show it unfolded.

    void Initialize();
    void Reset() const;
    void Execute(const Camera& camera, float targetX);

private:
    bool IsUnderAnEdge(const Camera& camera, float targetX) const;

    Vector2 startPosition;
    Ref<Platform::SpriteRenderer> renderer;  ///< Looked for once, when it is first needed.
    bool searched = false;
};

class ParallaxFinite {
    DESCRIBED(ParallaxFinite);

public:
    /// The module of the camera that was created last, for as long as that exists.
    static inline Ref<ParallaxFinite> get;

    bool enable = false;
    std::vector<ParallaxFiniteLayer> parallax;

    /// Does nothing in a scene without a camera.
    static void AddParallax(Transform* transform, Vector2 rate, Vector2 offset, bool mustBeVisible);

    void Initialize(const Component& owner);
    void Reset() const;
    void Execute(const Camera& camera, const Follow& follow);
};

/// Makes its object a finite layer of the camera.
class AddFiniteParallax final : public Component {
    DESCRIBED(AddFiniteParallax);

public:
    Vector2 parallaxRate{0.1f, 0};
    Vector2 startingOffset;
    bool mustBeVisible = true;

private:
    void WhenStarted() override;
};

}  // namespace Corvane::Vantrel2DCamera
