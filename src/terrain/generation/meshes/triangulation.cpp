#include "terrain/generation/meshes/triangulation.h"

#include <gts.h>

#include <bit>
#include <unordered_set>

#include "platform/render/box_maths.h"
#include "terrain/generation/meshes/exact_predicates.h"

namespace Zephrin2d {
namespace {

/// A region's points in one list.
struct Outline {
    std::vector<Vector2> points;
    std::vector<int> next;  ///< The other end of each point's edge; an interior point is its own.

    explicit Outline(const Region& region) {
        for (const std::vector<Vector2>& ring : region.rings) {
            const int first = CountOf(points);
            points.insert(points.end(), ring.begin(), ring.end());
            for (int i = 1; i <= CountOf(ring); ++i) next.push_back(first + i % CountOf(ring));
        }
        for (const Vector2 point : region.interiorPoints) {
            next.push_back(CountOf(points));
            points.push_back(point);
        }
    }

    bool HasEdge(int a, int b) const { return next[a] == b || next[b] == a; }
    Bounds GetBounds() const {
        return Platform::BoundsAround(points, [](Vector2 point) { return Vector3(point); });
    }
};

/// 1 when `c` lies left of the line from `a` to `b`, and -1 when right. Exact, and the very test that the triangulator
/// uses: it aborts on a crossing, so none may get past us.
int SideOf(Vector2 a, Vector2 b, Vector2 c) {
    GtsPoint points[]{{.x = a.x, .y = a.y}, {.x = b.x, .y = b.y}, {.x = c.x, .y = c.y}};
    const double area = gts_point_orientation(&points[0], &points[1], &points[2]);
    return (area > 0) - (area < 0);
}

/// For the edges that start at these points, given that their boxes overlap.
bool EdgesClash(const Outline& outline, int first, int second) {
    if (outline.next[second] == first) std::swap(first, second);
    const Vector2 a = outline.points[first], b = outline.points[outline.next[first]];
    const Vector2 c = outline.points[second], d = outline.points[outline.next[second]];
    // Neighbours share a point, and clash only by doubling back.
    if (outline.next[first] == second) return SideOf(a, b, d) == 0 && Dot(b - a, d - c) <= 0;
    return SideOf(a, b, c) * SideOf(a, b, d) <= 0 && SideOf(c, d, a) * SideOf(c, d, b) <= 0;
}

/// Sweeps along the longer side, so that each edge meets only those beside it.
bool HasClash(const Outline& outline) {
    struct Box {
        Vector2 low, high;
        int edge;
    };
    const Vector3 size = outline.GetBounds().Size();
    const auto turned = [&](Vector2 point) { return size.x >= size.y ? point : Vector2(point.y, point.x); };
    std::vector<Box> boxes;
    for (int i = 0; i < CountOf(outline.points); ++i) {
        const Vector2 from = turned(outline.points[i]), to = turned(outline.points[outline.next[i]]);
        boxes.push_back({Min(from, to), Max(from, to), i});
    }
    std::ranges::stable_sort(boxes, {}, [](const Box& box) { return box.low.x; });

    std::vector<Box> open;
    for (const Box& box : boxes) {
        std::erase_if(open, [&](const Box& other) { return other.high.x < box.low.x; });
        for (const Box& other : open) {
            if (other.high.y < box.low.y || other.low.y > box.high.y) continue;
            if (EdgesClash(outline, other.edge, box.edge)) return true;
        }
        // Interior points sort after the edges that start level with them, so they need not stay.
        if (outline.next[box.edge] != box.edge) open.push_back(box);
    }
    return false;
}

/// A Delaunay triangulation of the points, inside one large triangle.
class Surface {
public:
    explicit Surface(const Outline& outline) : outline(outline), vertices(outline.points.size()) {
        const Bounds bounds = outline.GetBounds();
        const double x = bounds.center.x, y = bounds.center.y, reach = 100.0 * (bounds.extents.Length() + 1);
        GtsVertex* corners[]{NewVertex(x - reach, y - reach), NewVertex(x + reach, y - reach), NewVertex(x, y + reach)};
        const auto side = [&](int i) { return gts_edge_new(gts_edge_class(), corners[i], corners[(i + 1) % 3]); };
        GtsEdge* sides[]{side(0), side(1), side(2)};
        gts_surface_add_face(surface, gts_face_new(gts_face_class(), sides[0], sides[1], sides[2]));
        farCorner = corners[0];
    }
    Surface(const Surface&) = delete;
    ~Surface() { gts_object_destroy(GTS_OBJECT(surface)); }

    /// Coarse to fine: each point is then found near an earlier one, and flips few edges. The finest levels go block
    /// by block, which keeps the faces that they touch in the cache.
    void InsertPoints() {
        constexpr std::size_t block = 16;
        const std::size_t count = vertices.size();
        Insert(0, farCorner);
        Refine(0, count, block);
        for (std::size_t first = 0; first < count; first += block) Refine(first, std::min(first + block, count), 1);
    }

    /// False if an edge could not be put in.
    bool InsertEdges() {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            GtsVertex *from = vertices[i], *to = vertices[outline.next[i]];
            if (!from || !to) return false;
            if (from == to || gts_vertices_are_connected(from, to)) continue;
            GtsEdge* edge = gts_edge_new(GTS_EDGE_CLASS(gts_constraint_class()), from, to);
            g_slist_free(gts_delaunay_add_constraint(surface, GTS_CONSTRAINT(edge)));
        }
        return true;
    }

