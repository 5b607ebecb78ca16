/*
 * Ties a renderer to the RendererIndex: it is added when enabled, removed when disabled and marked
 * stale when its bounds change. IsVisible does not ask the index but tests the current bounds
 * against each camera.
 */
#include "platform/render/renderer.h"

#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_index.h"

namespace Platform {

DESCRIBE(Renderer, Component, FIELDS(sortingLayer, sortingOrder, material), WATCHED(isVisible, IsVisible),
         WATCHED(bounds, WorldBounds));

Material& Renderer::OwnMaterial() {
    // A material made here belongs to this renderer, which is how later calls recognise it and
    // return it without copying. If a shared material is assigned afterwards, the next call copies
    // that one.
    const auto owned = ObjectStore::Dependants(*this);
    if (!material) {
        material = NewAsset<Material>(*this);
    } else if (std::ranges::find(owned, material.GetHandle()) == owned.end()) {
        material = CopyAsset(*material, *this);
    }
    return *material;
}

Bounds Renderer::WorldBounds() const { return Transformed(LocalBounds(), GetTransform().LocalToWorld()); }

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    if (IsOverlay()) return true;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->DrawsLayer(Owner().Layer()) && Frustum(camera->ViewProjection()).Touches(bounds);
    });
}

void Renderer::InvalidateBounds() { RendererIndex::Get().Invalidate(*this); }

void Renderer::WhenEnabled() { RendererIndex::Get().Add(*this); }

void Renderer::WhenDisabled() { RendererIndex::Get().Remove(*this); }

}  // namespace Platform
