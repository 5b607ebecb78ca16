#pragma once

#include "platform/render/renderer.h"

namespace Platform {

struct QueuedDraw;

/// Collects what one view shows and sorts it from the back to the front.
class DrawOrder {
public:
    /// Exactly one of the two is set.
    struct Item {
        const Renderer* renderer = nullptr;
        const QueuedDraw* queued = nullptr;
    };

    /// Starts again, for a view in which depth runs along `forward`.
    void Reset(Vector3 forward);
    void Add(const Renderer& renderer, Vector3 center);
    /// Among equals, queued draws come after the renderers, in the order they are added.
    void Add(const QueuedDraw& draw);

    template <class Visit>
    void ForEachInOrder(Visit visit) {
        Sort();
        for (const Entry& entry : entries) visit(entry.item);
    }

private:
    struct Key {
        int layer;
        int order;
        float nearness;
        std::uint64_t serial;

        auto operator<=>(const Key&) const = default;
    };

    /// Sorted by a run of `keys`: those of the groups around the item, outermost first, and then its own.
    struct Entry {
        Item item;
        std::size_t firstKey;
        std::size_t endKey;
    };

    void AddKey(Name layer, int order, Vector3 point, std::uint64_t serial);
    void AddGroupKeys(const Transform& object);
    void Sort();

    Vector3 forward;
    std::vector<Key> keys;
    std::vector<Entry> entries;
};

}  // namespace Platform
