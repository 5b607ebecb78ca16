/*
 * Bakes small terrains, ribbons and polygons from JSON text and checks what they leave behind:
 * areas, positions, colours, colliders and log messages. Most tests use the Terrains fixture,
 * where Describe writes the JSON for an object named T, Bake loads it, and Pieces, MeshOf and
 * AreaOfPieces read back what was built. Tests that alter the material from Meadow do so before
 * they bake, because the bake reads it. The triangulation tests at the top work on bare points,
 * and the last test looks up method names in the type information.
 */
#include "platform/content/assets.h"
#include "platform/content/bake.h"
#include "platform/physics/colliders.h"
#include "platform/reflect/type_info.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/picture_test.h"
#include "terrain/generation/colliders/spline_collider_creator.h"
#include "terrain/generation/meshes/mesh_deformer.h"
#include "terrain/generation/meshes/poly_2_mesh.h"
#include "terrain/generation/meshes/triangulation.h"
#include "terrain/generation/shapes/spline_texture.h"
#include "terrain/generation/terrain/terrain_2d.h"

namespace Zephrin2d {
namespace {

using Platform::EdgeCollider, Platform::PolygonCollider;

// Sums the cross products of neighbouring points, which is twice the signed area. The modulo joins
// the last point to the first, so a ring is passed without repeating its start. Taking the
// absolute value at the end makes the winding irrelevant, and an empty ring gives 0.
double AreaOf(std::span<const Vector2> ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) twice += Cross(ring[i], ring[(i + 1) % ring.size()]);
    return std::abs(twice) / 2;
}

// Adds the unsigned areas of the triangles, three indices at a time, with point turning an index
// into a position. Overlapping or flipped triangles add to the sum instead of cancelling, so a
// match with the outline's area also speaks against overlaps.
double AreaOf(std::span<const int> triangles, const std::function<Vector2(int)>& point) {
    double area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        area += AreaOf(std::array{point(triangles[i]), point(triangles[i + 1]), point(triangles[i + 2])});
    }
    return area;
}

/// Points are on whole numbers, so that many of them line up, touch or coincide.
TEST(Triangulation, CoversSimpleRegionsExactlyAndRefusesTheRest) {
    // The fixed seed makes the 600 outlines the same on every run, so a failure can be repeated.
    Platform::RandomGenerator random(3);
    int covered = 0, refused = 0;
    for (int attempt = 0; attempt < 600; ++attempt) {
        // Ring 0 is the outline, still empty here, and ring 1 is a triangular hole with base 2 and
        // height 2, so its area is 2.
        Region region{{{}, {{-1, -1}, {1, -1}, {0, 1}}}};
        const int count = random.Range(8, 30);
        for (int i = 0; i < count; ++i) {
            // Points go round the circle in even steps, shifted by up to 0.7 of a step. Two
            // neighbours can therefore swap places, by up to 1.4 steps between them, which makes
            // some outlines cross themselves while others stay simple.
            const float turn = 2 * Maths::pi * (i + random.Range(-0.7f, 0.7f)) / count,
                        radius = random.Range(6.f, 14.f);
            region.rings[0].emplace_back(std::round(radius * std::cos(turn)), std::round(radius * std::sin(turn)));
        }
        // These points start at y 2, clear of the hole, whose tip is at y 1. Six whole-number
        // points in so small a patch may coincide or line up.
        for (int i = 0; i < 6; ++i) region.interiorPoints.emplace_back(random.Range(-4, 5), random.Range(2, 4));

        const auto triangles = Triangulate(region);
        // Triangulate must refuse exactly the regions that IsSimple rejects, no more and no fewer.
        ASSERT_EQ(triangles.has_value(), IsSimple(region));
        ++(triangles ? covered : refused);
        if (!triangles) continue;
        // Triangle indices count through the outline, then the hole, then the interior points, so
        // the list is joined in that order.
        std::vector<Vector2> points = region.rings[0];
        for (const auto& more : {region.rings[1], region.interiorPoints})
            points.insert(points.end(), more.begin(), more.end());
        // The 2 taken off is the hole. An exact comparison works because whole-number coordinates
        // give areas that are multiples of one half, which a double holds without rounding.
        EXPECT_EQ(AreaOf(*triangles, [&](int i) { return points[i]; }), AreaOf(region.rings[0]) - 2);
        // The same region must give the same triangles in the same order.
        EXPECT_EQ(Triangulate(region), triangles);
    }
    // Both outcomes have to occur often, or a change to the random shapes could leave one side of
    // the test with nothing to check.
    EXPECT_GT(covered, 100);
    EXPECT_GT(refused, 100);
}

