#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/geometry/extent.h"
#include "platform/scene/layers.h"

class b2DynamicTree;

namespace Platform {

class Collider;

/// Narrows a query down to the colliders near it. An answer is valid until the next search.
///
/// The solids and the triggers of each layer have a tree of their own. A search then skips what it cannot want, and a
/// crowd on the move does not wear down the tree of the ground that it walks on.
class BroadPhase {
public:
    struct Entry {
        int tree = -1;
        int proxy = 0;
        Vector2 corner;  ///< Where it was last placed.

        bool IsListed() const { return tree >= 0; }
    };

    /// The layers on which a search looks for each kind.
    struct Scope {
        LayerMask solids = LayerMask::Everything();
        LayerMask triggers = LayerMask::Everything();
    };

    BroadPhase();
    ~BroadPhase();

    /// Lists the collider, or moves its entry.
    void Place(Entry& entry, Collider& collider, int layer, bool isTrigger, const Extent& extent);
    void Remove(Entry& entry);

    std::span<Collider* const> Near(const Extent& area, Scope scope);
    std::span<Collider* const> NearLine(Vector2 from, Vector2 to, Scope scope);

private:
    template <class Search>
    std::span<Collider* const> Collect(Scope scope, Search search);

    std::array<std::unique_ptr<b2DynamicTree>, 2 * Layers::count> trees;
    std::uint64_t treesInUse = 0;  ///< A bit for each.
    std::vector<Collider*> found;
};

}  // namespace Platform
