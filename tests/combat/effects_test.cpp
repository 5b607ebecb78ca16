/*
 * Spawns small scenes with a pool of sparks and a pool of area effects, fires them through impact
 * packets, and compares where the active sparks stand. The same controller object also carries the
 * request, reaction or slow motion under test. Packets, the pools and the time scale are static
 * state, so the order of calls within a test matters.
 */
#include "combat/effects/area_effect.h"
#include "combat/effects/reactions.h"
#include "combat/effects/slow_motion.h"
#include "combat/effects/terrain_events.h"
#include "combat/effects/world_effect_request.h"
#include "core/level/world_manager.h"
#include "platform/ui/graphics/text_label.h"
#include "support/allocations.h"
#include "support/hero_test.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;

class EffectsTest : public HeroTest {
protected:
    /// A controller "Effects" with these components, and pools of the inert "spark" and of "area".
    void Start(std::string_view components, std::string_view area = "") {
        // The order of the pools matters: "spark" must stay first, since Sparks() reads effect[0].
        // The text in `area` follows the effect list directly, so it has to begin with a comma.
        Spawn({.objects = fmt::format(R"({{"name": "Effects", "components": [{},
            {{"type": "WorldEffects", "effect": [{{"sceneObject": "spark"}}, {{"sceneObject": "area"}}]}}]}},
            {{"name": "spark", "active": false, "components": [{{"type": "TextLabel"}}]}},
            {{"name": "area", "active": false, "components": [{{"type": "AreaEffect", "effect": ["spark"] {}}}]}})",
                                      components, area)});
    }

    // Refills the one shared packet and returns it. A second call overwrites what the first one
    // returned, so a packet has to be activated before the next is made.
    static ImpactPacket& Packet(const char* effect, Vector2 position = {}, Vector2 direction = {}) {
        return ImpactPacket::impact.Set(Name(effect), position, direction);
    }

    // Positions of the active sparks in pool order, the template first, which is why tests can
    // compare them with ElementsAre.
    static std::vector<Vector2> Sparks() {
        std::vector<Vector2> places;
        for (const SceneObject* spark : WorldEffects::get->effect[0].list) {
            if (spark->IsActive()) places.push_back(spark->GetTransform().PositionXY());
        }
        return places;
    }

    // Also serves tests that need no component of their own: Start() puts a comma after its
    // components, so it cannot be given none.
    static constexpr auto tag = R"({"type": "TaldorTag", "tags": ["fire"]})";
};

// The unknown name is ignored. The first spark is the template itself; the second finds it
// playing, so it becomes a copy under the container. After the reset, the plain Activate reuses
// the template and leaves its rotation alone, so it still points right.
TEST_F(EffectsTest, APoolReusesItsTemplateFirstAndGrowsOnlyWhenAllArePlaying) {
    Start(tag);
    WorldEffects& effects = *WorldEffects::get;
    effects.Activate(Packet("unknown"));
    effects.ActivateWithDirection(Packet("spark", {1, 0}, Vector2::right));
    effects.ActivateWithInvertedDirection(Packet("spark", {2, 0}, Vector2::right));
    EXPECT_EQ(At("spark").GetTransform().Up(), Vector3::right);
    EXPECT_EQ(At("Effects/Container/spark").GetTransform().Up(), Vector3::left);

    WorldManager::get->ResetAll();
    effects.Activate(Packet("spark", {3, 0}));
    EXPECT_THAT(Sparks(), ElementsAre(Vector2(3, 0)));
    EXPECT_EQ(At("spark").GetTransform().Up(), Vector3::right);
}

