#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/geometry/extent.h"

class b2DynamicTree;

namespace Platform {

class Collider;

/// Narrows a query down to the colliders near it. An answer is valid until the next search.
class BroadPhase {
public:
    using Entry = int;
    static constexpr Entry noEntry = -1;

    BroadPhase();
    ~BroadPhase();

    Entry Add(Collider& collider, const Extent& extent);
    void Move(Entry entry, const Extent& extent);
    void Remove(Entry entry);

    std::span<Collider* const> Near(const Extent& area);
    std::span<Collider* const> NearLine(Vector2 from, Vector2 to);

private:
    std::unique_ptr<b2DynamicTree> tree;
    std::vector<Collider*> found;
};

}  // namespace Platform
