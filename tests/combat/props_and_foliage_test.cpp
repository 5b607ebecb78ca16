/*
 * Builds small scenes of coins, crates, trails, particles, grass and water from JSON, steps them
 * and checks movement, activity and drawing data. JumpingObjectTest records a coin's path frame by
 * frame, and its tests judge that path as a whole. The prop and foliage tests spawn the hero,
 * often far to the left so that he disturbs nothing, then act on a component and read its objects
 * back. Several of them use sizes or probabilities of zero, where a division or a draw could go
 * wrong. FoliageJobTest runs the job for bending blades alone, without a scene.
 */
#include "combat/foliage/foliage.h"
#include "combat/foliage/foliage_sway.h"
#include "combat/props/breakable_prop.h"
#include "combat/props/detect_particles.h"
#include "combat/props/grab.h"
#include "combat/props/sprite_trail.h"
#include "core/events/impact_packet.h"
#include "platform/render/mesh_renderer.h"
#include "support/hero_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane::TaldorEngine;

// Gives the coin tests a closed course. The hero is placed at x = -50, out of the coin's way, and
// the coin's radius is fixed at 0.3, which the limits in the tests rely on.
class JumpingObjectTest : public HeroTest {
protected:
    /// A coin at `start` with these settings, a wall whose right side is at x = -2, a ceiling whose underside is at
    /// y = 3, and a "Target" far to the right. Gives the coin's positions frame by frame.
    std::vector<Vector2> Launch(Vector2 start, std::string_view settings, float seconds) {
        Spawn({.objects = fmt::format(R"({}, {}, {{"name": "Target", "position": [20, 0]}},
                   {{"name": "Coin", "position": [{}, {}], "components": [
                       {{"type": "JumpingObject", "objectRadius": 0.3, "target": "Target", {}}}]}})",
                                      Block({-3, 0}, {-2, 10}), Block({-2, 3}, {10, 4}), start.x, start.y, settings),
               .position = {-50, 0}});
        // The first entry is the position before any step, so entry 1 is the place after one
        // frame.
        std::vector<Vector2> path{PositionOf("Coin")};
        for (int frame = 0; frame < seconds / frameTime; ++frame) {
            Step();
            path.push_back(PositionOf("Coin"));
        }
        return path;
    }
    // The longest way covered between two neighbouring frames. A sudden leap shows up here even if
    // start and end of the path are right; a path of one point gives 0.
    static float LargestStep(const std::vector<Vector2>& path) {
        float largest = 0;
        for (std::size_t i = 1; i < path.size(); ++i) largest = std::max(largest, Distance(path[i - 1], path[i]));
        return largest;
    }
};

TEST_F(JumpingObjectTest, ItBouncesAwayFromEverySurfaceItHits) {
    // Equal minimum and maximum forces take the chance out of the launch, so the path is the same
    // in each run.
    const auto path = Launch({0, 1}, R"("jumpForceXMin": -8, "jumpForceXMax": -8, "jumpForceYMin": 12,
                                        "jumpForceYMax": 12, "bounceFriction": [0.1, 0.1], "gravity": 30)",
                             3);
    for (const Vector2 point : path) {
        // The limits are the surfaces moved in by the radius of 0.3, with 0.05 of slack: x no less
        // than -1.75, y between 0.25 and 2.75.
        EXPECT_GE(point.x, -2 + 0.3f - 0.05f) << "it stays out of the wall";
        EXPECT_LE(point.y, 3 - 0.3f + 0.05f) << "and under the ceiling";
        EXPECT_GE(point.y, 0.3f - 0.05f) << "and above the floor";
    }
    // The projection picks the leftmost point of the path. Ending more than 0.5 to the right of it
    // shows a real bounce, not a coin that slid down the wall.
    EXPECT_GT(path.back().x, std::ranges::min(path, {}, &Vector2::x).x + 0.5f) << "it came back from the wall";
}