TEST(Triangulation, MeshesKeepTheirPointsInAnyPlane) {
    // The square lies at y 1 and spans x and z, so a triangulator that just dropped z would see it
    // as a line.
    const Vector3 a{0, 1, 0}, b{2, 1, 0}, c{2, 1, 2}, d{0, 1, 2};
    Mesh mesh;
    ASSERT_TRUE(Poly2Mesh::CreateMesh({.outside = {a, b, c, d}}, mesh));
    EXPECT_THAT(mesh.Positions(), testing::UnorderedElementsAre(a, b, c, d));
    EXPECT_EQ(mesh.Triangles().size(), 6u);
    // The outline repeats its first point at the end, and the repeat must not become a fourth
    // vertex. There are two texture coordinates for three points, so a borrows (1, 0) from b,
    // which is 2 away, while c is about 2.83 away. The mesh is reused, and its earlier square must
    // be gone.
    ASSERT_TRUE(Poly2Mesh::CreateMesh({.outside = {c, b, a, c}, .outsideUVs = {{1, 1}, {1, 0}}}, mesh));
    EXPECT_THAT(mesh.Positions(), ElementsAre(c, b, a));
    EXPECT_THAT(mesh.Uvs(), ElementsAre(Vector2(1, 1), Vector2(1, 0), Vector2(1, 0)));

    // Each vertex takes the texture coordinate of the nearest point that has one.
    Poly2Mesh::Polygon square{.outside = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                              .steinerPoints = {{1, 1, 0}, {3, 2, 0}, {2, 3, 0}},
                              .outsideUVs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // In the first pass the inner points have no coordinates and borrow from the corners, so (1,
    // 1) takes that of (0, 0). In the second pass they bring their own. Four corners and three
    // inner points make the seven vertices.
    for (const bool hasSteinerUVs : {false, true}) {
        if (hasSteinerUVs) square.steinerUVs = {{0.2f, 0.2f}, {0.7f, 0.5f}, {0.5f, 0.7f}};
        ASSERT_TRUE(Poly2Mesh::CreateMesh(square, mesh));
        ASSERT_EQ(mesh.Positions().size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(mesh.Uvs()[i], square.ClosestUV(mesh.Positions()[i])) << i;
    }
    // The mesh still holds the second pass here, so the inner point (3, 2) must have kept its own
    // coordinate and not a corner's.
    EXPECT_THAT(mesh.Uvs(), testing::Contains(Vector2(0.7f, 0.5f)));
}

// Holds the helpers that describe, bake and measure one terrain. They look for an object named T,
// so a test that names its object otherwise has to search with At or Get itself.
class Terrains : public PictureTest {
protected:
    // This and the next constant are the same 6 by 6 square around the origin, area 36, walked in
    // opposite directions.
    static constexpr auto clockwise = "[[-3, 3], [3, 3], [3, -3], [-3, -3]]";
    static constexpr auto anticlockwise = "[[-3, 3], [-3, -3], [3, -3], [3, 3]]";

    // Builds the scene text for T from a template and its overrides. points is a whole JSON value,
    // while arch and terrain are members without their outer braces, because the format string
    // supplies those; left empty, they give an empty object. Doubled braces in the format come out
    // as single ones.
    static std::string Describe(std::string_view shape, std::string_view points, std::string_view arch = "",
                                std::string_view terrain = "") {
        return fmt::format(R"({{"name": "T", "template": "templates/terrain/meadow_{}", "overrides": {{
            "BezierSpline": {{"spline": {}}}, "Terrain2DArchitecture": {{{}}}, "Terrain2D": {{{}}}}}}})",
                           shape, points, arch, terrain);
    }
    Terrain2D& Bake(std::string_view shape, std::string_view points, std::string_view arch = "",
                    std::string_view terrain = "") {
        LoadBaked(Describe(shape, points, arch, terrain));
        return Get<Terrain2D>("T");
    }
    // Gives the very material object that the baked terrains use, so a change made here shows in
    // the next Bake.
    static Terrain2DMaterial& Meadow() { return Platform::Assets::Load<Terrain2DMaterial>("assets/terrain/meadow"); }

    // Collects the renderers below T whose object name begins with prefix; an empty prefix keeps
    // them all. Matching is on the start of the name, so "corner" finds all caps while "corner  ",
    // with two spaces, finds just those named that way.
    std::vector<Renderer*> Pieces(std::string_view prefix) const {
        std::vector<Renderer*> pieces = At("T").FindAllBelow<Renderer>();
        std::erase_if(pieces, [&](Renderer* piece) { return !piece->Owner().GetName().starts_with(prefix); });
        return pieces;
    }
    // The piece has to be a MeshRenderer that has a mesh, since both are dereferenced unchecked. A
    // cap drawn by a SpriteRenderer must be filtered out first.
    static const Mesh& MeshOf(Renderer* piece) { return *As<MeshRenderer>(piece)->GetMesh(); }
    // Adds up the triangles of the matching pieces in the xy plane, from the positions stored in
    // their meshes. Where two pieces overlap, the shared part counts twice.
    double AreaOfPieces(std::string_view prefix) const {
        double area = 0;
        for (Renderer* piece : Pieces(prefix)) {
            area += AreaOf(MeshOf(piece).Triangles(), [&](int i) { return MeshOf(piece).Positions()[i].XY(); });
        }
        return area;
    }
    /// The box of every piece, in an order that does not depend on when each was made.
    std::multiset<std::string> Layout() const {
        // A multiset keeps repeats, so two pieces with the same box do not pass for one.
        std::multiset<std::string> boxes;
        for (Renderer* piece : Pieces("")) {
            // Moving the corner by 50 keeps values near zero away from the sign change: -0.001
            // would print as -0.00 and 0.001 as 0.00, but both now print as 50.00.
            const Vector3 low = piece->WorldBounds().Min() + Vector3(50, 50, 0), size = piece->WorldBounds().Size();
            boxes.insert(fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", low.x, low.y, size.x, size.y));
        }
        return boxes;
    }
};

TEST_F(Terrains, StripsFaceTheAirWhateverTheWindingAspectAndMode) {
    for (const char* points : {clockwise, anticlockwise}) {
        for (const bool isCave : {false, true}) {
            for (const char* mode : {"PER_SEGMENT", "PER_SUBDIVISION"}) {
                const std::string arch = fmt::format(R"("aspect": "{}", "architectureMode": "{}", "exteriorMargin": 2)",
                                                     isCave ? "INTERIOR" : "AUTO", mode);
                SCOPED_TRACE(arch + points);
                Bake("island", points, arch);
                auto& solid = Get<PolygonCollider>("T");
                // An island is solid at its centre and a cave is hollow there. The point (4, 0) is
                // one unit beyond the wall at x 3, and so inside the rock of a cave whose margin
                // reaches 5.
                EXPECT_EQ(solid.Contains({0, 0}), !isCave);
                EXPECT_EQ(solid.Contains({4, 0}), isCave);
                // A margin of 2 round the 6 by 6 square makes a 10 by 10 block, so a cave's fill
                // is 100 - 36 = 64.
                EXPECT_NEAR(AreaOfPieces("Fill-Mesh"), isCave ? 100 - 36 : 36, 1e-3);

                for (const char* type : {"GROUND", "RIGHT_WALL", "CEILING"}) {
                    // Both side walls are counted under RIGHT_WALL, hence 12 for two sides of 6.
                    // Strips are 4/3 thick, so GROUND covers 6 * 4/3 = 8 and the walls 16.
                    const double length = type[0] == 'R' ? 12 : 6;
                    EXPECT_NEAR(AreaOfPieces(type), length * 4 / 3, 0.02) << type;
                    for (Renderer* piece : Pieces(type)) {
                        const Mesh& mesh = MeshOf(piece);
                        // A strip stores its outer row first and its inner row after it, so these
                        // are the second vertices of the two rows: 1 and 3 when there are four.
                        const std::size_t outer = 1, inner = mesh.Positions().size() / 2 + 1;
                        const Vector3 outwards = mesh.Positions()[outer] - mesh.Positions()[inner];
                        // The square is centred on the origin, so a vertex's position also points
                        // away from the centre. The outer row lies further out on an island and
                        // nearer the centre in a cave, where the air is inside.
                        EXPECT_EQ(Dot(outwards, mesh.Positions()[outer]) < 0, isCave) << type;
                        // The texture's top edge must always be on the side of the air.
                        EXPECT_EQ(mesh.Uvs()[outer].y - mesh.Uvs()[inner].y, 1) << type;
                    }
                }
                ASSERT_EQ(Pieces("corner").size(), 2u);
                for (Renderer* cap : Pieces("corner")) {
                    const bool isLeft = As<SpriteRenderer>(cap)->GetSprite()->GetName().ends_with("left");
                    // Caps sit at the ends of the ground, which is the top side of an island at y
                    // 3 but the floor of a cave at y -3.
                    EXPECT_EQ(cap->GetTransform().PositionXY(), Vector2(isLeft ? -3 : 3, isCave ? -3 : 3));
                    EXPECT_EQ(cap->GetTransform().Rotation(), Quaternion::identity);
                }
            }
        }
    }
}

