#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/loose_grid.h"
#include "platform/render/property_block.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// A component that is drawn. All renderers share one order: sorting layer, sorting order, depth (far first), and
/// last the order in which they were first enabled.
///
/// A subclass gives its bounds and its triangles. One that overrides a hook used here must call it too.
class Renderer : public Component {
    DESCRIBED(Renderer);

public:
    Name sortingLayer;  ///< Empty or unknown means "Default". See SortingLayers for ids.
    int sortingOrder = 0;
    Ref<Material> material;  ///< Shared with whoever else names it. May be empty.
    PropertyBlock properties;

    /// Gives this renderer a copy of its material, once, so that changes to it touch no other.
    Material& OwnMaterial();

    /// Valid at any time, also while inactive.
    virtual Bounds WorldBounds() const;
    /// Whether it is enabled and its bounds are in a camera's view right now, drawn or not.
    bool IsVisible() const;

    /// Called only for frames that are drawn, once for each camera that sees the bounds.
    virtual void Draw(DrawList& list) const = 0;
    /// An overlay is drawn once, after all cameras, in pixels from the bottom left of the screen; it needs no bounds.
    virtual bool IsOverlay() const { return false; }

protected:
    virtual Bounds LocalBounds() const { return {}; }
    /// To be called when the bounds or IsOverlay() would answer differently. Moves are noticed without it.
    void InvalidateBounds();
    /// Sets a member that the bounds depend on.
    template <class T>
    void Change(T& member, const T& value) {
        member = value;
        InvalidateBounds();
    }
    /// The renderer's material and property block.
    Paint PaintWith(const Texture* texture) const { return {texture, material.Get(), &properties}; }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override { InvalidateBounds(); }

private:
    friend class RendererIndex;

    LooseGrid<Renderer>::Entry entry;
    std::uint64_t serial = 0;
    std::uint64_t lastSeen = 0;  ///< The last visibility pass that found it; 0 while it counts as invisible.
    bool isListed = false;
    bool isStale = false;
    bool isListedAsOverlay = false;
};

}  // namespace Platform
