/*
 * Checks decoration data without placing any decorations: the order in which a group hands them
 * out, how a material divides and copies its render ranges, how a mesh is subdivided, and which
 * methods can be found by name. The material tests provide a small group and a material as JSON in
 * memory, load the material and call its methods directly. Later checks in a test build on the
 * calls before them, since those change the same material.
 */
#include "platform/content/assets.h"
#include "platform/reflect/type_info.h"
#include "platform/render/mesh.h"
#include "support/scene_test.h"
#include "terrain/spline/decoration/decoration_material.h"
#include "terrain/spline/decoration/decoration_sequencers.h"
#include "terrain/spline/utils/mesh_subdivision.h"

namespace Zephrin2d {
namespace {

class DecorationData : public SceneTest {
protected:
    // Takes JSON members without the outer braces, and provides both assets again under the same
    // paths on each call. The three grounds carry nothing but a name, which is what Take strings
    // together.
    DecorationMaterial& LoadMaterial(std::string_view members) {
        Provide("assets/group",
                R"({"type": "DecorationGroup", "grounds": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
        Provide("assets/material", fmt::format(R"({{"type": "DecorationMaterial", {}}})", members));
        return Platform::Assets::Load<DecorationMaterial>("assets/material");
    }

    static std::string Take(IDecorationGroupRandomizer& sequencer, int count) {
        std::string names;
        // The current decoration is read before the step, so the first one counts.
        for (; count > 0; --count, sequencer.NextDecorationIndex()) names += sequencer.GetCurrentDecoration()->name;
        return names;
    }
};

TEST_F(DecorationData, SequencesReplayAndLeaveTheSharedGeneratorAlone) {
    using enum DecorationGroupData::SequenceType;
    DecorationGroupHolder& holder = LoadMaterial(R"("groupHolders": [{"group": "assets/group"}])").groupHolders[0];
    // A copy of the generator's state, compared after the runs: a draw from the global generator
    // by a sequencer would show.
    const Platform::RandomGenerator shared = Random::Global();
    DecorationGroupRandomizerByTerrainType byType(holder, 7);
    DecorationGroupRandomizerBySegmentIndex bySegment(holder, 7);

    std::map<DecorationGroupData::SequenceType, std::string> taken;
    for (const auto type : {SORT, RANDOM, RANDOM_NO_REPEAT, RANDOM_REPEAT_MAX_3}) {
        holder.group->groupData.sequenceType = type;
        // Both sequencers were built before the type changed, and start over here with the same
        // seed, which makes their strings comparable.
        byType.Restart();
        bySegment.Restart();
        taken[type] = Take(byType, 12);
        EXPECT_EQ(Take(bySegment, 12), taken[type]);
    }
    EXPECT_EQ(taken[SORT], "abcabcabcabc");
    // Each block of three is a rotation of the list and holds every name once. A repeat can still
    // fall between blocks, as in cab followed by bca.
    EXPECT_THAT(taken[RANDOM_NO_REPEAT], testing::MatchesRegex("(bca|cab){4}"));
    EXPECT_TRUE(std::ranges::is_permutation(taken[RANDOM_REPEAT_MAX_3].substr(0, 6), std::string("aabbcc")));
    EXPECT_EQ(Random::Global(), shared);

    // The group has grounds only, so a ceiling finds no decoration and gives null.
    byType.terrainType = TerrainType::CEILING;
    EXPECT_EQ(byType.GetCurrentDecoration(), nullptr);
}

TEST_F(DecorationData, EnabledGroupsShareTheRangeFromTheFront) {
    DecorationMaterial& material = LoadMaterial(R"("groupHolders": [{"group": "assets/group"},
        {"group": "assets/group", "enabled": false}, {"group": "assets/group"}, {}])");
    const auto orders = [](const RenderRange& range) { return std::pair(range.range2D.min, range.range2D.max); };
    const auto& holders = material.groupHolders;
    // Two of the four holders are enabled and have a group, so the orders 0 to 99 are cut into two
    // halves of 50. The first holder gets the upper half and the depths -5 to 0; the third number
    // of a depth range is its span.
    EXPECT_EQ(orders(holders[0].range_auto), std::pair(50, 99));
    EXPECT_EQ(orders(holders[2].range_auto), std::pair(0, 49));
    EXPECT_EQ(holders[0].range_auto.range3D, Vector3(-5, 0, 5));

    material.RecalculateAutoValues();
    EXPECT_EQ(holders[2].range_auto.range3D, Vector3(0, 4.75f, 4.75f));

    material.global_range_2D_dependency.range2D = {0, 10, 11};
    material.RecalculateManualValues();
    material.RecalculateDependecy2DRanges();
    EXPECT_EQ(orders(holders[0].range_2D_dependency), std::pair(10, 10));

