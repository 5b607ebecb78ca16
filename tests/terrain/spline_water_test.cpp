/*
 * Floods a spline with water in a small scene, disturbs it with kicks or bodies, and checks the
 * nodes, mesh, triggers and forces that follow. The fixture pastes fragments of JSON into one
 * scene template and steps until the water has built its surface as a child object, which the
 * tests then drive directly. A kick changes the velocity of nodes, and later steps turn that into
 * heights that spread and settle back to the rest height, which equals the depth of 2. Most
 * expected numbers follow from that depth, the half unit between nodes and the 9.1 unit default
 * spline.
 */
#include <numeric>

#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/colliders.h"
#include "platform/physics/queries.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/scene/object_path.h"
#include "support/picture_test.h"
#include "terrain/generation/water/spline_water_2d_surface.h"

namespace Zephrin2d {
namespace {

using Platform::RigidBody;

class SplineWater : public PictureTest {
protected:
    // Each field is raw JSON for one place in the template, with defaults so that a test names
    // only what it changes. The fields are views: a temporary string passed in lives until the end
    // of the full expression, long enough for the call to Flood but not for a Setup that is kept.
    struct Setup {
        std::string_view points = R"({"m_IsOpenEnded": true, "m_ControlPoints": [[0, 0], [9.1, 0]]})";
        // The template puts a comma before this fragment and before some of the others, so none
        // may be empty. That is why the defaults hold harmless members or an object that does
        // nothing.
        std::string_view material = R"("waves": {})";
        std::string_view pose = R"("active": true)";
        std::string_view others = R"({"name": "Nothing"})";
        std::string_view body = R"("updateLineRenderer": true)";
    };

    static constexpr std::string_view ring =
        R"([[0, 2, "smooth"], [2, 0, "smooth"], [0, -2, "smooth"], [-2, 0, "smooth"]])";

    /// The nodes are half a unit apart, over columns 2 deep.
    SplineWater2DSurface& Flood(const Setup& setup) {
        LoadBaked(fmt::format(R"({{"name": "Water", {}, "components": [{{"type": "BezierSpline", "spline": {}}},
            {{"type": "SplineWater2D", {}, "holder": {{"waterMat": {{
              "render": {{"pointsPerUnit": 5, "depth": 2}}, {}}}}}}}]}}, {})",
                              setup.pose, setup.points, setup.body, setup.material, setup.others));
        // The surface isn't in the scene text; the water creates it while these steps run, and the
        // lookup below depends on that.
        Step(2);
        return Get<SplineWater2DSurface>("Water/Water Surface");
    }
};

TEST_F(SplineWater, AKickSpreadsRoundARingAndDiesDown) {
    SplineWater2DSurface& surface = Flood({.points = ring});
    // On a closed spline the last point repeats the first to close the outline, so it isn't a node
    // of its own.
    EXPECT_EQ(surface.GetIndexCount(), surface.GetPointCount() - 1);
    EXPECT_TRUE(At("Water").FindBelow<LineRenderer>()->loop);
    EXPECT_THAT(surface.y, testing::Each(2));

    surface.SimulateWaveAtIndex(0, 1);
    Step(2);
    // The kick was at node 0, so the last node can rise this soon only if the wave also crosses
    // the seam.
    EXPECT_GT(surface.y.back(), 2);
    // The first vertex and the one that closes the ring must move together, or a crack would open
    // at the seam.
    EXPECT_EQ(surface.GetMesh()->Positions().front(), surface.GetMesh()->Positions()[surface.GetIndexCount()]);
    StepSeconds(20);
    EXPECT_THAT(surface.y, testing::Each(testing::FloatNear(2, 0.01f)));
}

