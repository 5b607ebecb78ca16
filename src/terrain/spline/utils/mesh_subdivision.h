#pragma once

#include "terrain/prelude.h"

/// Splits the triangles of a mesh. Existing vertices keep their indices, and neighbours share the new ones.
namespace Zephrin2d::Utils::MeshHelper2 {

void Subdivide4(Mesh& mesh);
void Subdivide9(Mesh& mesh);
/// Cuts every edge in `level` parts, or in the next number that is a product of twos and threes.
/// Throws std::invalid_argument in place of making millions of triangles.
void Subdivide(Mesh& mesh, int level);

}  // namespace Zephrin2d::Utils::MeshHelper2
