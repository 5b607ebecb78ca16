#pragma once

#include "platform/maths/rect.h"
#include "platform/render/texture.h"

namespace Platform {

/// A rectangle of a texture, with the size and the origin it has in the world. The asset "art/hills" is a
/// whole image, and "art/hero:run_0" one of the `sprites` that its texture lists.
class Sprite final : public Asset {
    DESCRIBED(Sprite);

public:
    Ref<Texture> texture;
    Rect rect;                  ///< Pixels from the texture's bottom left.
    Vector2 pivot{0.5f, 0.5f};  ///< The origin, in 0..1 across `rect`.
    Vector4 border;             ///< Pixels at the left, bottom, right and top that slicing does not stretch.
    float pixelsPerUnit = 100;

    static Ref<Sprite> Create(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// World units.
    Vector2 Size() const { return rect.Size() / pixelsPerUnit; }
    /// World units around the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-pivot * Size(), (Vector2::one - pivot) * Size()); }
    Bounds LocalBounds() const { return Bounds::FromSize(LocalRect().Center(), Size()); }
    /// `rect` in texture coordinates.
    Rect UvRect() const;
};

}  // namespace Platform