TEST_F(SplineWater, RestrictedEndsStayAtRestAndOddSettingsStayFinite) {
    SplineWater2DSurface& held =
        Flood({.material = R"("waves": {"restrictForceOnEdgesAbove": 1, "restrictForceOnEdgesUnder": 1})"});
    // The kick covers the end node itself, so the height that stays at 2 is due to the
    // restriction, while node 3 shows that the wave did run.
    held.SimulateWaveAreaAtIndex(0, 3, 3);
    Step(5);
    EXPECT_EQ(held.y.front(), 2);
    EXPECT_GT(held.y[3], 2);

    // Dividing by a mass of zero would give infinite or NaN accelerations, and within a few steps
    // these would reach every node.
    SplineWater2DSurface& tiny =
        Flood({.points = "[[0, 0.3], [0.3, 0], [-0.3, 0]]", .material = R"("waves": {"mass": 0})"});
    tiny.SimulateWaveAtIndex(0, 1);
    StepSeconds(3);
    EXPECT_THAT(tiny.y, testing::Each(testing::Not(testing::IsNan())));

    MaterialTextureInfo texture{.sprite = Sprite::Create(Texture::White(), {0, 0, 1, 1})};
    const Vector2 plain = tiny.GetScaleAfterStretch(texture, 9.1f);
    // A scale of zero on one axis gives the same result as the scale the texture had before, so it
    // never gets to divide or flatten anything.
    texture.scale = {0, 1};
    EXPECT_EQ(tiny.GetScaleAfterStretch(texture, 9.1f), plain);
    // Guards the equality above: had the stretch simply returned one in both cases, the comparison
    // would have shown nothing.
    EXPECT_NE(plain, Vector2::one);

    // A build puts right only what is out of range: an empty group tag, a step of no outline points.
    for (const int step : {0, 50}) {
        Flood({.material = R"("collisions": {"useColliderGroups": true, "groupObjectTag": ""})",
               .body = fmt::format(R"("createExtraColliders": true, "simplifyExtraColliderPoints": {})", step)});
        const auto& body = Get<SplineWater2D>("Water");
        // The step of 0 comes back as 1 and the step of 50 as it was, so only the lower end is
        // corrected.
        EXPECT_EQ(std::pair(body.currCollisions->groupObjectTag, body.simplifyExtraColliderPoints),
                  std::pair("Untagged"_name, std::max(step, 1)));
    }

    // A body afloat sets a zero depth of buoyancy to its least, for good.
    Flood({.material = R"("physics": {"floatThreshold": 0})",
           .others = R"({"name": "Cork", "position": [4, -1], "components": [
            {"type": "BoxCollider"}, {"type": "RigidBody", "gravityScale": 0}]})"});
    Step(3);
    EXPECT_EQ(Get<SplineWater2D>("Water").currPhysics->floatThreshold, 0.001f);
}

