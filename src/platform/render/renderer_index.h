#pragma once

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Knows where the enabled renderers are. A frame costs by what changed and what is in view, not by what exists.
class RendererIndex {
public:
    static RendererIndex& Get();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Invalidate(Renderer& renderer);

    /// Calls WhenVisible and WhenInvisible on the objects whose renderers have come into or left all cameras' view.
    void UpdateVisibility();

    /// Calls `visit(renderer, bounds)` for each renderer that the camera sees. It must not change the scene.
    template <class Visit>
    void ForEachSeenBy(const Camera& camera, Visit visit) {
        Refresh();
        const Frustum frustum(camera.ViewProjection());
        grid.ForEachNear(frustum.AreaBetween(lowZ, highZ), [&](const LooseGrid<Renderer>::Entry& entry) {
            if (frustum.Touches(entry.bounds) && camera.DrawsLayer(entry.owner->Owner().Layer())) {
                visit(*entry.owner, entry.bounds);
            }
        });
    }
    std::span<Renderer* const> Overlays();

    /// Counts up for everything that takes a place in the drawing order, to settle ties.
    std::uint64_t NextSerial() { return ++lastSerial; }
    static std::uint64_t SerialOf(const Renderer& renderer) { return renderer.serial; }

private:
    void Refresh();
    void File(Renderer& renderer);
    void ListAsOverlay(Renderer& renderer, bool isOverlay);

    LooseGrid<Renderer> grid;
    std::vector<Renderer*> overlays;
    float lowZ = 0, highZ = 0;  ///< Every depth that has been used lies between these.
    std::vector<Ref<Renderer>> stale;
    std::vector<Ref<Renderer>> visible, appeared, vanished;
    std::uint64_t pass = 0;
    std::uint64_t lastSerial = 0;
};

}  // namespace Platform
