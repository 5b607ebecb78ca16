/*
 * Builds small scenes from JSON around a spline, lets a decorator dress it, and reads the result
 * back from the sprites below it. The fixture's string helpers make the JSON; Decorate and
 * DecorateQuickly load it, and Xs, Orders and Each turn the sprites into lists to compare. The
 * later tests load the themed level or nest scene decorators, and then switch, randomise or clear
 * them. Each load makes another scene the running one, so references taken from an earlier one
 * must not be used after it.
 */
#include "platform/content/bake.h"
#include "platform/physics/queries.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "support/scene_test.h"
#include "terrain/generation/scene_decorator.h"
#include "terrain/spline/decorators/quick_decorator.h"

namespace Zephrin2d {
namespace {

using testing::FloatNear, testing::Pointwise, testing::UnorderedElementsAre;

// 10 long and starting at x = 0, so on this run a sprite's x is also its distance along the
// spline.
constexpr std::string_view flat = "[[0, 0], [10, 0]]";
/// Ground 4 long, a wall 2 high, and ground 6 long.
constexpr std::string_view step = "[[0, 0], [4, 0], [4, 2], [10, 2]]";
// The built-in sprite is 1 by 1, which the contiguous cases and the offsets count on.
const std::string square = R"({"spr": "builtin/white"})";
const std::string perSegment = R"("architectureMode": "PER_SEGMENT")";

class Decorators : public SceneTest {
protected:
    // The cases fill this by position as well as by name, so points and data must stay the first
    // two fields. The strings after points are JSON members without braces, which Decorate puts
    // into the scene's text.
    struct Setup {
        std::string_view points = flat;
        std::string data;  ///< The group's, after its scale of 1.
        std::string lists = R"("grounds": [)" + square + "]";
        std::string material = R"("renderOrderType": "NONE")";
        std::string architecture = R"("aspect": "AUTO")";
        float scaleX = 1;
    };

    static std::string Spline(std::string_view points) {
        return fmt::format(R"({{"type": "BezierSpline", "spline": {{"m_IsOpenEnded": true, "m_ControlPoints": {}}}}})",
                           points);
    }

    // The scene is loaded without a bake, so the decorator is refreshed by hand. Minimum and
    // maximum scale are both 1, which keeps sprite sizes known unless the group's data turns to
    // other scale settings.
    SplineDecorator& Decorate(const Setup& setup) {
        Load(fmt::format(
            R"({{"name": "Line", "scale": [{}, 1], "components": [{}, {{"type": "Terrain2DArchitecture", {}}},
            {{"type": "SplineDecorator", "decorationMaterial": {{ {}, "groupHolders": [
              {{"group": {{"groupData": {{"minScale": 1, "maxScale": 1, {}}}, {}}}}}]}}}}]}})",
            setup.scaleX, Spline(setup.points), setup.architecture, setup.material, setup.data, setup.lists));
        Get<SplineDecorator>("Line").Refresh(false);
        return Get<SplineDecorator>("Line");
    }

    void DecorateQuickly(std::string_view members, std::string_view points = flat, float scaleX = 1) {
        LoadBaked(fmt::format(R"({{"name": "Line", "scale": [{}, 1], "components": [{},
            {{"type": "QuickDecorator", "decorations": [{}], {}}}]}})",
                              scaleX, Spline(points), square, members));
    }

    // The element type follows from what read returns, so one helper lists positions, orders,
    // colours or angles. The list has the order in which the sprites are found below the object.
    template <class Read>
    auto Each(Read read, std::string_view path = "Line") const {
        std::vector<decltype(read(std::declval<SpriteRenderer&>()))> values;
        for (SpriteRenderer* sprite : At(path).FindAllBelow<SpriteRenderer>()) values.push_back(read(*sprite));
        return values;
    }
    /// The themed level, resumed from the pause it opens in, with its hero standing on the meadow.
    void PlayThemes() {
        StartUp();
        LoadScene("scenes/courses/Themes");
        // ASSERT_TRUE needs a function that returns void, and it leaves only this helper: after a
        // failed script the calling test still goes on.
        ASSERT_TRUE(PlayScript("wait 30\nkey Escape tap"));
        StepSeconds(0.5f);
    }

    std::vector<float> Xs(std::string_view path = "Line") const {
        return Each([](SpriteRenderer& sprite) { return sprite.GetTransform().Position().x; }, path);
    }
    std::vector<int> Orders() const {
        return Each([](SpriteRenderer& sprite) { return sprite.sortingOrder; });
    }

    // The same key stands at two levels: outside it is the kind of distribution, inside it is the
    // stretch of spline to spread over.
    static std::string Evenly(std::string_view kind, std::string_view over, int amount, float edge = 0) {
        return fmt::format(R"("distributionType": "{}", "evenlyDistributionSettings":
            {{"distributionType": "{}", "distributedAmount": {}, "emptyDistanceToEdges": {}}})",
                           kind, over, amount, edge);
    }
    static std::string ByDistance(std::string_view over, std::string_view members) {
        return fmt::format(
            R"("distributionType": "DISTANCE", "distanceDistributionSettings": {{"distributionType": "{}", {}}})", over,
            members);
    }
};