TEST_F(JumpingObjectTest, AFlightSetsOutFromWhereTheObjectIs) {
    const auto waited = Launch({5, 1}, R"("flyToTarget": true, "waitTime": 0, "flyTime": 1, "curve": 0)", 0.1f);
    // The flight of 15 units takes a second, so one frame may cover just a little of it. A flight
    // that set out from some other place would show as a large first step.
    EXPECT_LT(Distance(waited[1], {5, 1}), 0.5f) << "without a wait, from its start";

    // The coin starts 20 units from the target, outside the radius of 18, so it has to jump closer
    // before the flight can begin. The path must have no leap where jumping turns into flying.
    const auto reached = Launch({0, 1}, R"("jumpForceXMin": 4, "jumpForceXMax": 4, "flyToTarget": true,
                                           "waitTime": 0.1, "flyTime": 1, "curve": 0, "useRadius": true,
                                           "flyToRadius": 18)",
                                3);
    EXPECT_LT(LargestStep(reached), 0.5f) << "with a radius, from where it came within reach";
    // The flight ends one unit above the target, which stands at (20, 0).
    EXPECT_LT(Distance(reached.back(), {20, 1}), 0.1f);
}

TEST_F(JumpingObjectTest, ARandomGroupLaunchesItsDrawAndLeavesTheOthersAsTheyAre) {
    // Equal limits of 2 fix how many items are drawn but not which, so the test counts them. The
    // children stand at x = 1 to 4, away from the centre, so that a launched one can be told from
    // one left alone.
    Spawn({.objects = R"({"name": "Burst", "active": false, "position": [0, 5], "components": [
               {"type": "JumpingObjects", "isRandom": true, "randomMin": 2, "randomMax": 2, "item": [{}, {}, {}, {}]}],
             "children": [
               {"name": "A", "position": [1, 0], "components": [{"type": "SpriteRenderer"}]},
               {"name": "B", "position": [2, 0], "components": [{"type": "SpriteRenderer"}]},
               {"name": "C", "position": [3, 0], "components": [{"type": "SpriteRenderer"}]},
               {"name": "D", "position": [4, 0], "components": [{"type": "SpriteRenderer"}]}]})",
           .position = {-50, 0}});
    At("Burst").SetActive(true);
    int launched = 0;
    for (const char* name : {"A", "B", "C", "D"}) {
        const auto& item = At(fmt::format("Burst/{}", name));
        EXPECT_TRUE(item.IsActive()) << name << " is launched or left where it was";
        // A launched item is moved to the centre of the group, while the others keep their place.
        // This is read right after activation, with no step in which a launched item could move
        // away.
        launched += item.GetTransform().LocalPosition().XY() == Vector2::zero;
    }
    EXPECT_EQ(launched, 2);
}

using PropTest = HeroTest;

/// A crate on the floor whose two pieces wait, inactive, inside it.
constexpr const char* crate = R"({"name": "Crate", "position": [0, 0.5], "components": [
    {"type": "BoxCollider", "size": [1, 1]}, {"type": "RigidBody"}, {"type": "SpriteRenderer"},
    {"type": "BreakableProp", "rigidBody": ".", "collider2D": ".", "renderer": ".", "jumpForce": 3, "moveForce": 2,
     "list": ["./Left", "./Right"]}],
  "children": [
    {"name": "Left", "active": false, "position": [-0.25, 0], "components": [
        {"type": "BoxCollider", "size": [0.5, 0.5]}, {"type": "RigidBody"}]},
    {"name": "Right", "active": false, "position": [0.25, 0], "components": [
        {"type": "BoxCollider", "size": [0.5, 0.5]}, {"type": "RigidBody"}]}]})";

