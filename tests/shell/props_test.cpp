/*
 * Checks the components that furnish a level: goods for sale, objects that sleep far from the
 * camera, shadows, bobbing items, circles of children and repeating ground. Each test builds a
 * small scene from JSON, moves something or lets frames pass, and compares positions, active
 * states, events or log lines with values worked out by hand. The last test loads its scene
 * through the bake and looks at the result before anything has started.
 */
#include "platform/render/sprite_renderer.h"
#include "shell/props/heart_ware.h"
#include "shell/props/movers.h"
#include "shell/visibility/proximity.h"
#include "support/hero_test.h"
#include "world/health/health.h"
#include "world/variables/world_float.h"

namespace {

using namespace TovaleeAdventure;
using testing::Contains;

using PropsTest = HeroTest;

// Stands first in a list of objects, so the text joined to it begins with a comma. That text is
// made a std::string because two character pointers cannot be added.
constexpr auto camera = R"({"template": "templates/game/still_camera"})";

// The camera is 10 away and sees 60 degrees at 16:9, so the range reaches 30.8 to each side.
TEST_F(PropsTest, AHeartIsPaidForOnlyWhenItHealsAndTheCoinsSuffice) {
    struct Case {
        float hearts, coins;
        float heartsAfter, coinsAfter;
    };
    // At a cost of 5, the first customer lacks a heart and goes from 7 coins to 2. The second has
    // full health and the third only 4 coins, so both keep what they had.
    for (const Case& sale : {Case{2, 7, 3, 2}, Case{3, 7, 3, 7}, Case{2, 4, 2, 4}}) {
        Load(fmt::format(R"({{"name": "Fox", "components": [{{"type": "Health", "currentValue": {}, "maxValue": 3}}]}},
            {{"name": "Purse", "components": [{{"type": "WorldFloat", "currentValue": {}}}]}},
            {{"name": "Ware", "components": [{{"type": "HeartWare", "health": "Fox", "payment": "Purse", "cost": 5}}]}})",
                         sale.hearts, sale.coins));
        auto& ware = Get<HeartWare>("Ware");
        std::vector<std::string> told;
        ware.onBought.Add(ware, [&] { told.push_back("bought"); });
        ware.onRefused.Add(ware, [&] { told.push_back("refused"); });
        ware.Buy();
        // The row itself says whether a sale is expected: hearts rise only in a sale. Matching the
        // whole list also proves that a single event is raised for each attempt.
        const bool sells = sale.heartsAfter > sale.hearts;
        EXPECT_EQ(Get<Corvane::TaldorEngine::Health>("Fox").GetValue(), sale.heartsAfter)
            << sale.hearts << " " << sale.coins;
        EXPECT_EQ(Get<Corvane::TaldorEngine::WorldFloat>("Purse").GetValue(), sale.coinsAfter);
        EXPECT_THAT(told, ElementsAre(sells ? "bought" : "refused"));
    }
}

TEST_F(PropsTest, ObjectsSleepOutsideThreeViewsAndEnemiesAreJudgedWhereTheyAre) {
    // Half the view is 10 × tan 30° × 16/9 = 10.26 wide, and three times that is the 30.8 above.
    // Near has its centre beyond it at 31 and is awake because its collider reaches inside; Far at
    // 32 does not reach.
    Spawn({.objects = camera + std::string(R"(,
        {"name": "Near", "position": [31, 0], "components": [{"type": "BoxCollider"}, {"type": "ProximityManagedGO"}]},
        {"name": "Far", "position": [32, 0], "components": [{"type": "ParticleSystem"}, {"type": "ProximityManagedGO"}]},
        {"name": "Enemy", "position": [5, 1], "components": [
            {"type": "BoxCollider"}, {"type": "AIFSM", "enabled": false}, {"type": "ProximityManagedGO"}]})")});
    const auto awake = [&] { return std::vector{At("Near").IsActive(), At("Far").IsActive(), At("Enemy").IsActive()}; };
    EXPECT_THAT(awake(), ElementsAre(true, false, true));

    At("Enemy").GetTransform().SetPositionXY({60, 1});
    for (int trip = 0; trip < 3; ++trip) {
        At("Camera").GetTransform().SetPositionXY({0, 0});
        Step();
        EXPECT_THAT(awake(), ElementsAre(true, false, false));
        // From 63 the range starts at 32.2. Near and Far lie evenly about 31.5, halfway between
        // the two camera positions, so they change roles. The enemy wakes at 60, where it was
        // moved to, and not at 5, where it started.
        At("Camera").GetTransform().SetPositionXY({63, 0});
        Step();
        EXPECT_THAT(awake(), ElementsAre(false, true, true));
    }
    // Waking and sleeping over three trips neither adds an object twice nor drops one.
    EXPECT_EQ(ProximityManager::GOList.Count(), 3);

    // Put back where it started while it is switched off, an enemy is measured there.
    At("Camera").GetTransform().SetPositionXY({0, 0});
    // This frame puts the enemy to sleep at 60, so the move that follows happens while it is
    // inactive.
    Step();
    At("Enemy").GetTransform().SetPositionXY({5, 1});
    Step();
    EXPECT_TRUE(At("Enemy").IsActive());
    Load("");
    EXPECT_FALSE(Scene::FindByName("ProximityManagerSE"));
}

TEST_F(PropsTest, AShadowLiesOnTheSlopeAndShrinksWithHeight) {
    Load(camera + std::string(R"(,
        {"layer": "World", "components": [{"type": "EdgeCollider", "points": [[-5, -5], [5, 5]]}]},
        {"name": "Bird", "position": [0, 1.85], "components": [
            {"type": "SpriteRenderer", "sprite": "art/items:star"}, {"type": "RendererVisibleHelper"},
            {"type": "DropShadow", "RendererHelper": ".", "ShadowRenderer": "./Shadow", "ShadowLayerMask": "World", "distance": 4,
             "DrawDebug": true}],
         "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer"}]}]})"));
    Step(2);
    const auto& shadow = Get<Platform::SpriteRenderer>("Bird/Shadow");
    // The slope passes through the origin at 45 degrees and the shadow lies 0.15 under it, 2 below
    // the bird. That is half of the distance 4, hence the scale of 0.5.
    EXPECT_THAT(PositionOf("Bird/Shadow"), IsNear(Vector2(0, -0.15f), 0.01f));
    EXPECT_NEAR(shadow.GetTransform().Euler().z, 45, 0.1f);
    EXPECT_NEAR(shadow.GetTransform().LocalScale().x, 0.5f, 0.01f);
    // From here the shadow would lie 4.15 below, past the distance of 4, so its renderer is
    // switched off.
    At("Bird").GetTransform().SetPositionXY({0, 4});
    Step();
    EXPECT_FALSE(shadow.IsEnabled());
}