TEST_F(Decorators, ATemplateWithoutARendererOfItsOwnIsMeasuredByAllItsParts) {
    // A square of 1 by 1 at x = 1, and one at x = 5 that is switched off.
    const auto parts = [](std::string_view name, std::string_view root) {
        return fmt::format(R"({{"name": "{}", "components": [{}], "children": [
            {{"name": "On", "position": [1, 0], "components": [{{"type": "SpriteRenderer", "sprite": "builtin/white"}}]}},
            {{"name": "Off", "position": [5, 0], "active": false,
              "components": [{{"type": "SpriteRenderer", "sprite": "builtin/white"}}]}}]}})",
                           name, root);
    };
    Load(parts("Bare", "") + ", " + parts("Drawn", R"({"type": "SpriteRenderer", "sprite": "builtin/white"})"));
    // Bare reaches to 5 + 0.5 = 5.5, so without a renderer on the root even the switched-off part
    // counts. Drawn reaches to 1 + 0.5 = 1.5, so there it does not.
    for (const auto& [name, right] : {std::pair("Bare", 5.5f), {"Drawn", 1.5f}}) {
        const Decoration decoration{.objToInstantiate = &At(name)};
        EXPECT_FLOAT_EQ(decoration.GetBounds().Max().x, right) << name;
    }
}