    /// Floods the faces from outside; each ring that is crossed leads in or out.
    std::vector<std::array<int, 3>> InsideTriangles() const {
        std::vector<std::array<int, 3>> inside;
        std::vector<std::pair<GtsTriangle*, bool>> pending{{TriangleAt(farCorner), false}};
        std::unordered_set<GtsTriangle*> seen{pending.front().first};
        while (!pending.empty()) {
            const auto [triangle, isInside] = pending.back();
            pending.pop_back();
            if (isInside) inside.push_back(CornersOf(triangle));
            for (GtsEdge* edge : {triangle->e1, triangle->e2, triangle->e3}) {
                for (GSList* link = edge->triangles; link; link = link->next) {
                    auto* neighbour = static_cast<GtsTriangle*>(link->data);
                    if (seen.insert(neighbour).second) pending.emplace_back(neighbour, isInside != IsOnRing(edge));
                }
            }
        }
        return inside;
    }

private:
    static GtsVertex* NewVertex(double x, double y) { return gts_vertex_new(gts_vertex_class(), x, y, 0); }

    static GtsTriangle* TriangleAt(GtsVertex* vertex) {
        return static_cast<GtsTriangle*>(static_cast<GtsEdge*>(vertex->segments->data)->triangles->data);
    }

    /// Halves the gaps after `first`, which is in already, down to `finest`.
    void Refine(std::size_t first, std::size_t end, std::size_t finest) {
        for (std::size_t stride = std::bit_floor(end - first); stride >= finest; stride /= 2) {
            for (std::size_t i = first + stride; i < end; i += 2 * stride) Insert(i, vertices[i - stride]);
        }
    }

    /// The face that holds the point, walked to from `start` by exact tests. The library has a walk of its own, which
    /// is only as exact as the library's build, and can go round in a circle; handed the right face, it takes no step.
    GtsTriangle* Locate(const GtsVertex* point, GtsTriangle* start) const {
        const auto side = [](const GtsVertex* a, const GtsVertex* b, const GtsVertex* c) {
            const double area = orient2d(&a->p.x, &b->p.x, &c->p.x);
            return (area > 0) - (area < 0);
        };
        GtsTriangle* triangle = start;
        const GtsEdge* entry = nullptr;
        for (std::size_t step = 0; step < 4 * vertices.size() + 16; ++step) {
            GtsEdge* exit = nullptr;
            for (GtsEdge* edge : {triangle->e1, triangle->e2, triangle->e3}) {
                if (edge == entry) continue;
                const GtsVertex *from = edge->segment.v1, *to = edge->segment.v2;
                GtsVertex *a, *b, *c;
                gts_triangle_vertices(triangle, &a, &b, &c);
                const GtsVertex* opposite = a != from && a != to ? a : b != from && b != to ? b : c;
                if (side(from, to, point) * side(from, to, opposite) < 0) {
                    exit = edge;
                    break;
                }
            }
            GtsTriangle* next = nullptr;
            for (GSList* link = exit ? exit->triangles : nullptr; link; link = link->next) {
                if (link->data != triangle) next = static_cast<GtsTriangle*>(link->data);
            }
            if (!next) return triangle;
            entry = exit;
            triangle = next;
        }
        return start;
    }

    void Insert(std::size_t index, GtsVertex* near) {
        GtsVertex* vertex = NewVertex(outline.points[index].x, outline.points[index].y);
        GtsTriangle* face = Locate(vertex, TriangleAt(near ? near : farCorner));
        GtsVertex* refusal = gts_delaunay_add_vertex(surface, vertex, GTS_FACE(face));
        if (refusal) {
            // It is either the vertex itself, which found no place, or one that was there before.
            vertices[index] = refusal == vertex ? nullptr : refusal;
            return gts_object_destroy(GTS_OBJECT(vertex));
        }
        vertices[index] = vertex;
        numbers[vertex] = static_cast<int>(index);
    }

    bool IsOnRing(const GtsEdge* edge) const {
        const auto from = numbers.find(edge->segment.v1), to = numbers.find(edge->segment.v2);
        return from != numbers.end() && to != numbers.end() && outline.HasEdge(from->second, to->second);
    }

    std::array<int, 3> CornersOf(GtsTriangle* triangle) const {
        GtsVertex *a, *b, *c;
        gts_triangle_vertices(triangle, &a, &b, &c);
        std::array corners{numbers.at(a), numbers.at(b), numbers.at(c)};
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        return corners;
    }

    const Outline& outline;
    GtsSurface* surface = gts_surface_new(gts_surface_class(), gts_face_class(), gts_edge_class(), gts_vertex_class());
    GtsVertex* farCorner = nullptr;
    std::vector<GtsVertex*> vertices;
    std::unordered_map<const GtsVertex*, int> numbers;
};

}  // namespace

bool IsSimple(const Region& region) {
    const Outline outline(region);
    return !region.rings.empty() && std::ranges::all_of(region.rings, [](auto& ring) { return ring.size() >= 3; }) &&
           std::ranges::all_of(outline.points, [](Vector2 point) { return std::isfinite(point.LengthSquared()); }) &&
           !HasClash(outline);
}

std::optional<std::vector<int>> Triangulate(const Region& region) {
    if (!IsSimple(region)) return {};
    const Outline outline(region);
    Surface surface(outline);
    surface.InsertPoints();
    if (!surface.InsertEdges()) return {};

    std::vector<std::array<int, 3>> triangles = surface.InsideTriangles();
    std::ranges::sort(triangles);
    std::vector<int> corners;
    for (const auto& triangle : triangles) corners.insert(corners.end(), triangle.begin(), triangle.end());
    return corners;
}

}  // namespace Zephrin2d
