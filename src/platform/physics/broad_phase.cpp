#include "platform/physics/broad_phase.h"

#include <box2d/b2_dynamic_tree.h>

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
        return ray.maxFraction;
    }
};

}  // namespace

BroadPhase::BroadPhase() : tree(std::make_unique<b2DynamicTree>()) {}
BroadPhase::~BroadPhase() = default;

BroadPhase::Entry BroadPhase::Add(Collider& collider, const Extent& extent) {
    return tree->CreateProxy(ToBox(extent), &collider);
}

void BroadPhase::Move(Entry entry, const Extent& extent) { tree->MoveProxy(entry, ToBox(extent), b2Vec2(0, 0)); }

void BroadPhase::Remove(Entry entry) { tree->DestroyProxy(entry); }

std::span<Collider* const> BroadPhase::Near(const Extent& area) {
    found.clear();
    Collector collector{*tree, found};
    tree->Query(&collector, ToBox(area));
    return found;
}

std::span<Collider* const> BroadPhase::NearLine(Vector2 from, Vector2 to) {
    // A short or nearly upright or level line fills most of its own box, and boxes are the cheaper test.
    constexpr float widestBox = 2;
    if (std::min(std::abs(to.x - from.x), std::abs(to.y - from.y)) < widestBox) return Near(Extent::Between(from, to));
    found.clear();
    Collector collector{*tree, found};
    tree->RayCast(&collector, {{from.x, from.y}, {to.x, to.y}, 1});
    return found;
}

}  // namespace Platform