TEST_F(Decorators, EachDistributionPlacesWhereItsRuleSays) {
    const std::string_view decorated = "ALL_SPLINE__ONLY_SEGMENTS_WITH_DECORATIONS";
    const std::string contiguous = R"("continuousDistributionSettings": {"margin": 1, "emptyDistanceToEdges": 0.5})";
    // Three sprites with edges sit 10 / 2 = 5 apart. Two for a loop also sit 5 apart, but leave
    // out the start. Three plain ones on the 4 + 6 of ground sit 10 / 4 = 2.5 apart, the wall not
    // counted. Edges of 2.25 overlap on the ground of 4, so both sprites fall on its middle, x =
    // 2; on the ground of 6 they leave 1.5, cut into steps of 0.5 from 6.25, which gives 6.75 and
    // 7.25.
    const std::pair<Setup, std::vector<float>> cases[] = {
        {{.data = Evenly("EVENLY_WITH_EDGES", "ALL_SPLINE", 3)}, {0, 5, 10}},
        {{.data = Evenly("EVENLY_FOR_LOOP", "ALL_SPLINE", 2)}, {5, 10}},
        {{step, Evenly("EVENLY", decorated, 3)}, {2.5, 5, 7.5}},
        {{step, Evenly("EVENLY_WITH_EDGES", "ON_EACH_SEGMENT", 2, 1)}, {1, 3, 5, 9}},
        {{.points = step, .data = Evenly("EVENLY", "ON_EACH_SEGMENT", 2, 2.25), .architecture = perSegment},
         {2, 2, 6.75, 7.25}},
        {{.data = ByDistance("ALL_SPLINE", R"("distance": 2, "startAt": 2, "emptyDistanceToEdges": 3)")}, {3, 5, 7}},
        {{step, ByDistance(decorated, R"("distance": 2.5, "emptyDistanceToEdges": 0.5)")}, {0, 2.5, 6, 8.5}},
        {{step, ByDistance("ON_EACH_SEGMENT", R"("distance": 3, "emptyDistanceToEdges": 0.5)")}, {0.5, 3.5, 4.5, 7.5}},
        {{.points = step,
          .data = ByDistance("ON_EACH_SEGMENT", R"("distance": 2, "startAt": 1, "coverage": 2.5)"),
          .architecture = perSegment},
         {1, 3, 5, 7}},
        {{"[[0, 0], [4.25, 0], [4.25, 2], [10, 2]]", contiguous}, {1, 3, 5.25, 7.25}},
        {{.points = "[[0, 0], [3.25, 0], [6.5, 0]]", .data = contiguous, .architecture = perSegment}, {1, 3.75}},
        // The first segment ends its coverage exactly at its end, without the slack beyond it.
        {{.data = ByDistance("ON_EACH_SEGMENT", R"("distance": 10.000005)"), .architecture = perSegment}, {0}},
        {{.data = contiguous, .scaleX = 0}, {}},
        {{.data = R"("distributionType": "RANDOM")", .scaleX = 0}, {}},
    };
    // The first distance case starts at 3, the larger of its startAt of 2 and its edge of 3. In
    // the first contiguous case the edge is 0.5 and the margin 1, so the sprites span 0.5 to 1.5
    // and 2.5 to 3.5, with centres 1 and 3; a third would pass the end at 3.75.
    for (const auto& [setup, expected] : cases) {
        Decorate(setup);
        EXPECT_THAT(Xs(), Pointwise(FloatNear(0.01f), expected)) << setup.data;
    }

    // A count beyond what is placed still sets the spacing.
    Decorate({.data = Evenly("EVENLY", "ALL_SPLINE", 200'000)});
    // The spacing is 10 / 200001, about 0.00005, which the tolerance of the cases above could not
    // tell from 0.
    EXPECT_NEAR(std::ranges::min(Xs()), 10 / 200'001.f, 1e-6f);

    // Random gaps give the group its node on a run where nothing fits.
    Decorate({.points = "[[0, 0], [0.5, 0]]", .data = R"("distributionType": "RANDOM")"});
    EXPECT_TRUE(Xs().empty());
    EXPECT_EQ(At("Line/Decorations").GetTransform().ChildCount(), 1);

    // A density and a distance are put right only by the kinds that use them.
    for (const auto& [kind, density, distance] :
         {std::tuple("CONTIGUOUS", 50.f, 0.f), {"RANDOM", 20.f, 0.f}, {"DISTANCE", 50.f, 0.1f}}) {
        // Each kind starts from a density of 50 and a distance of 0. RANDOM brings the density
        // down to 20, DISTANCE raises the distance to 0.1, and CONTIGUOUS touches neither.
        const SplineDecorator& decorator =
            Decorate({.data = fmt::format(
                          R"("distributionType": "{}", "randomDistributionSettings": {{"density": 50}},
               "distanceDistributionSettings": {{"distance": 0}})",
                          kind)});
        const DecorationGroupData& data = decorator.decorationMaterial->groupHolders[0].group->groupData;
        EXPECT_EQ(std::pair(data.randomDistributionSettings.density, data.distanceDistributionSettings.distance),
                  std::pair(density, distance))
            << kind;
    }

    // A run of no type takes its turn of the neutral stream, so the ground after it is dressed otherwise than the
    // ground after a bare wall.
    const auto scales = [&](std::string_view angles) {
        // The scales are drawn at random between 1 and 2, which makes the state of the random
        // stream visible in the sprites.
        Decorate({.points = step,
                  .data = Evenly("EVENLY_WITH_EDGES", "ON_EACH_SEGMENT", 3) +
                          R"(, "sequenceType": "RANDOM", "useProportionalScale": false,
                          "vecMinScale": [1, 1, 1], "vecMaxScale": [2, 2, 2])",
                  .architecture = fmt::format(R"("aspect": "AUTO", "overrideAngle": {{ {} }})", angles)});
        return Each([](SpriteRenderer& sprite) { return sprite.GetTransform().LocalScale().x; });
    };
    const std::vector<float> afterAWall = scales(R"("replaceSegments": false)");
    const std::vector<float> afterNothing =
        scales(R"("replaceSegments": true, "replaceWallsWith": "NONE", "replaceLeftWallsWith": "NONE")");
    // Two grounds carry three sprites each, and the wall has no list. The sizes are asserted
    // because the comparisons below read the halves by offset.
    ASSERT_EQ(afterAWall.size(), 6);
    ASSERT_EQ(afterNothing.size(), 6);
    EXPECT_TRUE(std::equal(afterAWall.begin(), afterAWall.begin() + 3, afterNothing.begin()));
    EXPECT_FALSE(std::equal(afterAWall.begin() + 3, afterAWall.end(), afterNothing.begin() + 3));
}

TEST_F(Decorators, RandomPlacementComesInPairsFollowsItsSeedAndFillsItsShareOfAMirroredSegment) {
    const std::string random = R"("distributionType": "RANDOM", "randomDistributionSettings": {"density": 0.45})";
    SplineDecorator& decorator = Decorate({"[[0, 0], [100, 0]]", random});
    const std::vector<float> first = Xs();
    ASSERT_GT(first.size(), 4);
    EXPECT_EQ(first[1], first[2]);
    // Rebuilding reuses the seeds and so gives the same places; randomising replaces them.
    decorator.RebuildAll(true);
    EXPECT_EQ(Xs(), first);
    decorator.RandomizeDecorations();
    EXPECT_NE(Xs(), first);

    // Mirrored, the run of 10 goes to the left. A length taken as negative would leave it bare.
    Decorate({.data = random, .architecture = perSegment, .scaleX = -1});
    EXPECT_EQ(Xs().size(), 5);
}

TEST_F(Decorators, OrdersAndDepthsAreEachUsedOnceWithinTheirRange) {
    const auto material = [](std::string_view type, std::string_view depths) {
        return fmt::format(R"("renderOrderType": "{}", "depthDelta3DManagementType": "MANUAL",
            "global_range_auto": {{"range2D": [10, 12], "range3D": {}, "depthDelta": 0.25}})",
                           type, depths);
    };
    for (const char* type : {"LAYERS_2D", "LAYERS_2D_AND_Z_DEPTH_3D"}) {
        // Three sprites go on one segment and the range 10 to 12 has three orders, so each is used
        // once. The depth range has no length here, which must not disturb the orders.
        Decorate({.data = Evenly("EVENLY", "ON_EACH_SEGMENT", 3),
                  .material = material(type, "[1, 1]"),
                  .architecture = perSegment});
        EXPECT_THAT(Orders(), UnorderedElementsAre(10, 11, 12)) << type;
    }
    // A range of 1 in steps of 0.25 gives four depths for four sprites; the far end, 1, is not
    // used.
    Decorate({.data = Evenly("EVENLY", "ALL_SPLINE", 4), .material = material("Z_DEPTH_3D", "[0, 1]")});
    EXPECT_THAT(Each([](SpriteRenderer& sprite) { return sprite.GetTransform().Position().z; }),
                UnorderedElementsAre(0, 0.25, 0.5, 0.75));
}

TEST_F(Decorators, ATemplatesOwnSortingGroupTakesTheOrderOfItsOnlySprite) {
    Provide("templates/tuft", R"({"name": "Tuft", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"},
        {"type": "SortingGroup", "sortingOrder": 99}]})");
    Decorate({.data = Evenly("EVENLY", "ALL_SPLINE", 1),
              .lists = R"("grounds": [{"objToInstantiate": "templates/tuft"}])",
              .material = R"("renderOrderType": "LAYERS_2D", "global_range_auto": {"range2D": [10, 10]})"});
    EXPECT_EQ(Orders(), std::vector{10});
    EXPECT_EQ(At("Line").FindBelow<Platform::SortingGroup>()->sortingOrder, 10);
}