TEST_F(SplineWater, ContentKicksTheNodesAndASceneGivesTheirState) {
    // The braces are doubled because this text goes through fmt. The finished calls are later
    // inserted as an argument, and arguments aren't scanned again, so their single braces survive.
    constexpr std::string_view call = R"({{"target": "Water/Surface", "call": "SplineWater2DSurface.{}", "with": {}}})";
    const std::string kicks = fmt::format(call, "SimulateWaveAtIndex", R"({"pos": 2, "force": 1})") + "," +
                              fmt::format(call, "SimulateWaveAreaAtIndex", R"({"pos": 10, "force": 2, "size": 4})") +
                              "," + fmt::format(call, "SimulateWaveAtRandomPosArea", R"({"force": 4, "size": 2})");
    // The surface is named in the scene, so that the kicks can reach it.
    LoadBaked(fmt::format(R"({{"name": "Water", "children": [{{"name": "Surface", "components": [
            {{"type": "SplineWater2DSurface", "water": "..", "indexEnd": 1}}]}}], "components": [
            {{"type": "BezierSpline", "spline": {{"m_IsOpenEnded": true, "m_ControlPoints": [[0, 0], [9.1, 0]]}}}},
            {{"type": "SplineWater2D", "surfaces": ["./Surface"], "holder": {{"waterMat": {{
              "render": {{"pointsPerUnit": 5, "depth": 2}}, "waves": {{}}}}}}}}]}},
        {{"name": "Kicker", "active": false, "components": [{{"type": "LifecycleEvents", "onEnable": [{}]}}]}})",
                          kicks));
    Step(2);
    SplineWater2DSurface& surface = Get<SplineWater2DSurface>("Water/Surface");
    // The area kick covers nodes 10 to 13, so the surface must be long enough or the span below
    // would run past its end.
    ASSERT_GT(surface.GetIndexCount(), 14);
    // The object starts inactive so that its calls run only now, when the nodes exist. No step
    // follows, so the velocities are read before they spread or fade.
    At("Kicker").SetActive(true);
    EXPECT_EQ(surface.velocities[2], 1);
    // A force of 2 over four nodes gives 0.5 each. A node may have more, because the random area
    // can fall on the same place.
    EXPECT_THAT(std::span(surface.velocities).subspan(10, 4), testing::Each(testing::Ge(0.5f)));
    // The random area shares its force out twice over.
    EXPECT_FLOAT_EQ(std::accumulate(surface.velocities.begin(), surface.velocities.end(), 0.f), 1 + 2 + 4 / 2.f);

    // Loads without stepping, so that the heights, velocities and accelerations are seen just as
    // the scene gave them.
    Load(R"({"name": "Water", "children": [{"name": "Still", "components": [{"type": "SplineWater2DSurface",
              "water": "..", "y": [2, 2.5], "velocities": [0, 0.1], "accelerations": [0, -0.1]},
              {"type": "Water2DTestPanel", "water": "."}]},
            {"name": "Idle", "components": [{"type": "SplineWater2DSurface"},
              {"type": "Water2DTestPanel", "enabled": false}]},
            {"name": "Group", "components": [{"type": "SplineWaterInternalColliderGroup", "touches": 0}]}],
            "components": [{"type": "BezierSpline"},
              {"type": "SplineWater2D", "surfaces": ["./Still"], "currRender": {"depth": 2}}]})");
    const auto& still = Get<SplineWater2DSurface>("Water/Still");
    // Until the surface is built the heights have no vertices to draw the outline through.
    Get<SplineWater2D>("Water").SetUpdateLineRenderer(true);
    const LineRenderer* line = At("Water/Still").FindBelow<LineRenderer>();
    // Having no line at all is as good as having one that is switched off.
    EXPECT_FALSE(line && line->IsEnabled());
    EXPECT_EQ(Get<Water2DTestPanel>("Water/Still").water.Get(), &still);
    // A panel switched off takes its surface when it wakes.
    EXPECT_EQ(Get<Water2DTestPanel>("Water/Idle").water.Get(), &Get<SplineWater2DSurface>("Water/Idle"));
    EXPECT_EQ(std::tuple(still.y, still.velocities, still.accelerations),
              std::tuple(std::vector<float>{2, 2.5f}, std::vector<float>{0, 0.1f}, std::vector<float>{0, -0.1f}));
}

