#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/tiles/tilemap.h"

namespace Platform {

/// Draws the tiles of its object's Tilemap that are in view, each stretched over its cell.
class TilemapRenderer final : public Renderer {
    DESCRIBED(TilemapRenderer);

public:
    std::map<std::string, Ref<Sprite>> legend;  ///< The sprite that each character stands for, if it has one.
    Color color = Color::white;

    void NoteNewTiles() { InvalidateBounds(); }
    void Draw(DrawList& list) const override;

private:
    Bounds LocalBounds() const override;
    const Sprite* SpriteFor(char tile) const;
    CellBounds CellsIn(const Frustum& view) const;
};

}  // namespace Platform