TEST_F(PropTest, ABrokenPropScattersItsPiecesWithTheHitAndAResetMakesItWhole) {
    Spawn({.objects = crate, .position = {-20, 0}});
    auto& prop = Get<BreakableProp>("Crate");
    // Keeps what it heard over both rounds, so the second break must bring the count to 2.
    const auto& breaks = Listen(prop.onBreak);
    // The second round breaks the prop again after its reset, this time with a hit that has no
    // direction.
    for (const float side : {-1.f, 0.f}) {
        // The packet's last vector is the direction of the hit, and its sign decides which way the
        // pieces fly.
        prop.Break(Corvane::ImpactPacket::impact.Set(""_name, Vector2::zero, {side, 0}));
        EXPECT_EQ(breaks.size(), side < 0 ? 1 : 2);
        EXPECT_FALSE(Get<Collider>("Crate").IsEnabled());
        EXPECT_FALSE(Get<Platform::SpriteRenderer>("Crate").IsEnabled());
        Step();
        for (const char* piece : {"Crate/Left", "Crate/Right"}) {
            EXPECT_TRUE(At(piece).IsActive());
            EXPECT_EQ(Get<RigidBody>(piece).Velocity().x > 0, side >= 0) << "0 counts as a hit to the right";
            EXPECT_GT(Get<RigidBody>(piece).Velocity().y, 0);
        }
        // Lets the pieces travel before the reset, so that finding them back in their old places
        // means something.
        StepSeconds(1);
        prop.Reset();
        EXPECT_TRUE(Get<Collider>("Crate").IsEnabled());
        EXPECT_FALSE(At("Crate/Left").IsActive());
        EXPECT_THAT(At("Crate/Right").GetTransform().LocalPosition().XY(), IsNear(Vector2(0.25f, 0), 1e-5f));
    }
}

TEST_F(PropTest, AHitWiredToThePropBreaksItAwayFromTheBlow) {
    // Adds a Health component in front of the prop in a copy of the crate's JSON. The text
    // searched for must match the crate's spelling exactly, because inserting at a position that
    // was not found throws.
    std::string wired = crate;
    const std::string_view prop = R"({"type": "BreakableProp")";
    wired.insert(wired.find(prop), R"({"type": "Health", "currentValue": 1, "recoveryTime": 0,
        "onMinValue": [{"target": ".", "call": "BreakableProp.Break"}]}, )");
    Spawn({.objects = wired, .position = {-20, 0}});
    // Health falls from 1 to 0, which raises onMinValue and calls Break by its name. Nothing is
    // passed along in the JSON, so the pieces flying left show that the direction of the blow
    // still reached the prop.
    ASSERT_TRUE(Health::IncrementHealth(At("Hero").GetTransform(), At("Crate").GetTransform(), -1, {-3, 0}));
    Step();
    EXPECT_FALSE(Get<Collider>("Crate").IsEnabled());
    for (const char* piece : {"Crate/Left", "Crate/Right"}) {
        EXPECT_TRUE(At(piece).IsActive());
        EXPECT_LT(Get<RigidBody>(piece).Velocity().x, 0) << piece;
    }
}

TEST_F(PropTest, AGrabCollectsItemsOfItsLayersOnly) {
    // Coin and rock are set up alike but for their layer and place, so the layer alone decides
    // which is collected.
    Spawn({.components = R"({"type": "Grab", "layer": ["Items"]})",
           .objects = R"({"name": "Coin", "layer": "Items", "position": [2, 1], "components": [
               {"type": "CircleCollider", "radius": 0.3, "isTrigger": true}, {"type": "GrabItem", "deactivate": true}]},
             {"name": "Rock", "layer": "Default", "position": [4, 1], "components": [
               {"type": "CircleCollider", "radius": 0.3, "isTrigger": true}, {"type": "GrabItem", "deactivate": true}]})"});
    Tap(KeyCode::RightArrow, 40);
    // The hero must have passed the rock at x = 4; otherwise it would still be active simply
    // because he never touched it.
    ASSERT_GT(Position().x, 4.5f);
    EXPECT_FALSE(At("Coin").IsActive());
    EXPECT_TRUE(At("Rock").IsActive());
}

