/*
 * Keeps the live touches in the first `count` entries of a list that never shrinks, so that spare
 * entries can be reused.
 */
#include "terrain/generation/water/water_touches.h"

namespace Zephrin2d {

WaterTouches::Touch* WaterTouches::Find(Ref<Platform::Collider> collider) {
    for (Touch& touch : All()) {
        if (touch.collider == collider) return &touch;
    }
    return nullptr;
}

// The reference holds only until the next addition, which may move the list.
WaterTouches::Touch& WaterTouches::FindOrAdd(Ref<Platform::Collider> collider) {
    constexpr std::size_t usualNodeCount = 64;
    if (Touch* touch = Find(collider)) return *touch;
    if (count == touches.size()) touches.emplace_back().nodes.reserve(usualNodeCount);
    Touch& added = touches[count++];
    added.collider = collider;
    added.nodes.clear();
    return added;
}

void WaterTouches::DropEmpty() {
    std::size_t kept = 0;
    for (Touch& touch : All()) {
        // Swapping sends dropped entries, with their node memory, behind `count` for reuse, and
        // the kept ones stay in order.
        if (touch.collider && !touch.nodes.empty()) std::swap(touches[kept++], touch);
    }
    count = kept;
}

}  // namespace Zephrin2d
