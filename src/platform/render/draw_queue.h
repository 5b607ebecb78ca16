#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/property_block.h"

namespace Platform {

/// Where a draw that has no renderer stands in the drawing order, and which cameras see it.
struct DrawPlace {
    Name sortingLayer;
    int sortingOrder = 0;
    int objectLayer = 0;
};

struct QueuedDraw {
    DrawPlace place;
    Bounds bounds;
    Ref<Material> material;
    PropertyBlock properties;

    Ref<Mesh> mesh;
    std::vector<Matrix> poses;

    bool isOverlay = false;
    Rect area;
    Color color;
    Ref<Texture> texture;

    void Draw(DrawList& list) const;
};

/// Draws that last for the current frame only. Their arguments are copied.
namespace DrawQueue {

/// The mesh once for each pose, in one draw call. Instance i takes entry i of the arrays in `properties`: every shader
/// reads "_Color" that way.
void AddInstances(Ref<Mesh> mesh, Ref<Material> material, std::span<const Matrix> poses,
                  const PropertyBlock& properties = {}, DrawPlace place = {});
/// A rectangle of the screen in pixels, drawn after all cameras and sorted with the overlay renderers.
void AddOverlay(Rect area, Color color, int sortingOrder, Ref<Texture> texture = {});

std::span<const QueuedDraw> Draws();
void Clear();

}  // namespace DrawQueue
}  // namespace Platform