TEST_F(Terrains, MorphedCornersBendAndJoinsAreMitred) {
    Meadow().cornerSprites.morphCorners = true;
    // With splitPaths off as well, the strips have to meet the bent corners along a slanted joint,
    // which the loop over GROUND checks.
    Meadow().splitPaths = false;
    for (const char* points : {clockwise, anticlockwise}) {
        Bake("island", points, R"("architectureMode": "PER_SEGMENT")");
        for (const float side : {-1.f, 1.f}) {
            const auto corners = Pieces(side < 0 ? "corner Exterior-TopLeft" : "corner Exterior-TopRight");
            ASSERT_EQ(corners.size(), 1u);
            // The outer edge is half the strip's thickness of 4/3 above the side, so it lies at 3
            // + 2/3.
            EXPECT_EQ(MeshOf(corners[0]).Positions()[1], Vector3(side * (3 + 5.f / 12), 3 + 2.f / 3, 0));
        }
        for (Renderer* piece : Pieces("GROUND")) {
            // The joint runs along the diagonal through (3, 3). A vertex at y 3.67 may reach about
            // x 3.67, but one on the inner edge at y 2.33 must stop near 2.33.
            for (const Vector3 vertex : MeshOf(piece).Positions()) EXPECT_LE(std::abs(vertex.x), vertex.y + 0.1f);
        }
    }
}

