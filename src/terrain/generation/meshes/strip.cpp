/*
 * Builds a textured band along sampled points, as two rows of vertices with the whole outer row
 * stored before the inner one. Construction puts both rows on the samples, spreading moves them
 * apart column by column, and the ends may then be cut or mitred before the mesh is written.
 * Cutting reads the spread positions, so it has to come after spreading. Positions and texture
 * coordinates share one numbering throughout.
 */
#include "terrain/generation/meshes/strip.h"

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

/// The place in 0..1 across the sprite. `outer` is 1 on the outer row and 0 on the inner one.
Vector2 PlaceInSprite(RotationMode rotation, float along, float outer) {
    switch (rotation) {
        // Here the strip's length runs down the sprite's height, so its start on the outer row,
        // along 0 and outer 1, lands at (1, 1).
        case RotationMode::LEFT: return {outer, 1 - along};
        case RotationMode::RIGHT: return {1 - outer, along};
        case RotationMode::_180: return {1 - along, 1 - outer};
        case RotationMode::FLIP_180: return {along, 1 - outer};
        case RotationMode::FLIP_HORIZONTAL: return {1 - along, outer};
        case RotationMode::FLIP_LEFT: return {1 - outer, 1 - along};
        case RotationMode::FLIP_RIGHT: return {outer, along};
        default: return {along, outer};
    }
}

}  // namespace

std::vector<Vector2> SplineMeshCreator::GetMeshUVsFromPointsAndUV01(std::span<const float> uvs01, const Sprite& sprite,
                                                                    RotationMode rotation) {
    const Rect area = sprite.UvRect();
    std::vector<Vector2> uvs;
    // Outer row first, to match the order of the strip's vertices.
    for (const float outer : {1.f, 0.f}) {
        for (const float u : uvs01) {
            uvs.push_back(area.Min() + area.Size() * PlaceInSprite(rotation, Maths::Clamp01(u), outer));
        }
    }
    return uvs;
}

Strip::Strip(std::span<const StripSample> samples, const Sprite& sprite, RotationMode rotation)
    : columns(CountOf(samples)), vertices(samples.size() * 2) {
    std::vector<float> places;
    for (int i = 0; i < columns; ++i) {
        vertices[i] = vertices[columns + i] = samples[i].position;
        places.push_back(samples[i].u);
    }
    uvs = SplineMeshCreator::GetMeshUVsFromPointsAndUV01(places, sprite, rotation);
}

void Strip::Spread(int column, Vector2 toMiddle, Vector2 halfThickness) {
    // Adds to the present position, so each column should be spread once.
    vertices[column] += toMiddle + halfThickness;
    vertices[columns + column] += toMiddle - halfThickness;
}

int Strip::VertexAt(Row row, End end, int column) const {
    // Columns count from the chosen end. With 5 columns, column 0 at the last end of the inner row
    // is vertex 5 + 4 = 9.
    return (row == Row::Inner ? columns : 0) + (end == End::First ? column : columns - 1 - column);
}

void Strip::Mitre(End end, Row insideOfBend) {
    // Moves only the row inside the bend, so the blend below still finds the outer row of the bend
    // as it was.
    CutBack(end, insideOfBend);

    constexpr int fewestColumnsToBlend = 6;
    if (columns < fewestColumnsToBlend) return;
    const Row outside = insideOfBend == Row::Inner ? Row::Outer : Row::Inner;
    const auto vertex = [&](int column) -> Vector3& { return vertices[VertexAt(outside, end, column)]; };
    // Evens out the spacing next to the end; the texture coordinate stays, so the picture
    // stretches a little there.
    vertex(1) = (vertex(0) + vertex(2)).XY() / 2;
}

void Strip::CutBack(End end, Row row) {
    // Both corners are copied before the loop, which moves one of them while later columns still
    // need the original end line.
    const Vector2 endOuter = vertices[VertexAt(Row::Outer, end, 0)].XY();
    const Vector2 endInner = vertices[VertexAt(Row::Inner, end, 0)].XY();
    // Lengthens the end line by four thicknesses each way. An end from (0,1) to (0,0) is tested
    // from (0,5) to (0,-4).
    const Vector2 overshoot = (endInner - endOuter) * 4;

    // Goes from the far end towards the cut one, so the corner itself finally rests on the
    // crossing of the nearest column that has one.
    for (int column = columns - 1; column > 0; --column) {
        const int outer = VertexAt(Row::Outer, end, column), inner = VertexAt(Row::Inner, end, column);
        const Vector2 from = vertices[outer].XY(), to = vertices[inner].XY();
        const auto crossing =
            Utils::Intersections::LineSegmentsIntersect(endOuter - overshoot, endInner + overshoot, from, to);
        // Drops crossings on the lengthened line that lie a full thickness or more from the outer
        // corner.
        if (!crossing || Distance(*crossing, endOuter) >= Distance(endOuter, endInner)) continue;

        // A crossing a quarter of the way from outer to inner takes a coordinate a quarter of the
        // way between theirs, so the picture is cut there and not squeezed.
        const Vector2 uv = Lerp(uvs[outer], uvs[inner], Distance(from, *crossing) / Distance(from, to));
        for (const int moved : {VertexAt(row, end, column), VertexAt(row, end, 0)}) {
            vertices[moved] = *crossing;
            uvs[moved] = uv;
        }
    }
}

void Strip::WriteTo(Mesh& mesh, bool reversesWinding) const {
    std::vector<int> triangles;
    for (int outer = 0, inner = columns; outer + 1 < columns; ++outer, ++inner) {
        // Swapping these two corners turns both triangles over. With 3 columns the first quad is
        // 0, 1, 4 and 4, 3, 0, or reversed 0, 3, 4 and 4, 1, 0.
        const int second = reversesWinding ? inner : outer + 1, fifth = reversesWinding ? outer + 1 : inner;
        triangles.insert(triangles.end(), {outer, second, inner + 1, inner + 1, fifth, outer});
    }
    mesh.SetPositions(vertices);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(triangles);
}

}  // namespace Zephrin2d
