#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// A sprite or a template that decorators place along splines.
struct Decoration {
    DESCRIBED(Decoration);

    static constexpr float DEFAULT_MIN_SCALE = 0.7f, DEFAULT_MAX_SCALE = 1.3f;
    static constexpr float DEFAULT_MAX_ROTATION = 0, DEFAULT_OFFSET_Y = 0;

    std::string name = "empty";
    bool allDefault = true;  ///< Ignores its own tint, rotation, scale and offset.
    Ref<Sprite> spr;
    Ref<SceneObject> objToInstantiate;
    Color tint = Color::white;
    bool useTint = false;
    bool defaultRotation = true;  ///< Follows the spline fully, not just up to `maxRotation` degrees.
    float maxRotation = DEFAULT_MAX_ROTATION;
    bool defaultScale = true;  ///< 1, not one between `minScale` and `maxScale`.
    float minScale = DEFAULT_MIN_SCALE;
    float maxScale = DEFAULT_MAX_SCALE;
    Vector3 vecMinScale = Vector3::one;
    Vector3 vecMaxScale = Vector3::one;
    float relativeOffsetY = DEFAULT_OFFSET_Y;  ///< Away from the spline, in its own heights.
    bool randomFlipX = true;

    /// Leaves the two vector scales.
    void CopyFrom(const Decoration& other);
    /// Leaves the name, the sprite and the template.
    void ResetValues();

    bool IsValid() const { return spr || objToInstantiate; }
    /// Of the template where it stands in its own file, or else of the sprite.
    Bounds GetBounds() const;
};

}  // namespace Zephrin2d