// The areas come from the width and the average height. The line from (0, 0) to (10, 2) averages
// height 1, so 170 is what lies between it and a floor at y -16, and 110 what lies above a floor
// at y -10. The stepped spline of the last row has the same average and the same 170.
TEST_F(Terrains, SkirtsCloseOpenSplines) {
    const struct {
        const char *points, *arch, *terrain;
        double area;
        int subdivision = 1;  // As the fill leaves it stored.
    } cases[] = {
        {"[[0, 0], [10, 2]]", "", R"("useGridMesh": true, "meshSubdivision": 3)", 170, 2},
        {"[[10, 2], [0, 0]]", "", R"("skirtType": "TOP", "meshSubdivision": 13)", 110, 12},
        {"[[0, 0], [10, 2]]", "", R"("skirtType": "FIRST_LAST_POINT")", 50},
        {"[[0, 0], [10, 2]]", "", R"("skirtType": "Y_GLOBAL_POSITION", "meshSubdivision": 0)", 110},
        {"[[0, 0], [5, 0], [5, 2], [10, 2]]", R"("architectureMode": "PER_SEGMENT")", "", 170},
    };
    for (const auto& [points, arch, terrain, area, subdivision] : cases) {
        SCOPED_TRACE(terrain);
        // The subdivision is read after the bake, which writes back the value it used: 3 is stored
        // as 2, 13 as 12 and 0 as 1.
        EXPECT_EQ(Bake("hill", points, arch, terrain).meshSubdivision, subdivision);
        EXPECT_NEAR(AreaOfPieces("Polygon"), area, 0.01);
        // The collider has to cover the same skirted shape as the visible fill.
        EXPECT_NEAR(AreaOf(Get<PolygonCollider>("T").Points()), area, 0.01);
        EXPECT_EQ(Pieces("corner  ").size(), 2u);
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

// The hill is symmetric, so the normals at its ends lean opposite ways, and the widths there are 1
// and 2. A cap that read the other end's data would fail on both counts.
TEST_F(Terrains, EachEndCapTakesTheWidthAndNormalOfItsOwnEnd) {
    Meadow().cornersFollowsPath = true;
    Bake("hill", R"([[0, 0], [5, 2, "smooth"], [10, 0]])", "",
         R"("perPointData": [{"width": 1}, {"width": 1}, {"width": 2}])");
    const BezierSpline& spline = *Get<Terrain2D>("T").spline;
    const auto caps = Pieces("corner  ");
    ASSERT_EQ(caps.size(), 2u);
    for (Renderer* cap : caps) {
        // The spline runs from x 0 to 10, so its middle tells the caps apart without relying on
        // the order in which they were found.
        const bool isFirst = cap->GetTransform().PositionXY().x < 5;
        const int step = isFirst ? 0 : spline.GetAllStepPointsCount() - 1;
        SCOPED_TRACE(isFirst ? "first" : "last");
        EXPECT_THAT(cap->GetTransform().Up().XY(), IsNear(spline.GetAllStepNormalsSmooth()[step], 1e-3));
        EXPECT_NEAR(cap->GetTransform().LocalScale().x, Meadow().scale * (isFirst ? 1 : 2), 1e-4);
    }
}

// The first outline crosses itself between its first and third edges, the second is a straight
// line and the third a single point repeated.
TEST_F(Terrains, BadOutlinesAndSpritesEndQuietly) {
    // Only a crossing is worth a word; an outline of no area just builds no fill.
    for (const auto& [points, words] : {std::pair{"[[0, 0], [4, 4], [4, 0], [0, 7]]", 1u},
                                        {"[[0, 0], [4, 0], [8, 0]]", 0u},
                                        {"[[0, 0], [0, 0], [0, 0]]", 0u}}) {
        // Two material holders are given, yet the crossing must be reported once and not once for
        // each holder.
        Bake("island", points, "", R"("materialHolders": [
            {"terrainMaterial": "assets/terrain/meadow"}, {"terrainMaterial": "assets/terrain/cave"}])");
        EXPECT_THAT(Pieces("Fill-Mesh"), IsEmpty());
        const std::vector<std::string> log = TakeLog();
        EXPECT_EQ(log.size(), words) << points;
        EXPECT_THAT(log, testing::Each(HasSubstr("no fill"))) << points;
    }
    // Without any points there is nothing to build, not even a cap.
    Bake("island", "[]");
    EXPECT_THAT(Pieces(""), IsEmpty());

    // One entry has no sprite and the other has a sprite of no width. Neither can give a strip a
    // length to repeat, so no ground is drawn.
    Meadow().grounds.materialInfos = {{}, {.sprite = Sprite::Create(Texture::White(), {0, 0, 0, 1})}};
    // A fill scale of 0 in x must not leave infinite texture coordinates in the mesh.
    Meadow().fills.materialInfos[0].scale = {0, 1};
    Bake("island", clockwise);
    EXPECT_THAT(Pieces("GROUND"), IsEmpty());
    EXPECT_TRUE(MeshOf(Pieces("Fill-Mesh").at(0)).Uvs()[0].IsFinite());
}

TEST_F(Terrains, SortedSpritesStartByMode) {
    // Replacing the whole list drops the meadow's own entries, so the three sprites added below
    // are the ones in turn.
    Meadow().grounds = {.textureOrder = TerrainTextureList::TextureOrder::SORT};
    for (const float width : {100, 200, 300}) {
        Meadow().grounds.AddMaterialTextureInfo({.sprite = Sprite::Create(Texture::White(), {0, 0, width, 100})});
    }
    // Bakes the same line in the given mode and returns the ground widths in tenths of a unit,
    // rounded so that they compare as whole numbers.
    const auto widths = [&](const char* mode) {
        Bake("hill", "[[0, 0], [5.4, 0]]", fmt::format(R"("architectureMode": "{}")", mode));
        std::vector<int> tenths;
        for (Renderer* piece : Pieces("GROUND"))
            tenths.push_back(Maths::RoundToInt(piece->WorldBounds().Size().x * 10));
        return tenths;
    };
    // The sprites come out 0.9, 1.8 and 2.7 wide, which together fill the 5.4 units exactly once.
    // Building by subdivision starts with the first sprite, while building by segment starts with
    // the second and wraps round to the first.
    EXPECT_THAT(widths("PER_SUBDIVISION"), ElementsAre(9, 18, 27));
    EXPECT_THAT(widths("PER_SEGMENT"), ElementsAre(18, 27, 9));
}

TEST_F(Terrains, AnEditRebuildsItsSegmentsToWhatAFullRebuildGives) {
    Terrain2D& terrain = Bake("hill", "[[0, 0], [6, 0], [12, 1], [18, 0], [24, 1], [30, 0]]",
                              R"("architectureMode": "PER_SEGMENT")", R"("skirtType": "Y_GLOBAL_POSITION")");
    BezierSpline& spline = *terrain.spline;
    // The edits build on one another, so their order matters. After the point at x 28 is inserted
    // there are seven, so index 6 is the moved end point; once that is gone, index 4 is the inner
    // point at x 24.
    const std::function<void()> edits[] = {
        [&] {
            spline.SetPointPosition(5, {36, -1, 0}, true);
        },
        [&] {
            spline.AddPointAfterIndex(4, {28, 2, 0}, true);
        },
        [&] { spline.RemovePoint(6, true); },
        [&] { spline.RemovePoint(4, true); },
    };
    terrain.RefreshComponents();
    for (const auto& edit : edits) {
        // Held across the edit to show that the first segment's piece survives. The edits touch
        // the far end of the spline, so a partial refresh has no reason to replace it.
        const Ref<Renderer> farPiece = Pieces("GROUND 0").at(0);
        edit();
        // Clearing the pending flag leaves the explicit Refresh below as the one refresh that
        // handles this edit.
        terrain.refreshOnNextUpdate = false;
        terrain.Refresh(false);
        EXPECT_TRUE(farPiece);
        // Taken before RebuildAll, which replaces the pieces that this layout describes.
        const auto patched = Layout();
        terrain.RebuildAll();
        EXPECT_EQ(patched, Layout());
    }
}

TEST_F(Terrains, ALoadedSegmentsTypeCyclesAndRangesMayOverreach) {
    using enum TerrainType;
    Meadow().mirrorWallSprites = false;
    Terrain2D& terrain = Bake("hill", "[[0, 0], [4, 0], [8, 0]]", R"("architectureMode": "PER_SEGMENT")");
    // Five changes lead from GROUND through the other types and back again. Segment 1 is rebuilt
    // after each, so a CEILING piece has to appear at the third step and be gone at the fourth.
    for (const TerrainType expected : {LEFT_WALL, RIGHT_WALL, CEILING, NONE, GROUND}) {
        terrain.ChangeTerrainTypeForSegment(1);
        EXPECT_EQ(terrain.GetCurrentTerrainTypeForSegment(1), expected);
        terrain.RebuildSegment(1);
        EXPECT_EQ(Pieces("CEILING").empty(), expected != CEILING);
    }
    // Coming full circle also drops the override, so the segment's type is worked out from its
    // shape again.
    EXPECT_FALSE(terrain.perSegmentData[1].changeTerrainType);

    terrain.ClearAll();
    // The segments are 0 and 1. The index -1 is reported, the overreach up to 9 adds no message,
    // and both real segments are still built: 8 units of ground at 4/3 thick.
    terrain.RebuildSegmentsTogether(-1, 9);
    EXPECT_THAT(TakeLog(),
                ElementsAre(HasSubstr(
                    "ERROR creating terrain for segmentIndex -1. terrain.perSegmentData only contains 2elements")));
    EXPECT_NEAR(AreaOfPieces("GROUND"), 8 * 4.0 / 3, 0.02);
    EXPECT_EQ(Pieces("Polygon").size(), 1u);

    // A segment's stream keeps the last value it gave.
    Load(Describe("hill", "[[0, 0], [4, 0]]", "",
                  R"("perSegmentData": [{"randomizer": {"seed": 3, "currentValue": 5}}])"));
    // Reading the stream gives the stored 5, not a fresh draw from seed 3.
    EXPECT_EQ(Get<Terrain2D>("T").perSegmentData.at(0).randomizer.GetCurrentValue(), 5);
}

TEST_F(Terrains, ATerrainCanBeDrawnFromItsFirstPoint) {
    Terrain2D& terrain = Bake("hill", "[]", R"("architectureMode": "PER_SEGMENT")");
    terrain.RefreshComponents();
    for (const float x : {0.f, 4.f, 8.f}) {
        // Index 9 is past the end of the spline, and the point is then appended. The first point
        // alone makes no segment, so the area is 0; the next two give 4 and 8 units of ground.
        terrain.spline->AddPointAfterIndex(9, {x, 0, 0}, true);
        terrain.refreshOnNextUpdate = false;
        terrain.Refresh(false);
        EXPECT_NEAR(AreaOfPieces("GROUND"), x * 4 / 3, 0.02);
    }
    // An area of 12 at 4/3 thick means 9 units of ground, so the added point lies one unit past x
    // 8.
    terrain.spline->AddPointAtEnd();
    terrain.RebuildAll();
    EXPECT_NEAR(AreaOfPieces("GROUND"), 12, 0.02);
}

TEST_F(Terrains, ABareMaterialBakesWithQuadCornersDepthsAndABlendedFill) {
    // Writes the material's JSON with offset spliced in as a raw member. It must bring its own
    // trailing comma, and when empty it leaves the member out.
    const auto bare = [](std::string_view offset) {
        return fmt::format(R"({{"type": "Terrain2DMaterial", "fillType": "COLOR", "colorFill": "#0000ff", {}
            "grounds": {{"materialInfos": [{{"sprite": "builtin/white"}}], "offset": 0.25}},
            "cornerSprites": {{"cornerDisplayType": "MESH", "exTopLeft": {{"spr": "builtin/white", "offset": [-1, 0]}}}},
            "sortingSettings": {{"renderOrderType": "Z_DEPTH_3D"}}}})",
                           offset);
    };
    // The material has to be provided before the scene that names it is baked.
    Provide("assets/bare", bare(""));
    LoadBaked(R"({"position": [0, 0, -10], "components": [{"type": "Camera", "background": "#000000"}]},)" +
              Describe("island", clockwise, "", R"("materialHolders": [
        {"terrainMaterial": "assets/bare", "useTint": true, "tint": "#ff0000"}])"));
    // The blue fill and the red tint mix half and half. The next two samples lie in the white
    // ground strip above the square and in the corner quad to its left, which take the tint fully.
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(Color(0.5f, 0, 0.5f)));
    EXPECT_THAT(ColorAt({0, 3.6f}), LooksLike(red));
    EXPECT_THAT(ColorAt({-4, 3.6f}), LooksLike(red));
    // The material gives a sprite for the top left corner alone, so no other corner is made.
    ASSERT_EQ(Pieces("corner").size(), 1u);
    // The corner point (-3, 3) moves by the sprite's own offset of -1 in x and by the ground's
    // offset of 0.25 in y. The -0.2 is its depth under Z_DEPTH_3D.
    EXPECT_THAT(Pieces("corner")[0]->GetTransform().Position(), IsNear(Vector3(-4, 3.25f, -0.2f), 1e-4));

    auto& deformer = Pieces("Fill-Mesh").at(0)->Owner().Add<MeshDeformer>();
    // Halving x pulls the fill's right edge from 3 to 1.5, so (2, 0) shows the black background.
    // The new vertices reach the mesh through RefreshMeshPoints.
    for (Vector3& vertex : deformer.verts) vertex.x /= 2;
    deformer.RefreshMeshPoints();
    EXPECT_THAT(ColorAt({2, 0}), LooksLike(Color::black));

    // The material's own offset moves the corner sideways too, though it has no walls.
    Provide("assets/shifted", bare(R"("offset": 0.5,)"));
    LoadBaked(Describe("island", clockwise, "", R"("materialHolders": [{"terrainMaterial": "assets/shifted"}])"));
    ASSERT_EQ(Pieces("corner").size(), 1u);
    // Against the first bake the corner has moved by 0.5 to the left and 0.5 up.
    EXPECT_THAT(Pieces("corner")[0]->GetTransform().Position(), IsNear(Vector3(-4.5f, 3.75f, -0.2f), 1e-4));
}