TEST_F(Decorators, ADecorationTiltsWithinItsLimitMovesAlongItsOwnUpAndAveragesTints) {
    // The wall falls from (4, 0) to (4, -2), so its sprite starts from the middle, (4, -1). Its
    // turn is clamped to 30 degrees clockwise, read as 330. The absolute offset of 1 and the
    // relative one of 1 times a height of 1 add up to 2 along the sprite's own up: 2 * (sin 30,
    // cos 30) = (1, 1.73). The colour is the mean of the group's blue and the decoration's red.
    Decorate(
        {.points = "[[0, 0], [4, 0], [4, -2], [10, -2]]",
         .data = Evenly("EVENLY", "ON_EACH_SEGMENT", 1) + R"(, "absoluteOffsetMin": 1, "absoluteOffsetMax": 1,
                  "renderOptions": {"useTint": true, "tintColor": [0, 0, 1]})",
         .lists =
             R"("decorationsGroupsMode": "GroundWallsCeiling", "walls": [{"spr": "builtin/white", "allDefault": false, "defaultRotation": false,
                  "maxRotation": 30, "relativeOffsetY": 1, "useTint": true, "tint": [1, 0, 0]}])"});
    const SpriteRenderer& sprite = *At("Line").FindAllBelow<SpriteRenderer>().at(0);
    EXPECT_NEAR(sprite.GetTransform().Euler().z, 330, 0.01);
    EXPECT_THAT(sprite.GetTransform().PositionXY(), IsNear(Vector2(4 + 1, -1 + std::sqrt(3.f)), 0.01f));
    EXPECT_EQ(sprite.color, Color(0.5f, 0, 0.5f));
}

