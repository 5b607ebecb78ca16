/*
 * Places colliders by hand and checks the queries where they are most likely to go wrong: exact
 * surfaces, starts inside a shape, holes, joints, late changes, filters and unusable shapes. Most
 * tests never step the simulation, so the queries must pick up the state of the scene by
 * themselves.
 */
#include "platform/physics/physics_fixture.h"
#include "platform/tiles/tilemap.h"
#include "platform/tiles/tilemap_collider.h"

namespace Platform {
namespace {

using PhysicsQueries = PhysicsTest;
using namespace Physics;

TEST_F(PhysicsQueries, FlatGroundHasNoSkinAndAnExactNormalHoweverItIsTurned) {
    // A square centred at y = -20 keeps its top at y = 0 in each of these turns. Lying far out at
    // x = 1000 makes rounding errors in the turned corners show.
    Transform& floor = Box({1000, -20}, {40, 40}).GetTransform();
    for (const Vector3 euler : {Vector3(), Vector3(0, 180, 0), Vector3(0, 0, 90), Vector3(0, 180, 270)}) {
        floor.SetEuler(euler);
        for (const Hit& hit :
             {CastRay({1003, 0.01f}, Vector2::down, 1), CastBox({1003, 0.51f}, {1, 1}, 0, Vector2::down, 1)}) {
            EXPECT_NEAR(hit.distance, 0.01f, 1e-5f);
            EXPECT_EQ(hit.normal.x, 0);
            EXPECT_EQ(hit.normal.y, 1);
            EXPECT_EQ(hit.transform.Get(), &floor);
        }
    }
}

TEST_F(PhysicsQueries, ACastFromInsideHitsAtOnceOrIgnoresTheWholeCollider) {
    // A U with walls at x 0 to 1 and 2 to 3 and a hollow between them that is open at the top.
    Collider& cup = Polygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    Box({6, 2});
    const Hit inside = CastRay({0.5f, 2}, {2, 0});
    EXPECT_EQ(inside.collider.Get(), &cup);
    EXPECT_EQ(inside.distance, 0);
    // No border was crossed, so the normal points back against the cast.
    EXPECT_EQ(inside.normal, Vector2::left);
    EXPECT_TRUE(CastRay({0.5f, 2}, Vector2::zero, 0));
    // This start lies in the hollow, within the cup's bounds but not in its shape, so a cast that
    // goes nowhere finds nothing.
    EXPECT_FALSE(CastRay({1.5f, 2}, Vector2::zero, 5));
    EXPECT_FALSE(CastRay({NAN, 2}, Vector2::right, 5));
    EXPECT_FALSE(CastBox({1.5f, 2}, {0.1f, 0.1f}, 0, {NAN, 0}, 5));

    SetCastsHitFromInside(false);
    // The cup's right wall, 1.5 away, is skipped as well because it belongs to the same collider.
    // The hit is the box, whose left side is at 5.5.
    EXPECT_EQ(CastRay({0.5f, 2}, Vector2::right).distance, 5);
}

TEST_F(PhysicsQueries, TheCutToAKeyholeIsNoBorder) {
    // One outline draws the outer square, runs in along a cut to the inner square and closes back
    // along the same cut, which leaves a hole in the middle.
    Polygon({{-5, 5}, {5, 5}, {5, -5}, {-5, -5}, {-5, 5}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}, {-2, 2}});
    EXPECT_FALSE(OverlapPoint({0, 0}));
    // This point lies right on the cut, where the material must be solid.
    EXPECT_TRUE(OverlapPoint({-3, 3}));
    // Aimed at the very corners where the cut begins and ends.
    EXPECT_EQ(CastRay({-5, 9}, Vector2::down).normal, Vector2::up);
    EXPECT_EQ(CastRay({0, 0}, {-1, 1}).point, Vector2(-2, 2));
}

TEST_F(PhysicsQueries, NoRaySlipsThroughAJointOfAnEdge) {
    std::vector<Vector2> points;
    for (int i = 0; i < 500; ++i) points.emplace_back(i * 0.37f, std::sin(i * 0.1f));
    Place<EdgeCollider>({}).SetPoints(points);
    // The first and last points are left out, as they join nothing. The sine rises by at most 0.27
    // per unit, so a proper normal has a y of at least 0.96, up or down depending on the side the
    // cast comes from.
    for (const Vector2 joint : std::span(points).subspan(1, 498)) {
        EXPECT_GT(CastLine(joint + Vector2(0.3f, 1), joint - Vector2(0.3f, 1)).normal.y, 0.9f);
        EXPECT_LT(CastRay(joint + Vector2::down, Vector2::up).normal.y, -0.9f);
    }
}

TEST_F(PhysicsQueries, EveryChangeShowsInTheNextQuery) {
    Transform& parent = Scene::Create("Parent").GetTransform();
    BoxCollider& box = Box({});
    box.GetTransform().SetParent(&parent);
    // Without a hit the point is zero, so a top of 0 below means that nothing was found.
    const auto top = [](ContactFilter filter = {}) { return CastRay({0, 100}, Vector2::down, 200, filter).point.y; };

    EXPECT_EQ(top(), 0.5f);
    parent.Move({0, 10, 0});
    EXPECT_EQ(top(), 10.5f);
    box.SetSize({1, 3});
    // The centre is at 10 and half the new height is 1.5.
    EXPECT_EQ(top(), 11.5f);
    box.SetOffset({0, 20});
    EXPECT_EQ(top(), 31.5f);
    box.Owner().SetLayer(2);
    // An unfiltered cast passes over layer 2, which has to be asked for by mask.
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(top(LayerMask::Of(2)), 31.5f);

    box.SetEnabled(false);
    parent.Move({0, 10, 0});
    EXPECT_EQ(top(LayerMask::Of(2)), 0);
    // A disabled collider can't be hit but still follows its parent: 20 from the moves and 20 from
    // its offset put its centre at 40.
    EXPECT_EQ(box.WorldBounds(), Bounds::FromSize({0, 40, 0}, {1, 3, 0}));
    box.SetEnabled(true);
    EXPECT_EQ(top(LayerMask::Of(2)), 41.5f);
    Scene::DestroyNow(&parent.Owner());
    EXPECT_EQ(top(LayerMask::Of(2)), 0);
}

TEST_F(PhysicsQueries, AFilterOverrulesTheTriggerSetting) {
    Box({}).SetTrigger(true);
    const LayerMask all = LayerMask::Everything();
    EXPECT_TRUE(OverlapPoint({}, all));
    // A plain mask leaves triggers to the global setting, while the two named filters decide for
    // themselves whatever it says.
    EXPECT_FALSE(OverlapPoint({}, ContactFilter::WithoutTriggers(all)));
    PhysicsSettings::Get().queriesHitTriggers = false;
    EXPECT_FALSE(OverlapPoint({}, all));
    EXPECT_TRUE(OverlapPoint({}, ContactFilter::WithTriggers(all)));
}

TEST_F(PhysicsQueries, CollidersAHairApartTouch) {
    // Half sizes of 0.5 leave a gap of 0.00025 to the wall, which counts as touching, and of 0.05
    // to the far box, which doesn't.
    BoxCollider &hero = Box({}), &wall = Box({1.00025f, 0}), &far = Box({-1.05f, 0});
    wall.Owner().SetLayer(5);
    EXPECT_TRUE(hero.IsTouching(wall));
    EXPECT_FALSE(hero.IsTouching(far));
    EXPECT_TRUE(hero.IsTouchingLayers(LayerMask::Of(5)));
    EXPECT_FALSE(hero.IsTouchingLayers(LayerMask::Of(0)));
}

TEST_F(PhysicsQueries, ADegenerateColliderIsReportedOnceAndIsNotThere) {
    Box({}, {0, 1});
    Box({}, {NAN, 1});
    Box({NAN, 0});
    Box({}, {1e30f, 1});
    Place<CircleCollider>({}).SetRadius(0);
    Place<CircleCollider>({}).SetRadius(NAN);
    Place<EdgeCollider>({}).SetPoints({{1, 1}, {1, 1}});
    Polygon({{0, 0}, {1, 1}, {2, 2}, {0, 0}});
    Polygon({{0, 0}, {1, NAN}, {2, 0}});
    Polygon({});
    for (const Vector3 scale : {Vector3(0, 1, 1), Vector3(1, NAN, 1), Vector3(1e-7f, 1e-7f, 1)}) {
        Box({}).GetTransform().SetLocalScale(scale);
    }
    // Bodies on shapes that don't exist must still take a spin impulse and be stepped without
    // harm.
    for (Collider* collider : Scene::FindAll<Collider>()) collider->Owner().Add<RigidBody>().AddSpinImpulse(1);

    EXPECT_FALSE(OverlapCircle({}, 100));
    StepPhysics(3);
    // One message for each of the thirteen colliders; three steps and a query must not repeat any.
    EXPECT_EQ(TakeLog().size(), 13);
}

TEST_F(PhysicsQueries, ATilemapIsOneSeamlessCollider) {
    Tilemap& map = Place<TilemapCollider>({}).Owner().Require<Tilemap>();
    // Rows are listed from the top down and the origin is the lower left cell, so the last row
    // lies at y = -1 and the first at y = 1.
    map.SetRows({"###..#",  //
                 "#.#", "######"},
                {-1, -1});
    EXPECT_EQ(map.GetCellBounds().max, (Vector2Int{5, 2}));
    for (int y = -2; y < 3; ++y) {
        for (int x = -2; x < 6; ++x) EXPECT_EQ(OverlapPoint({x + 0.5f, y + 0.5f}) != nullptr, map.HasTile({x, y}));
    }
    EXPECT_TRUE(map.HasTile({4, 1}));
    EXPECT_FALSE(map.HasTile({0, 0}));
    // Falls exactly along the seam between two columns, through the gap in the top row, and lands
    // on the bottom row, whose top is at y = 0.
    EXPECT_EQ(CastRay({3, 5}, Vector2::down).distance, 5);
    EXPECT_EQ(CastRay({0.5f, 0.5f}, Vector2::right).normal, Vector2::left);

    map.SetRows({"#"}, {3, 3});
    // The new rows replace the old ones, and the collider follows without a call: the tile's top
    // is at 4.
    EXPECT_EQ(CastRay({3.5f, 5}, Vector2::down).distance, 1);
}

}  // namespace
}  // namespace Platform
