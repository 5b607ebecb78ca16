/*
 * Draws a sprite as quads in the object's local space, with the pivot at the origin. Area gives
 * the rectangle, Corners fills it with one quad or a sliced set, and Draw adds the flips to the
 * pose and may trim the quads to the texture's silhouette. LocalBounds has to apply the same
 * flips, since Area and Corners leave them out.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/reflect/describe.h"
#include "platform/render/sprite_geometry.h"

namespace Platform {
namespace {

SpriteFill FillFor(SpriteRenderer::DrawMode drawMode, SpriteRenderer::TileMode tileMode) {
    if (drawMode != SpriteRenderer::DrawMode::Tiled) return SpriteFill::Stretch;
    return tileMode == SpriteRenderer::TileMode::Adaptive ? SpriteFill::WholeTiles : SpriteFill::Tile;
}

std::span<const Vertex> Trimmed(std::span<const Vertex> corners, const Silhouette& silhouette) {
    // The buffer is shared by all renderers, so the returned span holds only until the next call.
    static std::vector<Vertex> trimmed;
    trimmed.clear();
    // Corners come in fours, one group per quad.
    for (std::size_t i = 0; i < corners.size(); i += 4)
        silhouette.AppendTrimmed(trimmed, corners.subspan(i).first<4>());
    return trimmed;
}

}  // namespace

DESCRIBE(SpriteRenderer, Renderer, FIELDS(sprite, color, flipX, flipY, drawMode, tileMode, adaptiveThreshold, size),
         PROPERTY(sprite, GetSprite, SetSprite), PROPERTY(flipX, FlipX, SetFlipX), PROPERTY(flipY, FlipY, SetFlipY),
         PROPERTY(size, Size, SetSize), PROPERTY(drawMode, GetDrawMode, SetDrawMode));

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || color.a <= 0) return;
    Matrix pose = GetTransform().LocalToWorld();
    // Multiplied on the right, the mirror acts before the object's own pose, and so about the
    // pivot.
    if (flipX || flipY) pose = pose * Matrix::FromPose({}, {}, {Mirror(), 1});
    const Texture* texture = sprite->texture;
    // A material or a property block may show something where the texture has nothing.
    const Silhouette* silhouette = texture && !material && properties.IsEmpty() ? texture->GetSilhouette() : nullptr;
    list.AddQuads(PaintWith(texture), silhouette ? Trimmed(Corners(), *silhouette) : Corners(), pose);
}

// Needs a sprite, which Draw has checked for.
std::span<const Vertex> SpriteRenderer::Corners() const {
    static std::vector<Vertex> corners;
    corners.clear();
    if (drawMode == DrawMode::Simple) {
        const auto quad = QuadCorners(Area(), sprite->UvRect(), color);
        corners.assign(quad.begin(), quad.end());
    } else {
        // At 100 pixels per unit a border pixel measures 0.01 units, whatever size is covered.
        AppendSlicedSprite(corners, *sprite, Area(), 1 / sprite->pixelsPerUnit, FillFor(drawMode, tileMode), color,
                           adaptiveThreshold);
    }
    return corners;
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect area = Area();
    // A flip moves the centre to the other side of the pivot but keeps the extent. The maximum
    // with the negated size makes a negative size positive.
    return Bounds::FromSize(area.Center() * Mirror(), Max(area.Size(), -area.Size()));
}

Rect SpriteRenderer::Area() const {
    // With a pivot of 0.25 and a width of 4, the area runs from -1 to 3; flipped, its bounds run
    // from -3 to 1.
    const Vector2 extent = Size();
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

}  // namespace Platform