TEST_F(Decorators, AnEditRebuildsOnlyItsSegmentsAndSeedsStayWithTheirs) {
    Provide("templates/pole",
            R"({"name": "Pole", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})");
    // Every segment gets two sprites, one from the picture and one from the template, hence the
    // factor of 2 in the counts below.
    SplineDecorator& decorator =
        Decorate({.points = "[[0, 0], [2, 0], [4, 0], [6, 0], [8, 0], [10, 0], [12, 0]]",
                  .data = Evenly("EVENLY", "ON_EACH_SEGMENT", 1),
                  .lists = R"("grounds": [{"spr": "builtin/white", "objToInstantiate": "templates/pole"}])",
                  .architecture = perSegment});
    decorator.seedsBySplineSegment = {{5, 77}};
    decorator.StoreSeeds();
    const Ref<SceneObject> farAway = decorator.perSegmentData[5].createdObjects[0];

    // The new point splits the first segment, so the later ones move up by one and the seed of
    // segment 5 goes to 6. Removing the point moves it back.
    decorator.spline->AddPointAfterIndex(0, {1, 0, 0}, true);
    decorator.Refresh(false);
    EXPECT_EQ(Xs().size(), 2 * 7);
    EXPECT_EQ(decorator.seedsBySplineSegment, (std::map<int, int>{{6, 77}}));

    decorator.refreshOnNextUpdate = false;
    decorator.spline->RemovePoint(1, true);
    decorator.Refresh(false);
    EXPECT_EQ(Xs().size(), 2 * 6);
    EXPECT_EQ(decorator.seedsBySplineSegment, (std::map<int, int>{{5, 77}}));
    // Its segment changed index twice without being edited itself, so the very same object must
    // still be there.
    EXPECT_TRUE(farAway);

    // The end point starts no segment, but the last one ends at it.
    const Ref<SceneObject> first = decorator.perSegmentData[0].createdObjects[0];
    decorator.refreshOnNextUpdate = false;
    // The last segment now runs from 10 to 20 with its middle at 15. Its old object is gone, while
    // the one on the first segment stays.
    decorator.spline->SetPointPosition(6, {20, 0, 0}, true);
    decorator.Refresh(false);
    EXPECT_TRUE(first);
    EXPECT_FALSE(farAway);
    EXPECT_NEAR(std::ranges::max(Xs()), 15, 0.01f);
}

TEST_F(Decorators, GroupSeedsOfTheHoldersOutliveASingleSegmentAndAReload) {
    const std::string group =
        R"({"group": {"groupData": {"distributionType": "RANDOM"}, "grounds": [{"spr": "builtin/white"}]}})";
    LoadBaked(fmt::format(R"({{"name": "Line", "components": [{}, {{"type": "Terrain2DArchitecture"}},
        {{"type": "SplineDecorator", "_seedsByGroupsKeys": [1, 2], "_seedsByGroupsValues": [77, 9],
          "_seedsBySplineSegmentKeys": [0], "_seedsBySplineSegmentValues": [5], "decorationMaterial": {{"groupHolders": [{}, {}]}}}}]}})",
                          Spline(flat), group, group));
    auto& decorator = Get<SplineDecorator>("Line");
    // A spline of one segment still keeps the seed of its second group; what is stored is written again only when a
    // seed is.
    EXPECT_EQ(decorator.seedsByGroupIndex, (std::map<int, int>{{1, 77}, {2, 9}}));
    const std::string fill = decorator.decorationMaterial->groupHolders[0].group->GetName() + " (fill)";
    // A leftover child with the name of the group's fill, planted to see that randomising the
    // group clears it away.
    Scene::Create(fill, &At("Line/Decorations").GetTransform());
    decorator.RandomizeDecorationGroup(decorator.decorationMaterial->groupHolders[0]);
    EXPECT_FALSE(At("Line/Decorations").GetTransform().FindChild(fill));
    // Writing a seed stores the whole map again. Key 0 is new, 1 is kept, and 2 is dropped, as the
    // material has only the groups 0 and 1.
    EXPECT_EQ(decorator._seedsByGroupsKeys, (std::vector{0, 1}));
    decorator.RebuildAll(true);
    EXPECT_EQ(decorator.seedsByGroupIndex.size(), 2u);
    EXPECT_EQ(decorator.seedsByGroupIndex.at(1), 77);

    // Lists of a hand-made file that do not pair up are left alone, with a word to the designer, and the seeds by
    // segment are still read.
    decorator._seedsByGroupsValues.pop_back();
    // Two keys now face a single value, so the map by group comes out empty rather than half read.
    decorator.RebuildAll(true);
    EXPECT_THAT(decorator.seedsByGroupIndex, IsEmpty());
    EXPECT_EQ(decorator.seedsBySplineSegment, (std::map<int, int>{{0, 5}}));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("'Line' could not load its decoration seeds by group")));
}

