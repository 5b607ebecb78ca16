#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Platform {

class SpriteRenderer final : public Renderer {
    DESCRIBED(SpriteRenderer);

public:
    /// Sliced and Tiled cover `size`, keeping the sprite's border as it is.
    enum class DrawMode { Simple, Sliced, Tiled };
    /// Continuous cuts the last tile off; Adaptive stretches the tiles so that all are whole.
    enum class TileMode { Continuous, Adaptive };

    Color color = Color::white;
    TileMode tileMode = TileMode::Continuous;
    float adaptiveThreshold = 0.5f;  ///< The part of a tile left over beyond which Adaptive squeezes in one more.

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { Change(sprite, value); }
    /// Flips mirror the image about its pivot and leave the transform alone.
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { Change(flipX, value); }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { Change(flipY, value); }
    DrawMode GetDrawMode() const { return drawMode; }
    void SetDrawMode(DrawMode value) { Change(drawMode, value); }
    /// Local units. The sprite's own size in the Simple mode.
    Vector2 Size() const { return drawMode == DrawMode::Simple && sprite ? sprite->Size() : size; }
    void SetSize(Vector2 value) { Change(size, value); }

    void Draw(DrawList& list) const override;

private:
    Bounds LocalBounds() const override;
    /// Before flipping.
    Rect Area() const;
    /// Before flipping. The result lasts until the next call.
    std::span<const Vertex> Corners() const;
    Vector2 Mirror() const { return {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f}; }

    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size = Vector2::one;
};

}  // namespace Platform