TEST_F(Terrains, APickFromNoTypeIsABlankEntryWithoutAWord) {
    const Terrain2DMaterial& meadow = Meadow();
    // The list for NONE is not empty but holds one blank entry, so a random pick always has
    // something to return.
    EXPECT_EQ(meadow.GetMaterialList(TerrainType::NONE).Count(), 1);
    const MaterialTextureInfo blank = meadow.GetRandomMaterialTextureInfo(TerrainType::NONE);
    EXPECT_FALSE(blank.sprite);
    EXPECT_EQ(blank.scale, Vector2::zero);
    EXPECT_THAT(TakeLog(), IsEmpty());

    // A bad index of another list gives the same all-zero record, with a word.
    const MaterialTextureInfo outside = meadow.GetMaterialList(TerrainType::GROUND).GetMaterialTextureInfoAt(-1);
    EXPECT_EQ(outside.scale, Vector2::zero);
    EXPECT_EQ(outside.stretchValue, 0);
    EXPECT_FALSE(outside.UseScalarScale);
    // One message, and it carries the index that was asked for.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("GetMaterialTextureInfoAt( -1 ) : INVALID POS. Count = ")));
}

TEST_F(Terrains, UntintedPiecesAreOpaqueWhite) {
    Bake("island", clockwise);
    ASSERT_FALSE(Pieces("GROUND").empty());
    for (Renderer* piece : Pieces("")) {
        // Caps may be drawn by a SpriteRenderer, which has no mesh for MeshOf to read.
        if (!As<MeshRenderer>(piece)) continue;
        EXPECT_THAT(MeshOf(piece).Colors(), testing::Each(Color::white)) << piece->Owner().GetName();
        // An empty colour list would pass the check above, so the count has to match the vertices
        // too.
        EXPECT_EQ(MeshOf(piece).Colors().size(), MeshOf(piece).Positions().size());
    }
}

