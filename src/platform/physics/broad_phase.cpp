/*
 * Finds the colliders whose boxes may touch an area or a line. Boxes lie in Box2D trees, one per
 * layer for solids and another per layer for triggers, so a search visits just the trees its scope
 * asks for. The boxes in a tree are enlarged, so results are candidates for an exact test. They
 * share one buffer, which the next search overwrites.
 */
#include "platform/physics/broad_phase.h"

#include <box2d/b2_dynamic_tree.h>

#include <bit>

namespace Platform {
namespace {

b2AABB ToBox(const Extent& extent) { return {{extent.min.x, extent.min.y}, {extent.max.x, extent.max.y}}; }

struct Collector {
    const b2DynamicTree& tree;
    std::vector<Collider*>& found;

    bool QueryCallback(int entry) {
        found.push_back(static_cast<Collider*>(tree.GetUserData(entry)));
        return true;
    }
    float RayCastCallback(const b2RayCastInput& ray, int entry) {
        QueryCallback(entry);
        // Returning the full fraction keeps the ray at its length, so it gathers every hit; 0
        // would end the search.
        return ray.maxFraction;
    }
};

}  // namespace

BroadPhase::BroadPhase() = default;
// Defined here, where `b2DynamicTree` is complete and can be deleted.
BroadPhase::~BroadPhase() = default;

void BroadPhase::Place(Entry& entry, Collider& collider, int layer, bool isTrigger, const Extent& extent) {
    const int tree = isTrigger ? Layers::count + layer : layer;
    if (entry.tree == tree) {
        // Told the stride, the tree leaves room ahead for the next few. A leap says nothing of those.
        constexpr float longestStride = 0.5f;
        // A leap of 10 counts as 0.5 in the same direction.
        const Vector2 stride = ClampLength(extent.min - std::exchange(entry.corner, extent.min), longestStride);
        trees[tree]->MoveProxy(entry.proxy, ToBox(extent), {stride.x, stride.y});
        return;
    }
    // Reached by a new entry, or by one whose layer or trigger state has changed and needs another
    // tree.
    Remove(entry);
    if (!trees[tree]) trees[tree] = std::make_unique<b2DynamicTree>();
    // The bit stays set when the tree empties, and a set bit means the tree exists.
    treesInUse |= std::uint64_t{1} << tree;
    entry = {tree, trees[tree]->CreateProxy(ToBox(extent), &collider), extent.min};
}

void BroadPhase::Remove(Entry& entry) {
    if (entry.IsListed()) trees[entry.tree]->DestroyProxy(entry.proxy);
    entry = {};
}

template <class Search>
std::span<Collider* const> BroadPhase::Collect(Scope scope, Search search) {
    found.clear();
    // Mirrors the numbering in `Place`. The cast widens the trigger bits before the shift can lose
    // them.
    const std::uint64_t wanted = std::uint64_t{scope.triggers.bits} << Layers::count | scope.solids.bits;
    // Clears the lowest set bit each time: binary 10100 visits tree 2, then tree 4.
    for (std::uint64_t left = wanted & treesInUse; left != 0; left &= left - 1) {
        search(Collector{*trees[std::countr_zero(left)], found});
    }
    return found;
}

std::span<Collider* const> BroadPhase::Near(const Extent& area, Scope scope) {
    return Collect(scope, [&](Collector collector) { collector.tree.Query(&collector, ToBox(area)); });
}

std::span<Collider* const> BroadPhase::NearLine(Vector2 from, Vector2 to, Scope scope) {
    // A short or nearly upright or level line fills most of its own box, and boxes are the cheaper test.
    constexpr float widestBox = 2;
    // From (0, 0) to (10, 1) the breadth is 1, so the box is searched; to (10, 10) the ray is
    // cast. A line of no length also takes the box, as a ray needs a direction.
    const float breadth = std::min(std::abs(to.x - from.x), std::abs(to.y - from.y));
    if (breadth < widestBox) return Near(Extent::Between(from, to), scope);
    const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
    return Collect(scope, [&](Collector collector) { collector.tree.RayCast(&collector, ray); });
}

}  // namespace Platform
