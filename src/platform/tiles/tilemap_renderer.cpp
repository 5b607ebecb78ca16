/*
 * Draws one quad for each cell whose character has a sprite in the legend. When the draw list has
 * a view, it is first turned into a range of cells, so the cost follows what is in sight and not
 * the size of the map.
 */
#include "platform/tiles/tilemap_renderer.h"

#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"

namespace Platform {
namespace {

Vector2 CornerOf(Vector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

/// Half a pixel in from each edge, or filtering would draw seams from the sprite's neighbours in its sheet.
Rect InnerUvRect(const Sprite& sprite) {
    const Rect uv = sprite.UvRect();
    // For a sprite 16 pixels wide that spans 0.25 of its sheet, this is 0.25 / 16 / 2, or 1/128.
    const Vector2 halfPixel = uv.Size() / sprite.rect.Size() / 2;
    return Rect::FromCorners(uv.Min() + halfPixel, uv.Max() - halfPixel);
}

}  // namespace

DESCRIBE(TilemapRenderer, Renderer, FIELDS(legend, color), REQUIRES(Tilemap));

void TilemapRenderer::Draw(DrawList& list) const {
    const Tilemap& tilemap = Owner().Require<Tilemap>();
    const CellBounds cells = list.View() ? CellsIn(*list.View()) : tilemap.GetCellBounds();
    for (int y = cells.min.y; y < cells.max.y; ++y) {
        for (int x = cells.min.x; x < cells.max.x; ++x) {
            const Sprite* sprite = SpriteFor(tilemap.TileAt({x, y}));
            if (!sprite) continue;
            const Rect area = Rect::FromCorners(CornerOf({x, y}), CornerOf({x + 1, y + 1}));
            list.AddQuads(PaintWith(sprite->texture), QuadCorners(area, InnerUvRect(*sprite), color),
                          GetTransform().LocalToWorld());
        }
    }
}

Bounds TilemapRenderer::LocalBounds() const {
    const CellBounds cells = Owner().Require<Tilemap>().GetCellBounds();
    return Bounds::FromCorners(CornerOf(cells.min), CornerOf(cells.max));
}

const Sprite* TilemapRenderer::SpriteFor(char tile) const {
    // The key is a string of one character. An empty cell is looked up as a blank, so it draws
    // nothing unless the legend has an entry for a blank.
    const auto found = legend.find({tile});
    return found == legend.end() ? nullptr : found->second.Get();
}

CellBounds TilemapRenderer::CellsIn(const Frustum& view) const {
    const Bounds world = WorldBounds();
    const Rect area = view.AreaBetween(world.Min().z, world.Max().z);
    // The seen area is brought into the tilemap's own space, where cells are unit squares, so a
    // moved or turned object needs no further care.
    const Bounds seen = Transformed(Bounds::FromCorners({area.Min(), world.Min().z}, {area.Max(), world.Max().z}),
                                    GetTransform().LocalToWorld().Inverse());
    const Bounds all = LocalBounds();
    // Both corners are held within the map. A view wholly to one side puts them on the same edge,
    // which gives an empty range.
    const Vector3 low = all.ClosestPoint(seen.Min());
    const Vector3 high = all.ClosestPoint(seen.Max());
    // Rounding outwards keeps cells that are partly seen: x from 2.3 to 5.1 gives cells 2 to 5,
    // with 6 as the excluded end.
    return {{Maths::FloorToInt(low.x), Maths::FloorToInt(low.y)}, {Maths::CeilToInt(high.x), Maths::CeilToInt(high.y)}};
}

}  // namespace Platform