TEST_F(Terrains, TiledAndBentRibbonsCountTheirPiecesAlike) {
    using enum MaterialTextureInfo::SpriteStretchType;
    const Ref<Texture> halves = Texture::Create(2, 1);
    // Point filtering keeps a hard edge between the two pixels; blended colours would blur the
    // border that the samples look for.
    halves->filter = Texture::Filter::Point;
    std::ranges::copy(std::array<Color32, 2>{red, blue}, halves->EditPixels().begin());
    const Ref<Sprite> sprite = Sprite::Create(halves, {0, 0, 2, 1});
    // Two pixels at 2/3 of a pixel per unit make the sprite 3 units wide.
    sprite->pixelsPerUnit = 2.f / 3;
    // Ten units hold 3.33 sprites, so the first turns blue after 1.67 units if there are three, 1.25 if four, and 1.5
    // unstretched.
    const std::tuple<MaterialTextureInfo::SpriteStretchType, float, float> cases[] = {
        {ADAPTATIVE, 0.5f, 1.67f}, {ADAPTATIVE, 0.2f, 1.25f}, {CONTINUOUS, 0.2f, 1.5f}};
    // One subdivision leaves a straight ribbon that a single tiled SpriteRenderer can draw, and
    // four make it a mesh. Both must place the colour border alike.
    for (const int subdivisions : {1, 4}) {
        LoadInView(fmt::format(R"({{"name": "R", "components": [{{"type": "SplineTexture", "material": {{}}}},
            {{"type": "BezierSpline", "spline": [[-5, 0], [5, 0]],
              "quality": {{"mode": "CONSTANT", "fixedSubdivisionsPerSegment": {}}}}}]}})",
                               subdivisions));
        auto& ribbon = Get<SplineTexture>("R");
        // The line holds 3.33 sprites. With a stretch value of 0.5 the spare third is spread over
        // three pieces, and with 0.2 it is enough for a fourth.
        for (const auto& [stretchType, stretchValue, border] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", subdivisions, border));
            ribbon.textureBase = {.sprite = sprite, .stretchType = stretchType, .stretchValue = stretchValue};
            ribbon.Refresh(false);
            EXPECT_EQ(At("R").FindAllBelow<SpriteRenderer>().size(), subdivisions == 1 ? 1u : 0u);
            // The ribbon starts at x -5, so the samples fall 0.1 either side of the border. For
            // 1.67 they are at x -3.43 and -3.23.
            EXPECT_THAT(ColorAt({border - 5.1f, 0}), LooksLike(red));
            EXPECT_THAT(ColorAt({border - 4.9f, 0}), LooksLike(blue));
        }
    }
}

TEST_F(Terrains, ATemplateStandsAtARibbonsEndOnce) {
    Provide("templates/knot",
            R"({"name": "Knot", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})");
    LoadBaked(R"({"name": "R", "components": [{"type": "BezierSpline", "spline": [[0, 0], [0, 4]]},
        {"type": "SplineTexture", "scale": 2, "material": {}, "useTint": true, "tint": "#ff0000",
         "assetEnd": {"gameObj": "templates/knot", "offset": [0.5, 0]}}]})");
    // The knot takes the ribbon's scale, so it is measured 2 wide, and half of that times the scale moves it 2.
    for (int build = 0; build < 2; ++build) {
        const auto knots = At("R").FindAllBelow<SpriteRenderer>();
        ASSERT_EQ(knots.size(), 1u);
        // The ribbon runs upwards, so the offset's x is measured along it and carries the knot
        // from the end at y 4 to y 6.
        EXPECT_THAT(knots[0]->GetTransform().PositionXY(), IsNear(Vector2(0, 6), 1e-4));
        EXPECT_EQ(knots[0]->material->color, red);
        // The tint goes to the knot's material while the ribbon's own material keeps its white.
        EXPECT_EQ(Get<SplineTexture>("R").material->color, Color::white);
        Get<SplineTexture>("R").Refresh(false);
    }
    // Content may lay the ends again by name, which replaces them.
    Get<SplineTexture>("R").AddEndObjects();
    EXPECT_EQ(At("R").FindAllBelow<SpriteRenderer>().size(), 1u);
}

TEST_F(Terrains, ARibbonWithoutASizeStillGetsItsEnds) {
    for (const char* scale : {"0", "1"}) {
        LoadBaked(fmt::format(R"({{"name": "R", "components": [
            {{"type": "BezierSpline", "spline": {{"m_IsOpenEnded": false, "m_ControlPoints": [[0, 0], [0, 4], [4, 4], [4, 0]]}}}},
            {{"type": "SplineTexture", "scale": {}, "material": {{}}, "textureBase": {{"sprite": "builtin/white"}},
              "assetEnd": {{"sprite": "builtin/white"}}}}]}})",
                              scale));
        // At scale 0 the ribbon has no length to repeat, so it builds no mesh and logs one
        // message, but its end sprite is still placed. At scale 1 it builds quietly.
        const bool isFlat = scale[0] == '0';
        EXPECT_EQ(At("R").FindAllBelow<MeshRenderer>().empty(), isFlat) << scale;
        EXPECT_EQ(At("R").FindAllBelow<SpriteRenderer>().size(), 1u) << scale;
        EXPECT_EQ(TakeLog().size(), isFlat ? 1u : 0u) << scale;
        if (isFlat) continue;
        // Laid again by name, the ribbon replaces itself.
        const std::size_t pieces = At("R").FindAllBelow<MeshRenderer>().size();
        // The piece count must not grow, though the base was already there.
        Get<SplineTexture>("R").CreateBase();
        EXPECT_EQ(At("R").FindAllBelow<MeshRenderer>().size(), pieces);
    }
}

