#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// Makes the tiles of its object's Tilemap solid, as one shape with no seams between neighbours.
class TilemapCollider final : public Collider {
    DESCRIBED(TilemapCollider);

public:
    void NoteNewTiles();

private:
    void BuildShape(Shape& result, const Placement& placement) const override;

    /// In the tilemap's own space; traced when it is first needed.
    mutable std::optional<std::vector<Segment>> border;
};

}  // namespace Platform
