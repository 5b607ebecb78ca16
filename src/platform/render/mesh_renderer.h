#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Platform {

class MeshRenderer final : public Renderer {
    DESCRIBED(MeshRenderer);

public:
    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> value);

    void Draw(DrawList& list) const override;

private:
    friend class Mesh;

    void WhenEnabled() override;
    void WhenDisabled() override;
    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds(); }
    void Watch(Ref<Mesh> next);

    Ref<Mesh> mesh;
    Ref<Mesh> watched;  ///< The mesh that tells this renderer when its bounds change.
};

}  // namespace Platform