TEST_F(Decorators, TheSplinesColoursComeBeforeTheMaterials) {
    SplineDecorator& decorator = Decorate({.data = Evenly("EVENLY", "ALL_SPLINE", 1) +
                                                   R"(, "renderOptions": {"useTint": true, "tintColor": [0, 0, 1]})"});
    const auto rebuiltColor = [&] {
        decorator.RebuildAll(false);
        return At("Line").FindBelow<SpriteRenderer>()->color;
    };
    RenderGradientColor& global = decorator.decorationMaterial->globalGradientColor;
    // The gradient has a single colour key, so a random pick from it is green every time. The
    // steps then show what wins over what: the material's gradient over the group's blue, the
    // local tint over that gradient, and the spline's own gradient over both.
    global = {true, {.colorKeys = {{0, {0, 1, 0}}}, .alphaKeys = {{0, 1}}}, nullptr, GradientType::PER_ELEMENT_RANDOM};
    EXPECT_EQ(rebuiltColor(), Color(0, 1, 0));
    decorator.localTints[0] = {.useTint = true, .manualTint = {1, 0, 0}};
    EXPECT_EQ(rebuiltColor(), Color(1, 0, 0));
    decorator.splineGradientColor = global;
    EXPECT_EQ(rebuiltColor(), Color(0, 1, 0));
}

TEST_F(Decorators, AQuickDecorationsSpriteAndTemplateEachRiseByTheirOwnHeight) {
    Provide(
        "templates/mast",
        R"({"name": "Mast", "scale": [1, 4], "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})");
    // Both are offset by 1 times their height: the sprite is 1 tall and rises to 1, the mast is
    // scaled to 4 and rises to 4.
    LoadBaked(fmt::format(R"({{"name": "Line", "components": [{}, {{"type": "QuickDecorator", "distributedAmount": 1,
        "scaleMin": 1, "scaleMax": 1, "relativeOffsetMin": 1, "relativeOffsetMax": 1,
        "decorations": [{{"spr": "builtin/white", "objToInstantiate": "templates/mast"}}]}}]}})",
                          Spline(flat)));
    EXPECT_THAT(Each([](SpriteRenderer& sprite) { return sprite.GetTransform().Position().y; }),
                Pointwise(FloatNear(0.01f), {1.f, 4.f}));
}