TEST_F(EffectsTest, FiveHundredLiveEffectsAllocateNothingOnceWarm) {
    Load(R"({"template": "templates/level"}, {"position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    const auto burst = [&] {
        // Integer division lays the burst out in 25 columns and 20 rows; the last one, 499, lands
        // at (24, 19).
        for (int i = 0; i < 500; ++i)
            WorldEffects::get->Activate(ImpactPacket::impact.Set("poof"_name, Vector2(i % 25, i / 25), {}));
        StepSeconds(0.5f);
    };
    burst();
    burst();
    EXPECT_EQ(AllocationsDuring(burst), 0u);
    // The list stops at the size of one burst, so the instances were free again in time for the
    // next.
    EXPECT_EQ(WorldEffects::get->effect[1].list.size(), 500u);
}

// Only an attacker tagged "fire" gets through, and equal min and max make the random count exactly
// two. The empty first reaction has to be passed over.
TEST_F(EffectsTest, ARequestIsGatedCountedLabelledAndKeptOutOfWalls) {
    Start(std::string(tag) +
          R"(, {"type": "ReactionProfile", "reaction": [null, {"type": "WorldEffectRequest", "effect": ["spark"],
        "hasTaldorTag": true, "taldorTag": "fire", "random": true, "min": 2, "max": 2,
        "modify": {"type": "TextNoSign", "position": "Top", "yOffset": 1, "checkForWalls": true}}]})");
    const auto hitBy = [&](const char* attacker) {
        // Clears the sparks of the call before, which would otherwise be counted again.
        WorldEffects::ResetEffects();
        Get<ReactionProfile>("Effects").Activate(ImpactPacket::impact.Set(
            {}, hero->GetTransform(), Get<Collider>("Hero"), {}, At(attacker).GetTransform(), {}, 1, -2.5f));
        return Sparks();
    };
    EXPECT_THAT(hitBy("Hero"), IsEmpty());
    // The top of the hero is at 2 and yOffset adds 1, which gives 3.
    EXPECT_THAT(hitBy("Effects"), ElementsAre(IsNear(Vector2(0, 3), 0.02), IsNear(Vector2(0, 3), 0.02)));
    EXPECT_EQ(Get<Platform::TextLabel>("spark").Text(), "2.5");
    Get<WorldEffectRequest>("Effects").modify.yOffset = -3;
    // 2 - 3 = -1 would be below the feet, so the wall check holds the spark at 1.
    EXPECT_THAT(hitBy("Effects").at(0), IsNear(Vector2(0, 1), 0.02));
}

TEST_F(EffectsTest, AnAreaEffectSpawnsInItsPatternWithThePacketThatSpawnedIt) {
    // 1/64 has an exact binary form, so the positions can be compared without a tolerance.
    frameTime = 1.f / 64;
    Start(tag, R"(, "$type": "Fixed", "fixedPosition": [[1, 0], [0, 1]], "offOnComplete": true)");
    WorldEffects::get->Activate(Packet("area", {10, 0}));
    StepSeconds(1);
    // The fixed offsets are added to the place of the area: (10, 0) + (1, 0) and (10, 0) + (0, 1).
    EXPECT_THAT(Sparks(), ElementsAre(Vector2(11, 0), Vector2(10, 1)));
    EXPECT_FALSE(At("area").IsActive());

    Start(tag, R"(, "$type": "Directional", "angle": 90, "speed": 64)");
    WorldEffects::get->Activate(Packet("area"));
    ImpactPacket& second = Packet("area", {10, 0});
    // `second` is the shared packet, so the damage has to be written before Activate.
    second.damageValue = -7;
    WorldEffects::get->Activate(second);
    Step();
    // One step at speed 64 covers 64 / 64 = 1 unit, so each area shows three sparks one unit away,
    // 90 degrees apart.
    EXPECT_THAT(Sparks(), ElementsAre(Vector2(0, -1), Vector2(1, 0), Vector2(0, 1), Vector2(10, -1), Vector2(11, 0),
                                      Vector2(10, 1)));
    EXPECT_EQ(WorldEffectPool::currentImpact->damageValue, -7);
}