TEST_F(PropTest, ATrailLeavesGhostsThatFadeAndAreReused) {
    Spawn({.components = R"({"type": "SpriteRenderer", "sprite": "art/hero:idle_0", "sortingOrder": 10},
                            {"type": "SpriteTrail", "effectTime": 0.5, "spawnRate": 0.05})"});
    // Including inactive ghosts counts those ever made, skipping them counts those now visible.
    // The difference is the stock waiting to be used again.
    const auto ghosts = [](Platform::Inactive inactive) { return Scene::FindAll<SpriteTrailUnit>(inactive).size(); };
    Step(30);
    EXPECT_EQ(ghosts(Platform::Inactive::Include), 0U) << "standing still leaves none";
    Tap(KeyCode::RightArrow, 30);
    EXPECT_GE(ghosts(Platform::Inactive::Skip), 2U);
    const std::size_t made = ghosts(Platform::Inactive::Include);
    // One second outlasts the effect time of 0.5, so the ghosts have faded before the next run.
    StepSeconds(1);
    EXPECT_EQ(ghosts(Platform::Inactive::Skip), 0U) << "each fades away";
    // A run of the same length as the first needs no more ghosts than before, so a higher total
    // would mean that faded ones were not taken up again.
    Tap(KeyCode::LeftArrow, 30);
    EXPECT_GE(ghosts(Platform::Inactive::Skip), 2U);
    EXPECT_EQ(ghosts(Platform::Inactive::Include), made) << "the faded ones are used again";
}

TEST_F(PropTest, ParticlesThatHitTheFloorBecomeEffectsAsOftenAsTheProbabilitySays) {
    for (const float probability : {1.f, 0.f}) {
        Spawn({.objects = fmt::format(R"({{"name": "Rain", "position": [0, 1], "components": [
                   {{"type": "ParticleSystem", "rate": 30, "lifetimeRange": [3, 3], "speedRange": [2, 3],
                     "shape": {{"kind": "Box", "size": [2, 0.1], "spread": 5}}, "acceleration": [0, -20],
                     "collidesWith": ["World"]}},
                   {{"type": "DetectParticles", "probability": {}}}]}})",
                                      probability),
               .position = {-20, 0}});
        const auto& splashes = Listen(Get<DetectParticles>("Rain").onHit);
        StepSeconds(2);
        if (probability == 0) {
            EXPECT_TRUE(splashes.empty());
            // With a probability of 0 there are no splashes whose place could be checked.
            continue;
        }
        ASSERT_FALSE(splashes.empty());
        for (const auto& splash : splashes) EXPECT_NEAR(splash.bottomPosition.y, 0, 0.3f) << "where they met the floor";
        // At 30 drops a second and a life of 3 seconds, about 60 would be alive after 2 seconds if
        // hitting the floor did not remove them.
        EXPECT_LT(Get<Platform::ParticleSystem>("Rain").Particles().size(), 30U) << "a drop that splashed is gone";
    }
}

TEST_F(PropTest, ASwayingSpriteTakesItsSettingsAndChangesThem) {
    Spawn({.objects = R"({"name": "Bush", "components": [
               {"type": "SpriteRenderer", "sprite": "art/meadow:bush_1",
                "material": {"type": "Material", "shader": "FoliageSway"}},
               {"type": "Interactables.FoliageSway", "direction": "left", "isRandom": true,
                "amplitudeMin": 0.4, "amplitudeMax": 0.8}]})",
           .position = {-20, 0}});
    // A reference to the live properties, so the later change of direction shows without fetching
    // them again.
    const Platform::PropertyBlock& shown = Get<Platform::SpriteRenderer>("Bush").properties;
    // The word "left" reaches the shader as the number 2.
    EXPECT_EQ(shown.GetFloat("_Direction"_name), 2);
    EXPECT_GE(shown.GetFloat("_Amplitude"_name), 0.4f);
    EXPECT_LE(shown.GetFloat("_Amplitude"_name), 0.8f);
    // The JSON names no speed, so this is the default range of 1 to 3.
    EXPECT_TRUE(shown.GetFloat("_Speed"_name) >= 1 && shown.GetFloat("_Speed"_name) <= 3);
    Get<Interactables::FoliageSway>("Bush").ChangeDirection(1);
    EXPECT_EQ(shown.GetFloat("_Direction"_name), 1);
}

using FoliageTest = HeroTest;

