/*
 * Sorts the renderers and queued draws of one view by layer, then order, then distance from far to
 * near, with a serial to settle ties. Reset comes first, then the Add calls, and ForEachInOrder
 * sorts and visits. Items are held by pointer, so they must outlive the visit.
 */
#include "platform/render/draw_order.h"

#include "platform/render/draw_queue.h"
#include "platform/render/renderer_index.h"
#include "platform/render/sorting_group.h"

namespace Platform {

void DrawOrder::Reset(Vector3 viewForward) {
    forward = viewForward;
    keys.clear();
    entries.clear();
}

void DrawOrder::Add(const Renderer& renderer, Vector3 center) {
    const std::size_t firstKey = keys.size();
    if (SortingGroup::AnyEnabled()) AddGroupKeys(renderer.GetTransform());
    AddKey(renderer.sortingLayer, renderer.sortingOrder, center, RendererIndex::SerialOf(renderer));
    entries.push_back({{.renderer = &renderer}, firstKey, keys.size()});
}

void DrawOrder::Add(const QueuedDraw& draw) {
    // The top bit puts queued draws behind renderers whose other values are equal, as long as
    // renderer serials stay below it.
    constexpr std::uint64_t afterRenderers = std::uint64_t{1} << 63;
    AddKey(draw.place.sortingLayer, draw.place.sortingOrder, draw.bounds.center, afterRenderers + entries.size());
    entries.push_back({{.queued = &draw}, keys.size() - 1, keys.size()});
}

void DrawOrder::AddKey(Name layer, int order, Vector3 point, std::uint64_t serial) {
    // Negated, so that ascending order runs from back to front: depth 10 gives -10 and comes
    // before depth 2 with -2.
    const float depth = Dot(point, forward);
    // NaN compares with nothing, and would derail the sort.
    keys.push_back({SortingLayers::RankOf(layer), order, std::isnan(depth) ? 0 : -depth, serial});
}

void DrawOrder::AddGroupKeys(const Transform& object) {
    const std::size_t first = keys.size();
    for (const Transform* above = &object; above; above = above->Parent()) {
        if (const SortingGroup* group = SortingGroup::On(*above)) {
            AddKey(group->sortingLayer, group->sortingOrder, above->Position(), group->Serial());
        }
    }
    // The walk goes from the object up to the root, but the comparison needs the outermost group
    // first.
    std::reverse(keys.begin() + first, keys.end());
}

// Items in one group share their leading keys, so nothing from outside can come between them.
// Within one layer, a renderer of order 5 in a group of order 1 still draws before an ungrouped
// one of order 2, because 1 against 2 decides.
void DrawOrder::Sort() {
    std::ranges::sort(entries, [all = keys.data()](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(all + a.firstKey, all + a.endKey, all + b.firstKey, all + b.endKey);
    });
}

}  // namespace Platform