TEST_F(SplineWater, ABuildLeavesItsNodesAndTriggersToTheScene) {
    SplineWater2DSurface& surface = Flood({.points = R"({"m_IsOpenEnded": true, "m_ControlPoints": [[0, 0], [2, 0]]})",
                                           .material = R"("waves": {}, "collisions": {"useColliderGroups": true})"});
    // Reads the list by its scene path, so the test counts what the scene would see without
    // needing access to the member itself.
    const auto countOf = [](std::string_view list) {
        return Platform::ReadMember(fmt::format("Water/Water Surface:SplineWater2DSurface.{}", list))->Items().size();
    };
    // Two units at half a unit apart give five nodes and four edges. Each edge is two triangles of
    // three indexes, 4 * 2 * 3 = 24, and each node has a vertex at the top and one at the bottom,
    // 5 * 2 = 10.
    EXPECT_EQ(std::tuple(surface.nodecount, surface.edgecount, countOf("triangles"), countOf("baseVertices"),
                         surface.surfacePoints.size()),
              std::tuple(5, 4, std::size_t{24}, std::size_t{10}, std::size_t{4}));
    // These are shares of the surface's length, not distances: a node each half unit over 2 units
    // is a quarter apart.
    EXPECT_THAT(surface.x, testing::Pointwise(testing::FloatNear(1e-5f), {0.f, 0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(surface.spline.Get(), &Get<BezierSpline>("Water"));
    // Triggers from nodes 0 and 3, in one group.
    EXPECT_EQ(countOf("internalColliderGroups"), 1);
    EXPECT_EQ(countOf("internalColliders"), 2);
}

TEST_F(SplineWater, ASpeckOfWaterBuildsOnlyWhatItSpans) {
    // Shorter than the nodes' spacing: the closed one has a single sample, the open one its two ends.
    const std::pair<const char*, std::size_t> cases[] = {
        {"[[0, 0], [0.02, 0], [0, 0.02]]", 0},
        {R"({"m_IsOpenEnded": true, "m_ControlPoints": [[0, 0], [0.02, 0]]})", 2}};
    for (const auto& [points, nodes] : cases) {
        SplineWater2DSurface& speck = Flood({.points = points});
        // For the closed shape there is no node 0 to kick, so the call has to cope with an empty
        // list.
        speck.SimulateWaveAtIndex(0, 1);
        Step(3);
        ASSERT_EQ(speck.y.size(), nodes) << points;
        EXPECT_THAT(speck.y, testing::Each(testing::Not(testing::IsNan())));
        EXPECT_EQ(speck.GetMesh() != nullptr, nodes > 0);
        // Even with just the two ends, the texture must reach its far corner.
        if (nodes > 0) EXPECT_THAT(speck.GetMesh()->Uvs(), testing::Contains(Vector2(1, 1)));
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(SplineWater, ABodySplashesOnceEachWayWithEveryKindOfTrigger) {
    // Three ways to build the triggers: the default, polygons, and polygons gathered in groups of
    // two. The splashes must be the same for all of them.
    for (const char* collisions :
         {R"("collisions": {})", R"("collisions": {"colliderType": "Pollygon"})",
          R"("collisions": {"colliderType": "Pollygon", "useColliderGroups": true, "collidersPerGroup": 2})"}) {
        // With the physics off there is no buoyancy, so the stone's speed changes only when it
        // enters and leaves.
        const std::string material = std::string(R"("physics": {"physicsEnabled": false}, )") + collisions;
        Flood({.material = material,
               .pose = R"("position": [10, 0])",
               .others = R"({"name": "Stone", "position": [15, 2], "components": [
            {"type": "BoxCollider"}, {"type": "RigidBody", "mass": 2, "gravityScale": 0, "startVelocity": [0, -5]}]})"});
        std::vector<float> splashes;
        auto& water = Get<SplineWater2D>("Water");
        water.holder.onEnterEvent.Add(water, [&](float force) { splashes.push_back(force); });
        water.holder.onExitEvent.Add(water, [&](float force) { splashes.push_back(force); });

        const auto& panel = At("Water/Water Surface").Add<Water2DTestPanel>();

        StepSeconds(3);
        EXPECT_NEAR(panel.lastForceAfterClamp, 3 * 2 / 20.f, 1e-4);
        // Entering at -5 with a mass of 2 gives -5 * 2 / 20 = -0.5. The water then leaves the
        // stone 0.6 of its speed, so it comes out at 3 and gives 0.3. Exactly two entries are
        // allowed, although the stone overlaps several triggers on its way.
        EXPECT_THAT(splashes, testing::Pointwise(testing::FloatNear(1e-4f), {-5 * 2 / 20.f, 3 * 2 / 20.f}))
            << collisions;
        // The further 0.9 is applied on leaving, after the exit splash was worked out from a speed
        // of 3: 5 * 0.6 * 0.9 = 2.7.
        EXPECT_NEAR(Get<RigidBody>("Stone").Velocity().y, -5 * 0.6 * 0.9, 1e-4);
    }
}

TEST_F(SplineWater, ATurnedAndScaledBodyPlacesItsMeshAndTriggersOnce) {
    const SplineWater2DSurface& surface = Flood({.pose = R"("rotation": 90, "scale": [2, 2])"});
    // The end of the surface is at local (9.1, 0). Doubled and turned a quarter it lands at (0,
    // 18.2), so a second scaling would show at once.
    EXPECT_EQ(surface.GetTransform().TransformPoint(surface.GetMesh()->Positions()[surface.GetIndexCount() - 1]),
              Vector3(0, 18.2f, 0));
    // The columns are 2 deep and scaled to 4, and the turn makes them hang along x. One point lies
    // just within 4 and the next just beyond; a scale applied twice would cover both.
    EXPECT_TRUE(Platform::Physics::OverlapPoint({3.9f, 18}));
    EXPECT_FALSE(Platform::Physics::OverlapPoint({4.1f, 18}));
}

TEST_F(SplineWater, EachForceDirectionPushesItsOwnWay) {
    // The body is turned a quarter, so that its surface runs up x = 0 and its columns hang to the right.
    const std::pair<const char*, Vector2> cases[] = {
        {"Gravity", {0, 1}}, {"NormalToSpline", {-1, 0}}, {"Spline", {0, 1}}};
    for (const auto& [direction, heading] : cases) {
        const std::string material =
            fmt::format(R"("physics": {{"forceDirection": "{}", "forceMagnitude": 1000}})", direction);
        Flood({.material = material,
               .pose = R"("rotation": 90)",
               .others = R"({"name": "Cork", "position": [1, 4], "components": [
            {"type": "BoxCollider"}, {"type": "RigidBody", "gravityScale": 0}]})"});
        const auto& cork = Get<RigidBody>("Cork");
        // Stops at the first step that moves the body, so the heading is that of the push itself,
        // before the cork has drifted. The cork has no gravity of its own to mix in.
        ASSERT_TRUE(StepUntil([&] { return cork.Velocity() != Vector2::zero; }, 1));
        EXPECT_THAT(cork.Velocity().Normalized(), IsNear(heading, 0.05f)) << direction;
    }
}

TEST_F(SplineWater, NewSurfacesFollowTheLastOne) {
    SplineWater2DSurface& first = Flood(
        {.points =
             R"({"m_IsOpenEnded": true, "m_ControlPoints": [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [5, 0], [6, 0]]})"});
    auto& water = Get<SplineWater2D>("Water");
    first.SetParent(water, -2, 2);
    std::vector<std::pair<int, int>> ranges;
    for (int i = 0; i < 3; ++i) {
        const SplineWater2DSurface& added = water.AddNewSurface(true);
        ranges.emplace_back(added.indexBegin, added.indexEnd);
    }
    // The second added range begins at 5, where the one before it ended, and is cut short at 6,
    // the last point. With nothing left after that, the third covers the whole spline.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{3, 5}, {5, 6}, {0, 6}}));

    water.RemoveSurface(first);
    // Three surfaces remain after the first is removed, so index 3 is past the end and the call
    // changes nothing. The child count shows that the removed surface's object went too.
    water.RemoveSurface(3);
    EXPECT_EQ(water.surfaces.size(), 3);
    EXPECT_EQ(At("Water").GetTransform().ChildCount(), 3);
}

TEST_F(SplineWater, CratesFloatInThePondAndOnTheMaskedBall) {
    // The level opens paused, and the hero waits under the ball, in view of it.
    StartUp();
    LoadScene("scenes/courses/Themes");
    At("Hero").GetTransform().SetPositionXY({0, 0});
    // The tap on Escape ends the pause; without it the crates would not move during the seconds
    // that follow.
    ASSERT_TRUE(PlayScript("wait 30\nkey Escape tap"));
    StepSeconds(6);
    EXPECT_NEAR(PositionOf("Crate").y, -0.5, 0.5);
    EXPECT_NEAR(PositionOf("Caught crate").y, 7.5, 0.6);
    // Once the crates float, a step must reuse its buffers. Anything that allocates for each step
    // or each contact breaks this.
    EXPECT_EQ(AllocationsDuring([&] { Step(30); }), 0);

    // Both colours are taken while the ball is there. Hiding it must change the first place and
    // leave the second alone, which shows that none of the ball's water is drawn at that corner.
    const Color inside = ColorAt({-1, 5});
    const Color corner = ColorAt({-2.7f, 2.8f});
    At("Ball").SetActive(false);
    EXPECT_THAT(ColorAt({-1, 5}), testing::Not(LooksLike(inside)));
    EXPECT_THAT(ColorAt({-2.7f, 2.8f}), LooksLike(corner));

    At("Ball").SetActive(true);
    // The crate goes while the water may still hold it as touching. The steps after it have no
    // check of their own: they only have to run through.
    Scene::DestroyNow(At("Crate"));
    Step(5);
}

TEST_F(SplineWater, ADestroyedColliderLeavesTheTouches) {
    WaterTouches touches;
    Ref<Platform::Collider> kept = Scene::Create("Kept").Add<Platform::BoxCollider>();
    Ref<Platform::Collider> lost = Scene::Create("Lost").Add<Platform::BoxCollider>();
    // The collider to be destroyed is added first, so the survivor has to move to the front. Both
    // have a node listed, so the lost one is dropped because its collider is gone and not because
    // its nodes are empty.
    for (const auto& collider : {lost, kept}) touches.FindOrAdd(collider).nodes.push_back(3);
    Scene::DestroyNow(lost->Owner());
    touches.DropEmpty();
    ASSERT_EQ(touches.All().size(), 1u);
    EXPECT_EQ(touches.All()[0].collider, kept);
}

}  // namespace
}  // namespace Zephrin2d