TEST_F(Decorators, TheQuickDecoratorPlacesByItsOwnRules) {
    const std::string unit = R"("scaleMin": 1, "scaleMax": 1, )";
    // maxCreatedObjects cuts the list but not the spacing: four sprites sit 10 / 5 = 2 apart, and
    // the first two are placed. Contiguous sprites here count the margin twice, 1 + 2 * 1 = 3
    // between centres, where the SplineDecorator cases have 2.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {R"("distributedAmount": 3)", {0, 5, 10}},
        {R"("distribution": "EVENLY", "distributedAmount": 4, "maxCreatedObjects": 2)", {2, 4}},
        {R"("distribution": "DISTANCE", "distanceDistributionSettings": {"startAt": 2, "distance": 3})", {2, 5, 8}},
        {R"("distribution": "CONTIGUOUS", "margin": 1)", {0.5, 3.5, 6.5, 9.5}},
    };
    for (const auto& [members, expected] : cases) {
        DecorateQuickly(unit + members);
        EXPECT_THAT(Xs(), Pointwise(FloatNear(0.01f), expected)) << members;
    }

    // The pending order is kept with the scene.
    DecorateQuickly(R"("order": "RANDOM_NO_REPEAT", "noRepeatIndices": [0], "distributedAmount": 2)");
    EXPECT_EQ(Xs().size(), 2);

    const std::string tiny = R"("distribution": "CONTIGUOUS", "scaleMin": 0.1, "scaleMax": 0.1)";
    DecorateQuickly(tiny, "[[0, 0], [0.5, 0]]");
    // 0.5 / 0.1 = 5 sprites fill the run exactly; rounding must not cost the last one.
    EXPECT_EQ(Xs().size(), 5);
    DecorateQuickly(tiny, flat, 0);
    EXPECT_THAT(Xs(), IsEmpty());

    DecorateQuickly(R"("distributedAmount": 3, "renderOrderType": "LAYERS_2D_AND_Z_DEPTH_3D",
                       "sortingLayerOptions": {"orderInLayerMin": 10, "orderInLayerMax": 12})");
    EXPECT_THAT(Orders(), UnorderedElementsAre(10, 11, 12));
    DecorateQuickly(R"("distributedAmount": 3, "renderOrderType": "LAYERS_2D_AND_Z_DEPTH_3D",
                       "sortingLayerOptions": {"orderInLayerMin": 12, "orderInLayerMax": 10})");
    // A minimum above the maximum leaves no range to draw orders from, so the sprites stay at 0
    // and nothing is logged.
    EXPECT_THAT(Orders(), ElementsAre(0, 0, 0));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Decorators, AQuickDecorationsTurnIsItsFullTurnClampedToItsLimit) {
    // Running down and to the left, the full turn is more than half a turn, and is clamped as it stands.
    const std::pair<std::string_view, float> cases[] = {{"[[0, 0], [-10, -1]]", 15}};
    // The direction (-10, -1) is a turn of about 185.7 degrees, which clamps to 15. Taken the
    // short way round it would be -174.3 and clamp to -15.
    for (const auto& [points, turn] : cases) {
        LoadBaked(fmt::format(R"({{"name": "Line", "components": [{}, {{"type": "QuickDecorator",
            "distribution": "CONTIGUOUS", "decorations": [{{"spr": "builtin/white", "allDefault": false,
            "defaultRotation": false, "maxRotation": 15}}]}}]}})",
                              Spline(points)));
        EXPECT_THAT(Each([](SpriteRenderer& sprite) { return Maths::DeltaAngle(0, sprite.GetTransform().Euler().z); }),
                    testing::Each(FloatNear(turn, 0.01f)))
            << points;
    }
}