TEST_F(PropsTest, ItemsBobAndCanBeCollectedOnlyInView) {
    Load(camera + std::string(R"(, {"name": "Gem", "components": [
        {"type": "SpriteRenderer", "sprite": "art/items:gem"}, {"type": "CircleCollider"}, {"type": "ItemExtras"}, {"type": "MovePoint"},
        {"type": "RenderEvent", "OnBecameVisibleEvent": [{"call": "PlayTween"}], "OnBecameInvisibleEvent": [{"call": "PauseTween"}]}]})"));
    EXPECT_TRUE(StepUntil([&] { return PositionOf("Gem").y > 0.199f; }, 1.1f));
    At("Camera").GetTransform().SetPositionXY({50, 0});
    // The renderer has to be found out of view first; only then is the tween paused and the
    // position fit to compare.
    Step();
    const Vector2 resting = PositionOf("Gem");
    Step(20);
    EXPECT_EQ(PositionOf("Gem"), resting);
    EXPECT_FALSE(Get<Collider>("Gem").IsEnabled());
}

TEST_F(PropsTest, ChildrenCircleEvenlyAndChunksLeapfrog) {
    Load(R"({"name": "Ring", "components": [{"type": "CircleArranger"}], "children": [{"name": "A"}, {"name": "B"}]},
            {"name": "Row", "components": [{"type": "InfiniteTerrain", "Chunks": ["./A", "./B"]}],
             "children": [{"name": "A", "position": [40, 1]}, {"name": "B"}]})");
    // The children start at 0 and 180 degrees on a circle of radius 2. A quarter turn in 1.5
    // seconds, 60 degrees a second, brings them above and below the centre.
    StepSeconds(1.5f);
    EXPECT_THAT(PositionOf("Ring/A"), IsNear(Vector2(0, 2), 0.01f));
    EXPECT_THAT(PositionOf("Ring/B"), IsNear(Vector2(0, -2), 0.01f));
    // The segment to move is found by position, not by its place in the list: B at 0 is leftmost
    // though listed second. It lands 40 beyond A and takes A's height.
    Get<InfiniteTerrain>("Row").MoveLeftToRightSegment();
    EXPECT_EQ(PositionOf("Row/B"), Vector2(80, 1));
}

TEST_F(PropsTest, ABakeLaysOutACircleAtDepthZeroAndChecksTheWindsSprite) {
    LoadBaked(R"({"name": "Ring", "position": [1, 2, 5], "components": [{"type": "CircleArranger"}],
                  "children": [{"name": "A", "position": [9, 9]}, {"name": "B"}, {"name": "C"}]},
                 {"name": "Reed", "components": [{"type": "SpriteRenderer"}, {"type": "WindOptions"}]})");
    // Nothing has started yet: this is what the bake left.
    EXPECT_EQ(At("Ring").GetTransform().Position().z, 0);
    // Three children stand 120 degrees apart, the first straight to the right: 1 + 2 = 3. The
    // others are at 1 - 1 = 0 across and √3 above or below the centre. The position that A had in
    // the scene is discarded.
    EXPECT_THAT(PositionOf("Ring/A"), IsNear(Vector2(3, 2), 0.01f));
    EXPECT_THAT(PositionOf("Ring/B"), IsNear(Vector2(0, 2 + std::sqrt(3.f)), 0.01f));
    EXPECT_THAT(PositionOf("Ring/C"), IsNear(Vector2(0, 2 - std::sqrt(3.f)), 0.01f));
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Sprite Missing Fix me: Reed")));
}

}  // namespace
