#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// Holds the vertices of its object's mesh for a level tool to move.
class MeshDeformer final : public Component {
    DESCRIBED(MeshDeformer);

public:
    Ref<Mesh> mesh;
    std::vector<Vector3> verts;
    std::vector<Ref<SceneObject>> handles;  ///< Destroyed when it is disabled.
    Ref<SceneObject> previousObject;        ///< Stored for level tools.

    void RefreshMeshPoints();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Zephrin2d