TEST_F(Decorators, BareSplinesAreThemedAlikeEveryTimeAndStaySolidThroughAToggle) {
    EXPECT_EQ(Platform::BakeScene("scenes/courses/Themes")->ToJson(),
              Platform::BakeScene("scenes/courses/Themes")->ToJson());
    PlayThemes();
    const std::vector<float> placed = Xs("Land/Grotto");
    EXPECT_EQ(At("Land/Grotto/Decorations").GetTransform().ChildCount(), 4);

    auto& theme = Get<SceneDecorator>("Land");
    // Off and on within one frame, the ground must stay under the hero. Half a second is long
    // enough for a fall to show in his height.
    theme.SetEnabled(false);
    theme.SetEnabled(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(PositionOf("Hero").y, 0, 0.05f);

    // With a material of its own, the ground also stays while the decorator is off.
    Get<Terrain2D>("Land/Meadow").materialHolders[0].terrainMaterial = theme.tagDecorators[0].terrainMaterial;
    // While the decorator is off, the grotto has no sprites, but the meadow's own material keeps
    // the ground solid. Back on, the sprites return to the same places.
    for (const bool enabled : {false, true}) {
        theme.SetEnabled(enabled);
        StepSeconds(0.5f);
        EXPECT_NEAR(PositionOf("Hero").y, 0, 0.05f);
        EXPECT_EQ(Xs("Land/Grotto"), enabled ? placed : std::vector<float>());
        EXPECT_FALSE(At("Land").FindBelow<SplineLineRenderer>());
    }
}

TEST_F(Decorators, AGrayBoxDrawsLinesInPlaceOfTerrainAndAnInnerDecoratorTakesOver) {
    const std::string box =
        R"("tag": "Rock", "components": [{"type": "BezierSpline", "spline": [[0, 0], [4, 0], [4, -2], [0, -2]]}])";
    const std::string themes =
        R"("tagDecorators": [{"tag": "Rock", "terrainMaterial": "assets/terrain/cave", "grayBoxColor": [1, 0, 0]}])";
    // Both arguments are used twice, so the two decorators share the theme and the two boxes the
    // same spline; the inner box stands 10 to the right.
    Load(fmt::format(
        R"({{"name": "Outer", "components": [{{"type": "SceneDecorator", "sceneMode": "GRAYBOX", {0}}}], "children": [
        {{"name": "Sketch", {1}}},
        {{"name": "Inner", "position": [10, 0], "components": [{{"type": "SceneDecorator", {0}}}], "children": [{{"name": "Done", {1}}}]}}]}})",
        themes, box));

    const LineRenderer& line = *At("Outer/Sketch").FindBelow<LineRenderer>();
    EXPECT_EQ(line.StartColor(), Color(1, 0, 0));
    EXPECT_EQ(line.StartWidth(), 0.5f);
    // (2, -1) is the middle of the outer box, which is drawn as lines and is not solid. (12, -1)
    // is the middle of the inner one, which is built as terrain.
    EXPECT_FALSE(Platform::Physics::OverlapPoint({2, -1}));
    EXPECT_TRUE(Platform::Physics::OverlapPoint({12, -1}));
    EXPECT_FALSE(At("Outer/Inner").FindBelow<LineRenderer>());
    // The spline below the inner decorator does not count as in use by the outer one.
    EXPECT_EQ(Get<SceneDecorator>("Outer").GetAllSceneSplines({}, false, SceneDecorator::ViewMode::IN_USE).size(), 1);

    auto& outer = Get<SceneDecorator>("Outer");
    auto& inner = Get<SceneDecorator>("Outer/Inner");
    EXPECT_THAT(SceneDecorator::FindAllChildrenSceneDecorators(outer), ElementsAre(&inner));
    EXPECT_EQ(SceneDecorator::FindActiveParentSceneDecoratorUntilRoot(inner), &outer);
    // Switched off, the inner one hands its splines to the outer one's gray box, and takes them back.
    inner.SetEnabled(false);
    ASSERT_TRUE(At("Outer/Inner").FindBelow<LineRenderer>());
    EXPECT_EQ(At("Outer/Inner").FindBelow<LineRenderer>()->StartColor(), Color(1, 0, 0));
    EXPECT_FALSE(Platform::Physics::OverlapPoint({12, -1}));
    inner.SetEnabled(true);
    EXPECT_FALSE(At("Outer/Inner").FindBelow<LineRenderer>());
    EXPECT_TRUE(Platform::Physics::OverlapPoint({12, -1}));
    // Without the tag the inner decorator has no theme for its box, so a refresh of the outer one
    // draws it as a gray box, although the inner one is still enabled.
    inner.RemoveTagAndRefreshAll("Rock"_name);
    outer.RefreshScene(true);
    EXPECT_FALSE(Platform::Physics::OverlapPoint({12, -1}));
    EXPECT_TRUE(At("Outer/Inner").FindBelow<LineRenderer>());
    outer.ClearScene();
    EXPECT_FALSE(At("Outer").FindBelow<LineRenderer>());
}

TEST_F(Decorators, RandomizingAThemeGivesANewLayoutAndTheTerrainKeepsItsMaterial) {
    PlayThemes();
    const std::vector<float> placed = Xs("Land/Grotto");
    auto& theme = Get<SceneDecorator>("Land");
    // Recolouring leaves the sprites in their places; randomising the scene draws a new layout.
    theme.RandomizeColors(false);
    EXPECT_EQ(Xs("Land/Grotto"), placed);
    theme.RandomizeScene(false);
    EXPECT_NE(Xs("Land/Grotto"), placed);

    // The hero stays up only if the terrain is still solid once the randomised theme is switched
    // off.
    theme.SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_NEAR(PositionOf("Hero").y, 0, 0.05f);
}

}  // namespace
}  // namespace Zephrin2d