    // One of the four holders goes. The material counts as empty although three remain: their
    // grounds have names but nothing to draw.
    material.Purge();
    EXPECT_EQ(holders.size(), 3u);
    EXPECT_TRUE(material.IsEmpty());
}

TEST_F(DecorationData, OnlyTheHalfOfARangeInUseIsCopiedAndSaved) {
    DecorationMaterial& material = LoadMaterial(R"("renderOrderType": "LAYERS_2D", "globalManagementType": "MANUAL",
        "groupHolders": [{"group": "assets/group", "range_manual": {"range2D": [1, 2], "range3D": [7, 9]}}])");
    DecorationGroupHolder& holder = material.groupHolders[0];
    holder.group->groupData.renderOptions.sortLayers.orderInLayerMax = 30;
    material.RefreshDefaultRange();
    material.CopyCurrentDefaultToManual();
    material.SaveOrderSettingsToHolders();
    // Orders 0 to 30 make a count of 31. Only the 2D half was copied, so the depth of 7 from the
    // file survives until everything is copied below.
    EXPECT_EQ(material.global_range_manual.range2D.count, 31);
    EXPECT_EQ(holder.overrideGroupData.renderOptions.sortLayers.orderInLayerMax, 30);
    EXPECT_EQ(holder.overrideGroupData.renderOptions.sort3D.depthMin, 7);
    material.CopyAllDefaultToManual();
    EXPECT_EQ(holder.range_manual.range3D, Vector3(0, 1, 1));
}

TEST_F(DecorationData, SubdividedTrianglesShareTheirEdges) {
    // Pairs of the level asked for and the cuts each edge ends up with: 5 gives 6 and 7 gives 8,
    // while -1 leaves the triangles as they are.
    for (const auto& [level, cuts] : std::map<int, int>{{-1, 1}, {2, 2}, {3, 3}, {5, 6}, {7, 8}}) {
        // Beyond 16 bits, where packed indices would collide.
        const int first = level == 2 ? 65535 : 0;
        std::vector<Vector3> positions(first);
        positions.insert(positions.end(), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        Mesh mesh;
        mesh.SetPositions(positions);
        mesh.SetTriangles(std::array{first, first + 1, first + 2, first, first + 2, first + 3});

        Utils::MeshHelper2::Subdivide(mesh, level);
        // A square cut 6 ways has 7 * 7 = 49 vertices. Were the points on shared edges made twice,
        // there would be more.
        EXPECT_EQ(CountOf(mesh.Positions()) - first, (cuts + 1) * (cuts + 1));
        ASSERT_EQ(CountOf(mesh.Triangles()), 6 * cuts * cuts);
        const auto corner = [&](int i) { return mesh.Positions()[mesh.Triangles()[i]].XY(); };
        for (int i = 0; i < 6 * cuts * cuts; i += 3) {
            // The cross product is twice a triangle's area, here 1 / (cuts * cuts), so the scaled
            // value is 1. A flipped triangle would give -1.
            EXPECT_NEAR(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)) * cuts * cuts, 1, 1e-3);
        }
        EXPECT_THROW(Utils::MeshHelper2::Subdivide(mesh, 100000), std::invalid_argument);
    }
}

/// Content wires events to these by name, on the decorator and on the assets it reads.
TEST(DecorationPackage, OperationsAreCallableByTheirNames) {
    const std::tuple<std::string_view, const Platform::TypeInfo&, std::vector<std::string_view>> operations[] = {
        {"SplineDecorator",
         Component::StaticType(),
         {"SetDecorationMaterial", "ValidatePerPointData", "RefreshIfSceneDecoratorChanged"}},
        {"QuickDecorator",
         Component::StaticType(),
         {"Redecorate", "Clear", "Purge", "ResetAllDecorationValues", "RestartgroupRandomizer", "ResetOrderedIndices"}},
        {"DecorationGroup",
         Asset::StaticType(),
         {"ResetValues", "ResetAllDecorationValues", "Purge", "RefreshAffectedSplinesInScene"}},
        {"DecorationMaterial",
         Asset::StaticType(),
         {"Purge", "ResetAllGroupValues", "RefreshAffectedDecoratorsInScene", "RefreshDefaultRange",
          "RefreshDefaultAndAutoRanges", "RecalculateManualValues", "RecalculateAutoValues",
          "RecalculateDependecy2DRanges", "CopyAllManualToAuto", "CopyAllAutoToManual", "CopyAllDefaultToManual",
          "CopyCurrentDefaultToManual", "SaveOrderSettingsToHolders", "SetGradientColorsToHolders",
          "RandomizeGradientColorToHolders"}},
        {"Terrain2DArchitectureAngles", Asset::StaticType(), {"ResetValues", "SaveCurrentAsDefaultAngle"}}};
    // A type is looked up by its name together with its base. Method names are compared as exact
    // strings, so renaming a method also means changing the content that calls it.
    for (const auto& [type, base, names] : operations) {
        const Platform::TypeInfo& info = Platform::TypeInfo::Named(type, base);
        for (const std::string_view name : names) {
            EXPECT_TRUE(std::ranges::any_of(info.methods, [&](const auto& method) { return method.name == name; }))
                << type << "." << name;
        }
    }
}

}  // namespace
}  // namespace Zephrin2d