TEST_F(EffectsTest, AnAreaEffectScattersInsideItsShapeForItsTime) {
    frameTime = 1.f / 64;
    Start(tag, R"(, "$type": "Circle", "radius": 4)");
    WorldEffects::get->Activate(Packet("area", {10, 0}));
    StepSeconds(3);
    EXPECT_EQ(Sparks().size(), 8u);
    // Accepts distances from 1 to 4, the radius.
    for (const Vector2 spark : Sparks()) EXPECT_NEAR(Distance(spark, {10, 0}), 2.5f, 1.5f);

    Start(tag, R"(, "$type": "Box", "size": [0, 2])");
    WorldEffects::get->Activate(Packet("area", {10, 0}));
    StepSeconds(1);
    EXPECT_EQ(Sparks().size(), 4u);
    // A width of 0 pins x to 10, and a height of 2 allows y up to 1 either way.
    for (const Vector2 spark : Sparks()) EXPECT_TRUE(spark.x == 10 && spark.y != 0 && std::abs(spark.y) <= 1);
}

// ResetEffects() frees the template but keeps its rotation. A facing of -1 turns it round from
// where it stood and 1 leaves it, so its right side goes from 1 to -1, stays at -1, then returns
// to 1.
TEST_F(EffectsTest, AFlipAddsToHowAReusedInstanceStood) {
    Start(R"({"type": "WorldEffectRequest", "effect": ["spark"], "modify": {"flipX": true}})");
    for (const auto& [facing, right] : {std::pair{-1, -1}, {1, -1}, {-1, 1}}) {
        WorldEffects::ResetEffects();
        ImpactPacket& packet = Packet("");
        packet.directionX = facing;
        Get<WorldEffectRequest>("Effects").Activate(packet);
        EXPECT_NEAR(At("spark").GetTransform().Right().x, right, 1e-4f);
    }
}

TEST_F(EffectsTest, SlowMotionSurvivesAPauseAndEndsWithItsTimeOrItsOwner) {
    Start(R"({"type": "TaldorEngine.SlowMotion", "$type": "Lerp", "intensity": 0.5, "duration": 2})");
    Get<SlowMotion>("Effects").Activate(Packet(""));
    StepSeconds(0.5f);
    Time::SetScale(0);
    StepSeconds(3);
    Time::SetScale(1);
    StepSeconds(0.5f);
    // The three seconds at scale 0 do not count. One second of two has passed, and halfway from
    // 0.5 to 1 is 0.75.
    EXPECT_NEAR(Time::Scale(), 0.75, 0.001);
    StepSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Get<SlowMotion>("Effects").active);

    // Switched off from outside, it ends without touching the scale.
    Get<SlowMotion>("Effects").Activate(Packet(""));
    Get<SlowMotion>("Effects").active = false;
    Step();
    EXPECT_FALSE(SlowMotion::inSlowMotion);
    EXPECT_EQ(Time::Scale(), 0.5f);

    Get<SlowMotion>("Effects").Activate(Packet(""));
    WorldManager::get->Pause();
    Scene::DestroyNow(At("Effects"));
    Step();
    // Losing its owner must not undo the pause; the scale returns to 1, not 0.5, once the pause
    // ends.
    EXPECT_EQ(Time::Scale(), 0);
    WorldManager::get->Unpause();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

// The surface's own tag order decides: "wet" has no event, and "stone" comes before "grass"
// although the events list them the other way. The wall event also names "stone" but stays silent.
TEST_F(EffectsTest, TheFirstOfASurfacesTagsThatHasAnEventWins) {
    Spawn(
        {.components = R"({"type": "TerrainEvents", "terrainGround": {"events": [{"name": "grass"}, {"name": "stone"}]},
                             "terrainWalls": {"events": [{"name": "stone"}]}})"});
    At("Block").Add<TaldorTag>().tags = {"wet"_name, "stone"_name, "grass"_name};
    auto& terrain = Get<TerrainEvents>("Hero");
    const auto& grass = Listen(terrain.terrainGround.events[0].onEvent);
    const auto& stone = Listen(terrain.terrainGround.events[1].onEvent);
    const auto& wall = Listen(terrain.terrainWalls.events[0].onEvent);
    terrain.TerrainGround();
    terrain.TerrainWalls();
    EXPECT_EQ(stone.size(), 1u);
    EXPECT_TRUE(grass.empty() && wall.empty());
}

}  // namespace
