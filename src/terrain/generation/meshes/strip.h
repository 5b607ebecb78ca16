#pragma once

#include "terrain/generation/material/texture_rotation.h"

namespace Zephrin2d {

namespace SplineMeshCreator {

/// For places in 0..1 along the sprite: the texture coordinates of a strip's outer row, then those of its inner one.
std::vector<Vector2> GetMeshUVsFromPointsAndUV01(std::span<const float> uvs01, const Sprite& sprite,
                                                 RotationMode rotation);

}  // namespace SplineMeshCreator

/// One cross section of a sprite that is bent along a spline.
struct StripSample {
    Vector3 position;
    Vector2 normal;
    float length = 0;  ///< From the start of the spline.
    float u = 0;       ///< 0..1 along the sprite.
};

/// The mesh of such a sprite: two rows of vertices, the outer one first.
class Strip {
public:
    enum class End { First, Last };
    enum class Row { Outer, Inner };

    /// The vertices start on the samples.
    Strip(std::span<const StripSample> samples, const Sprite& sprite, RotationMode rotation);

    /// Moves a column's two vertices out from its sample.
    void Spread(int column, Vector2 toMiddle, Vector2 halfThickness);
    /// Trims the row on the inside of a bend back to the strip's end, so that it does not fold over its neighbour.
    void Mitre(End end, Row insideOfBend);

    void WriteTo(Mesh& mesh, bool reversesWinding = false) const;

private:
    /// Columns count inwards from that end.
    int VertexAt(Row row, End end, int column) const;
    void CutBack(End end, Row row);

    int columns;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
};

}  // namespace Zephrin2d