TEST_F(Terrains, APolygonsCollidersGoWhenItIsOpened) {
    LoadBaked(R"({"name": "P", "components": [{"type": "BezierSpline", "spline": [[0, 0], [0, 4], [4, 0]]},
        {"type": "SplinePolygon",
         "colliderSettings": {"polygonCollider": {"enabled": true}, "edgeCollider": {"enabled": true}}}]})");
    EXPECT_TRUE(Get<PolygonCollider>("P").Contains({1, 1}));
    // A polygon needs a closed outline. Once opened, it must lose its polygon collider and mesh
    // child, while its edge collider still makes sense along an open line and stays single.
    Get<BezierSpline>("P").SetLoop(false);
    Get<SplineModifierWithCallbacks>("P").Refresh(true);
    EXPECT_FALSE(At("P").Find<PolygonCollider>());
    EXPECT_FALSE(Scene::FindByPath("P/Polygon Mesh"));
    EXPECT_EQ(At("P").FindAllBelow<EdgeCollider>().size(), 1u);
}

TEST_F(Terrains, ADesignersOwnPolygonOutlastsTheBake) {
    LoadBaked(R"({"name": "P", "components": [{"type": "BezierSpline", "spline": [[0, 0], [0, 4], [4, 0]]},
        {"type": "PolygonCollider", "isTrigger": true, "points": [[0, 0], [1, 0], [1, 1]]},
        {"type": "SplinePolygon", "colliderSettings": {"edgeCollider": {"enabled": true}}}]})");
    // The polygon shape is not enabled in the component's settings, so the bake must neither add
    // one nor take away the collider placed by hand. Its trigger flag shows that it is still the
    // same one.
    ASSERT_EQ(At("P").FindAll<PolygonCollider>().size(), 1u);
    EXPECT_TRUE(Get<PolygonCollider>("P").IsTrigger());
    EXPECT_EQ(At("P").FindAllBelow<EdgeCollider>().size(), 1u);
}

TEST_F(Terrains, OnlyAFilledPolygonIsTinted) {
    for (const char* fillType : {"TEXTURE", "NONE"}) {
        LoadBaked(
            fmt::format(R"({{"name": "P", "components": [{{"type": "BezierSpline", "spline": [[0, 0], [0, 4], [4, 0]]}},
            {{"type": "SplinePolygon", "material": {{}}, "fillType": "{}", "useTint": true, "tint": "#ff0000"}}]}})",
                        fillType));
        const auto& renderer = Get<MeshRenderer>("P/Polygon Mesh");
        // The tint travels as a "_Color" property on the renderer. The renderer exists for both
        // fill types, but with NONE that property must stay unset even though useTint is on.
        EXPECT_EQ(renderer.properties.GetVectors("_Color"_name).empty(), fillType[0] == 'N') << fillType;
    }
}

TEST_F(Terrains, TheHeroClimbsASolidPolygon) {
    LoadBaked(R"({"template": "templates/level"}, {"template": "templates/floor"},
        {"name": "Hero", "template": "templates/hero", "position": [0, 0]},
        {"name": "Ramp", "layer": "World", "components": [{"type": "BezierSpline", "spline": [[2, 0], [8, 1.5], [12, 1.5], [12, 0]]},
         {"type": "SplinePolygon", "material": {}, "colliderSettings": {"polygonCollider": {"enabled": true}}}]})");
    Press(KeyCode::RightArrow);
    // The slope rises from (2, 0) to (8, 1.5) and is level up to x 12. Waiting for x 10 puts the
    // hero on the level part before the height is measured.
    ASSERT_TRUE(StepUntil([&] { return PositionOf("Hero").x >= 10; }));
    Release(KeyCode::RightArrow);
    // Half a second without input lets the hero come to rest.
    StepSeconds(0.5f);
    EXPECT_NEAR(PositionOf("Hero").y, 1.5, 0.05);
}

TEST_F(Terrains, CollidersAreOneSetAHolderUnlessAComponentOwnsThem) {
    Terrain2D& terrain = Bake("island", clockwise, "", R"("materialHolders": [
        {"terrainMaterial": "assets/terrain/meadow", "physicsSettingsSource": "LOCAL",
         "overrideColliderSettings": {"wallCollider": {"enabled": true}}},
        {"terrainMaterial": "assets/terrain/cave"}])");
    // Two holders make one edge collider each, and the polygon is made once for the whole terrain.
    // All of it is measured below T, so a second set from a holder would show in the counts.
    EXPECT_EQ(At("T").FindAllBelow<EdgeCollider>().size(), 2u);
    EXPECT_EQ(At("T").FindAll<PolygonCollider>().size(), 1u);
    EXPECT_EQ(At("T/colliders").Layer(), Layers::Find("World"));
    EXPECT_EQ(Pieces("Fill-Mesh").size(), 1u);

    auto& owner = At("T").Add<SplineColliderCreator>();
    owner.physicsSettings.edgeCollider.enabled = true;
    owner.Refresh();
    Step();
    // A full rebuild must not bring back the terrain's own colliders beside those of the added
    // component. What remains are its four edges, one for each side of the square, and no polygon.
    terrain.RebuildAll();
    EXPECT_EQ(At("T").FindAllBelow<EdgeCollider>().size(), 4u);
    EXPECT_FALSE(At("T").Find<PolygonCollider>());
    // Segment 3 of the closed square runs from the last point back to the first, so its edge ends
    // at (-3, 3) and not at an index past the end.
    EXPECT_EQ(SplineColliderCreator::CreateChildrenAndColliderEdges_Segmented(3, *terrain.spline, {}, -1)
                  .Require<EdgeCollider>()
                  .Points()
                  .back(),
              Vector2(-3, 3));
}

TEST_F(Terrains, ADecoratorAboveSuppliesTheMaterialWhileItRuns) {
    LoadBaked(R"({"name": "D", "components": [{"type": "SceneDecorator", "tagDecorators": [
                  {"tag": "Untagged", "terrainMaterial": "assets/terrain/peaks_moulded"}]}], "children": [)" +
              Describe("island", clockwise, R"("architectureMode": "PER_SEGMENT")", R"("materialHolders": [{}])") +
              "]}");
    // The terrain's holder names no material, so the one in the path can come from nowhere but the
    // parent's entry for the tag.
    EXPECT_TRUE(Scene::FindByPath("D/T/Terrain2D Sprites/Material: peaks_moulded/corner Exterior-TopLeft"));
    // With the decorator off there is no material left, and the sprites go at once, without a
    // refresh from the test.
    Get<SceneDecoratorBase>("D").SetEnabled(false);
    EXPECT_FALSE(Scene::FindByPath("D/T/Terrain2D Sprites"));
}

