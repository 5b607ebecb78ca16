#include "platform/render/sprite_renderer.h"

#include "platform/reflect/describe.h"
#include "platform/render/sprite_geometry.h"

namespace Platform {
namespace {

SpriteFill FillFor(SpriteRenderer::DrawMode drawMode, SpriteRenderer::TileMode tileMode) {
    if (drawMode != SpriteRenderer::DrawMode::Tiled) return SpriteFill::Stretch;
    return tileMode == SpriteRenderer::TileMode::Adaptive ? SpriteFill::WholeTiles : SpriteFill::Tile;
}

}  // namespace

DESCRIBE(SpriteRenderer, Renderer, FIELDS(sprite, color, flipX, flipY, drawMode, tileMode, size),
         PROPERTY(sprite, GetSprite, SetSprite), PROPERTY(flipX, FlipX, SetFlipX), PROPERTY(flipY, FlipY, SetFlipY),
         PROPERTY(size, Size, SetSize), PROPERTY(drawMode, GetDrawMode, SetDrawMode));

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || color.a <= 0) return;
    Matrix pose = GetTransform().LocalToWorld();
    if (flipX || flipY) pose = pose * Matrix::FromPose({}, {}, {Mirror(), 1});
    const Paint paint = PaintWith(sprite->texture.Get());
    if (drawMode == DrawMode::Simple) return list.AddQuads(paint, QuadCorners(Area(), sprite->UvRect(), color), pose);

    static std::vector<Vertex> corners;
    corners.clear();
    AppendSlicedSprite(corners, *sprite, Area(), 1 / sprite->pixelsPerUnit, FillFor(drawMode, tileMode), color);
    list.AddQuads(paint, corners, pose);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect area = Area();
    return Bounds::FromSize(area.Center() * Mirror(), Max(area.Size(), -area.Size()));
}

Rect SpriteRenderer::Area() const {
    const Vector2 extent = Size();
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

}  // namespace Platform
