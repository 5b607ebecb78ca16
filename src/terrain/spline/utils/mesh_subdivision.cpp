/*
 * Refines a triangle mesh by cutting each triangle into 4 or 9, and combines such passes to reach
 * a requested level. A Subdivision copies the mesh's vertex data, appends new vertices behind the
 * old ones so that old indices stay valid, gathers a new triangle list and writes it all back at
 * the end.
 */
#include "terrain/spline/utils/mesh_subdivision.h"

#include "platform/render/mesh.h"

namespace Zephrin2d::Utils::MeshHelper2 {
namespace {

template <class T>
void AppendAverage(std::vector<T>& values, std::initializer_list<int> sources) {
    // An empty list means that the mesh lacks this attribute, and it must stay empty rather than
    // get values for the new vertices alone.
    if (values.empty()) return;
    T sum{};
    for (const int source : sources) sum = sum + values.at(source);
    values.push_back(sum / static_cast<float>(sources.size()));
}

/// One pass over a mesh.
class Subdivision {
public:
    explicit Subdivision(const Mesh& mesh)
        : positions(mesh.Positions()), colors(mesh.Colors()), uvs(mesh.Uvs()), secondUvs(mesh.SecondUvs()) {}

    void Split4(int a, int b, int c) {
        const int ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
        triangles.insert(triangles.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }

    // Three triangles sit at the corners and six fan out around the centre m, all wound like the
    // original.
    void Split9(int a, int b, int c) {
        const int ab = Third(a, b), ba = Third(b, a), bc = Third(b, c);
        const int cb = Third(c, b), ca = Third(c, a), ac = Third(a, c);
        const int m = AddVertex({a, b, c});
        triangles.insert(triangles.end(), {a, ab, ac, b, bc, ba, c, ca, cb});
        triangles.insert(triangles.end(), {m, ab, ba, m, bc, cb, m, ca, ac, m, ac, ab, m, ba, bc, m, cb, ca});
    }

    void WriteTo(Mesh& mesh) const {
        mesh.SetPositions(positions);
        mesh.SetColors(colors);
        mesh.SetUvs(uvs);
        mesh.SetSecondUvs(secondUvs);
        mesh.SetTriangles(triangles);
    }

private:
    // Neighbouring triangles may run along their common edge in opposite directions; sorting the
    // ends gives both the same key and one shared vertex.
    int Midpoint(int a, int b) { return SharedVertex(std::min(a, b), std::max(a, b), {a, b}); }
    // Here the direction stays in the key, as an edge has two such points. Counting the near end
    // twice puts the point a third of the way along: from 0 to 9 it is 3.
    int Third(int from, int to) { return SharedVertex(from, to, {from, to, from}); }

    int SharedVertex(int first, int second, std::initializer_list<int> sources) {
        const auto [entry, isNew] = verticesByEdge.emplace(std::int64_t{first} << 32 | second, 0);
        if (isNew) entry->second = AddVertex(sources);
        return entry->second;
    }

    int AddVertex(std::initializer_list<int> sources) {
        AppendAverage(positions, sources);
        AppendAverage(colors, sources);
        AppendAverage(uvs, sources);
        AppendAverage(secondUvs, sources);
        return CountOf(positions) - 1;
    }

    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<Vector2> secondUvs;
    std::vector<int> triangles;
    std::unordered_map<std::int64_t, int> verticesByEdge;
};

void SplitEach(Mesh& mesh, void (Subdivision::*split)(int, int, int)) {
    Subdivision pass(mesh);
    const std::vector<int>& corners = mesh.Triangles();
    // One or two leftover indices at the end are ignored.
    for (std::size_t i = 0; i + 3 <= corners.size(); i += 3) (pass.*split)(corners[i], corners[i + 1], corners[i + 2]);
    pass.WriteTo(mesh);
}

}  // namespace

void Subdivide4(Mesh& mesh) { SplitEach(mesh, &Subdivision::Split4); }

void Subdivide9(Mesh& mesh) { SplitEach(mesh, &Subdivision::Split9); }

void Subdivide(Mesh& mesh, int level) {
    constexpr double mostTriangles = 4e6;
    const double triangles = std::max(CountOf(mesh.Triangles()) / 3, 1);
    // Each triangle becomes about level squared, so the check comes before the mesh is touched.
    // Doubles keep the product from overflowing.
    if (level > 1 && triangles * level * level > mostTriangles)
        throw std::invalid_argument("the subdivision is too fine");
    while (level > 1) {
        for (; level % 3 == 0; level /= 3) Subdivide9(mesh);
        for (; level % 2 == 0; level /= 2) Subdivide4(mesh);
        // What is left has no factor 2 or 3, so it is raised to the next even number: 5 becomes 6,
        // done as one pass of 9 and one of 4.
        if (level > 3) ++level;
    }
}

}  // namespace Zephrin2d::Utils::MeshHelper2