TEST_F(FoliageTest, AFieldOfAnySizeIsDrawnWholeAndBladesOfNoWidthStillBend) {
    // The field is 150 wide with a blade each 0.1, which makes 1500 blades, and it is centred on
    // the hero so that his run crosses some. The blades have a width of 0, which would spoil the
    // bend if it were divided by.
    Spawn({.objects = R"({"name": "Grass", "position": [-75, 0], "components": [
               {"type": "Interactables.Foliage", "endOffset": [150, 0], "spacing": 0.1,
                "textureArray": {"size": [0, 0.75], "textures": [{"texture": "art/props:grass_blade"}]}}]})",
           .position = {0, 0},
           .bake = true});
    auto& field = Get<Interactables::Foliage>("Grass");
    ASSERT_EQ(field.textureArray.foliage.size(), 1500);
    Tap(KeyCode::RightArrow, 30);
    const auto draws = Platform::DrawQueue::Draws();
    // One draw must carry the 1500 poses together; a field cut short or split into several draws
    // fails.
    EXPECT_TRUE(std::ranges::any_of(draws, [](const auto& draw) { return draw.poses.size() == 1500; }));

    const std::vector<float>& leans = field.foliage.calculateJob.movement;
    // Dividing by a width of zero would leave an infinity or a NaN here.
    EXPECT_TRUE(std::ranges::all_of(leans, [](float lean) { return std::isfinite(lean); }));
    EXPECT_TRUE(std::ranges::any_of(leans, [](float lean) { return std::abs(lean) > 0.05f; })) << "the hero bent some";

    EXPECT_EQ(field.foliage.calculateJob.passers.size(), 1);
    At("Hero").SetActive(false);
    Step(2);
    EXPECT_TRUE(field.foliage.calculateJob.passers.empty()) << "an inactive character passes nothing";
}

TEST(FoliageJobTest, ABladeThatGrowsFromASideHeedsOnlyTheFirstCharacterInReach) {
    using Interactables::FoliageJob;
    using Interactables::FoliageOrientation;
    // The first stands within reach; the second runs across the blade's centre line.
    const FoliageJob::Passer still{.position = {0.2f, 0.1f}, .oldPosition = {0.2f, 0.1f}};
    // Moves from x = -0.1 to 0.1, past the blade's centre at 0, and so can bend it. The one before
    // it in the list has not moved and can bend nothing.
    const FoliageJob::Passer runner{
        .position = {0.1f, -0.1f}, .oldPosition = {-0.1f, -0.1f}, .displacement = {0.2f, 0}};
    // Where the blade bends, the job went on from the first passer to the runner. Where it does
    // not, it stopped at the first one in reach, who stands still.
    for (const auto& [orientation, bends] : {std::pair{FoliageOrientation::Bottom, true},
                                             {FoliageOrientation::Top, true},
                                             {FoliageOrientation::Left, false},
                                             {FoliageOrientation::Right, false}}) {
        // Built anew for each orientation, so the lean starts at 0 and cannot carry over. The
        // movement list needs one entry per blade, since Execute writes its result at the blade's
        // index.
        FoliageJob job{.blades = {{.center = {0, 0}, .interact = 1, .orientation = orientation}},
                       .passers = {still, runner},
                       .movement = {0},
                       .deltaTime = 0.02f};
        job.Execute(0);
        EXPECT_EQ(job.movement[0] != 0, bends) << static_cast<int>(orientation);
    }
}

using RoundWaterTest = HeroTest;

TEST_F(RoundWaterTest, OfNoWidthItHasAMeshWithoutInfinities) {
    // The width of 0 is the point of the test: texture coordinates are fractions of the size, and
    // a division by it would give values that are not finite.
    Spawn({.objects = R"({"name": "Pool", "position": [0, -5], "components": [
               {"type": "MeshRenderer"},
               {"type": "Interactables.Water", "createOnAwake": true, "$type": "Round", "size": [0, 5],
                "waterMesh": {"material": "resources/Water"}}]})"});
    const Ref<Platform::Mesh> mesh = Get<Platform::MeshRenderer>("Pool").GetMesh();
    ASSERT_TRUE(mesh);
    // Without this the loop below would pass on an empty mesh.
    ASSERT_FALSE(mesh->Uvs().empty());
    for (const Vector2 uv : mesh->Uvs()) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
}

}  // namespace