TEST_F(Terrains, BakedShapesKeepTheirLooks) {
    // Serialized or not, the meshes must look the same, so the samples are repeated for both
    // settings.
    for (const char* serializes : {"false", "true"}) {
        LoadBaked(fmt::format(R"(
            {{"name": "Camera", "position": [0, 0, -10], "components": [{{"type": "Camera", "background": "#000000"}}]}},
            {{"name": "P", "components": [{{"type": "BezierSpline", "spline": [[-5, 5], [0, 5], [-5, 0]]}},
              {{"type": "SplinePolygon", "material": {{}}, "useTint": true, "tint": "#ff0000", "serializeMeshes": {0}}}]}},
            {{"name": "R", "components": [{{"type": "BezierSpline", "spline": [[1, 3], [4.3, 3]]}},
              {{"type": "SplineTexture", "material": {{}}, "useTint": true, "tint": "#0000ff", "serializeMeshes": {0},
                "textureBase": {{"sprite": "builtin/white"}}, "assetEnd": {{"sprite": "builtin/white", "offset": [0, -2]}}}}]}},
            )",
                              serializes) +
                  Describe("hill", "[[-9, -1], [9, -1]]", "", fmt::format(R"("serializeMeshes": {})", serializes)));
        EXPECT_THAT(ColorAt({-4, 4}), LooksLike(red));
        // The triangle's slanted side follows y = x + 5. The point (-4, 4) is above it and inside,
        // while (-1, 1) is below it and shows the background.
        EXPECT_THAT(ColorAt({-1, 1}), LooksLike(Color::black));
        EXPECT_THAT(ColorAt({2, 3.3f}), LooksLike(blue));
        // The end sprite hangs 2 below the ribbon's end at (4.3, 3), so it covers (4.3, 1).
        EXPECT_THAT(ColorAt({4.3f, 1}), LooksLike(blue));
        EXPECT_EQ(At("R").FindAllBelow<MeshRenderer>().size(), 3u);
        // The hill's line is at y -1. A sample just under it should be more green than red, and
        // one three units down more red than green.
        const Color grass = ColorAt({0, -1.15f}), earth = ColorAt({0, -4});
        EXPECT_GT(grass.g, grass.r + 0.1f);
        EXPECT_GT(earth.r, earth.g + 0.1f);
    }
}

TEST_F(Terrains, BakingTwiceGivesTheSameFile) {
    const std::string first = Platform::BakeScene("scenes/courses/Terrain")->ToJson();
    // Reseeding the global random stream between the bakes shows that the result does not depend
    // on its state.
    Random::InitState(99);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both scenes in full.
    EXPECT_TRUE(Platform::BakeScene("scenes/courses/Terrain")->ToJson() == first);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

/// Content wires events to these by name.
TEST(TerrainPackage, OperationsAreCallableByTheirNames) {
    // A name used by content is plain text, so renaming a method still compiles; this table is
    // what fails instead. A renamed method needs its content changed along with its entry here.
    const std::map<std::string_view, std::vector<std::string_view>> operations = {
        {"BezierSpline",
         {"Refresh", "RefreshIfMissingData", "Callbacks", "SetLoop", "AutoSetAnchorControlPoints", "ValidateQuality",
          "ClearAllSubdivisions"}},
        {"Terrain2DArchitecture", {"Refresh", "RefreshIfMissingData"}},
        {"Terrain2D",
         {"RebuildAll", "RefreshColliders", "ClearAll", "ClearFill", "RebuildDirtySegments", "RebuildSegment",
          "RandomizeTextures", "RandomizeAllSegments", "RandomizeDistortions", "ChangeTerrainTypeForSegment",
          "RestartOrderedIndicesByType", "RestartOrderedIndex", "RestartRandomizersForSegments",
          "UpdateSceneDecoratorData"}},
        {"SplineDecorator",
         {"RebuildAll", "RebuildAllSplineSegments", "RebuildDirtySegments", "LoadSeeds", "StoreSeeds",
          "ClearAllSegmentSeeds", "RandomizeDecorations", "ClearAll"}},
        {"SceneDecorator",
         {"RefreshScene", "ClearScene", "RandomizeScene", "RandomizeColors", "AddNewTag", "RemoveTag",
          "RemoveTagAndRefreshAll", "PurgeDecorationMaterials", "Purge"}},
        {"SplinePolygon", {"RebuildAll", "RefreshMesh", "RefreshColliders", "ClearAll", "SetStartSample"}},
        {"SplineTexture",
         {"SetStartSample", "ClearAll", "ClearAllButMesh", "SetScaleByControls", "CreateBase", "AddEndObjects"}},
        {"MeshSerializer", {"SerializeMesh", "Rebuild", "ApplyMaterial"}},
        {"Terrain2DBlock", {"ApplyPropertyBlockData"}},
        {"SplineLineRenderer", {"Refresh", "CreateLineRenderer", "UpdatePoints", "DeleteLine"}},
        {"SplineWater2D", {"CreateMeshes", "ClearAll", "SetWaterMaterial", "RefreshCurrentSettings"}},
        {"SplineWater2DSurface",
         {"CreateMeshes", "CreateWaterMesh", "CreateSubtractiveMesh", "CreateMaskMesh", "UpdateMeshes", "ClearAll",
          "ApplyOrderToMeshes", "ApplyOrderToTexturedMesh", "ApplyOrderToMask", "ApplyOrderToNegativeMask",
          "CreateLineRendererIfNeeded", "DisableLineRenderer"}}};
    // Compares names alone, so an overload with other parameters also counts as present.
    const auto expectCallable = [](const Platform::TypeInfo& info, const std::vector<std::string_view>& names) {
        for (const std::string_view name : names) {
            EXPECT_TRUE(std::ranges::any_of(info.methods, [&](const auto& method) { return method.name == name; }))
                << info.name << "." << name;
        }
    };
    for (const auto& [type, names] : operations) {
        expectCallable(Platform::TypeInfo::Named(type, Component::StaticType()), names);
    }
    // The material is an asset and not a component, so it is looked up under the other base type
    // and cannot be a row of the table.
    expectCallable(Platform::TypeInfo::Named("Terrain2DMaterial", Asset::StaticType()),
                   {"Purge", "Reset", "SetDefaultMaterialIfNull"});
}

}  // namespace
}  // namespace Zephrin2d
