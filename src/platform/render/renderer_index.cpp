/*
 * Files enabled renderers in a spatial grid, and overlays in a list of their own. Changes only
 * queue a renderer as stale; Refresh files the queue before the grid or the overlays are read.
 * UpdateVisibility compares what the cameras see in this pass with the last one and tells the
 * objects concerned.
 */
#include "platform/render/renderer_index.h"

namespace Platform {

RendererIndex& RendererIndex::Get() {
    static RendererIndex index;
    return index;
}

void RendererIndex::Add(Renderer& renderer) {
    // The serial outlives Remove, so disabling and enabling a renderer keeps its place among ties.
    if (renderer.serial == 0) renderer.serial = NextSerial();
    renderer.entry.owner = &renderer;
    renderer.isListed = true;
    Invalidate(renderer);
}

void RendererIndex::Remove(Renderer& renderer) {
    renderer.isListed = false;
    grid.Remove(renderer.entry);
    ListAsOverlay(renderer, false);
}

void RendererIndex::Invalidate(Renderer& renderer) {
    if (renderer.isListed && !std::exchange(renderer.isStale, true)) stale.emplace_back(&renderer);
}

void RendererIndex::UpdateVisibility() {
    Refresh();
    // Counted up before use, so a pass is never 0, the mark of an invisible renderer.
    ++pass;
    appeared.clear();
    vanished.clear();
    for (const Camera* camera : Camera::All()) {
        ForEachSeenBy(*camera, [this](Renderer& renderer, const Bounds&) {
            // A second camera finds the current pass here instead of 0, so the renderer is listed
            // once.
            if (std::exchange(renderer.lastSeen, pass) == 0) appeared.emplace_back(&renderer);
        });
    }
    std::erase_if(visible, [this](Ref<Renderer> renderer) {
        if (!renderer) return true;
        // A disabled renderer has left the grid, so it is not marked and vanishes like one out of
        // view.
        if (renderer->lastSeen == pass) return false;
        renderer->lastSeen = 0;
        vanished.push_back(renderer);
        return true;
    });
    visible.insert(visible.end(), appeared.begin(), appeared.end());
    std::ranges::sort(appeared, {}, [](Ref<Renderer> renderer) { return renderer->serial; });

    for (const Ref<Renderer> renderer : vanished) {
        // Checked again because an earlier handler may have destroyed this renderer.
        if (renderer) renderer->Owner().Send(std::mem_fn(&Component::WhenInvisible));
    }
    for (const Ref<Renderer> renderer : appeared) {
        if (renderer) renderer->Owner().Send(std::mem_fn(&Component::WhenVisible));
    }
}

std::span<Renderer* const> RendererIndex::Overlays() {
    Refresh();
    return overlays;
}

void RendererIndex::Refresh() {
    // By index, since working out one renderer's bounds may invalidate another's.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        Renderer* renderer = stale[i].Get();
        if (!renderer) continue;
        if (renderer->isListed) Guarded(*renderer, [&] { File(*renderer); });
        // Reset only after filing, so a renderer that invalidates itself meanwhile is not queued
        // again without end.
        renderer->isStale = false;
    }
    stale.clear();
}

void RendererIndex::File(Renderer& renderer) {
    ListAsOverlay(renderer, renderer.IsOverlay());
    if (renderer.isListedAsOverlay) return grid.Remove(renderer.entry);
    // Reading the pose is what asks for the next WhenMoved, and a renderer's bounds need not read it.
    renderer.GetTransform().LocalToWorld();
    const Bounds bounds = renderer.WorldBounds();
    grid.Place(renderer.entry, bounds);
    // The range only grows, so the area searched may be too large but does not miss a filed depth.
    lowZ = std::min(lowZ, bounds.Min().z);
    highZ = std::max(highZ, bounds.Max().z);
}

void RendererIndex::ListAsOverlay(Renderer& renderer, bool isOverlay) {
    if (std::exchange(renderer.isListedAsOverlay, isOverlay) == isOverlay) return;
    if (isOverlay) {
        overlays.push_back(&renderer);
    } else {
        std::erase(overlays, &renderer);
    }
}

}  // namespace Platform
