/*
 * Loads small scenes around one spline, edits or samples it, and compares the outcome with values
 * worked out by hand. The fixture turns a list of points into a scene object named S, optionally
 * with more components beside the spline, and can return the terrain types that a classifier gives
 * its runs. Edits gather in the spline's pending changes until its callbacks run, and a recording
 * component keeps what it was handed so that rebuilds can be counted. Some edits take a closing
 * flag; where a test passes false and then needs the samples, it calls Refresh first. The geometry
 * tests at the end need no scene.
 */
#include "platform/render/line_renderer.h"
#include "platform/scene/hook_schedule.h"
#include "platform/scene/life_cycle.h"
#include "support/scene_test.h"
#include "terrain/spline/components/spline_2d_manager.h"
#include "terrain/spline/components/spline_modifier_with_callbacks.h"
#include "terrain/spline/utils/extension_methods.h"
#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/zephrin_2d_settings.h"

namespace Zephrin2d {
namespace {

using enum TerrainType;
using testing::FloatNear, testing::Pair, testing::Pointwise;

// Keeps a copy of the pending changes at each callback, so a test can see both how many rebuilds
// took place and what each was told. The copy matters because the spline empties its own set once
// the callbacks have run.
class RebuildRecorder final : public SplineModifierWithCallbacks {
    DESCRIBED(RebuildRecorder);

    std::vector<SplineChanges> rebuilds;
    void OnUpdateCallback() override { rebuilds.push_back(changes); }
};
DESCRIBE(RebuildRecorder, SplineModifierWithCallbacks);

class Splines : public SceneTest {
protected:
    // Runs clockwise from the top left corner, so the sides come in the order top, right, bottom,
    // left. The expected terrain types below rely on that order.
    static constexpr auto square = "[[0, 4], [4, 4], [4, 0], [0, 0]]";

    // The text of others is pasted straight after the spline component, so it has to begin with a
    // comma when it isn't empty. Doubled braces are how fmt writes a single one; isOpen prints as
    // true or false, which is valid JSON as it stands.
    static std::string Describe(std::string_view points, bool isOpen, std::string_view others = "") {
        return fmt::format(R"({{"name": "S", "components": [{{"type": "BezierSpline",
            "spline": {{"m_IsOpenEnded": {}, "m_ControlPoints": {}}}}}{}]}})",
                           isOpen, points, others);
    }
    BezierSpline& Make(std::string_view points, bool isOpen, std::string_view others = "") {
        Load(Describe(points, isOpen, others));
        return Get<BezierSpline>("S");
    }
    // Gives one type for each run in the classifier's current list, in spline order. Refresh is
    // called by hand so that the runs are up to date without stepping the scene.
    std::vector<TerrainType> Classify(std::string_view points, bool isOpen, std::string_view aspect) {
        Make(points, isOpen, fmt::format(R"(, {{"type": "Terrain2DArchitecture", "aspect": "{}"}})", aspect));
        auto& arch = Get<Terrain2DArchitecture>("S");
        arch.Refresh();
        std::vector<TerrainType> types;
        for (const SplineSegmentInfo& run : arch.GetCurrentSegmentsInfo()) types.push_back(run.terrType);
        return types;
    }
    void TearDown() override {
        // The flag is static and outlives the scene, so a test that switches it on would otherwise
        // leave it on for the tests after it.
        Platform::LifeCycle::editMode = false;
        SceneTest::TearDown();
    }
};

TEST_F(Splines, AListOfPointsIsAllThatADesignerWrites) {
    // A point may be a bare pair or carry its tangent mode as a third element. The object is
    // turned by 30 degrees so that the checks on the line can tell local positions from world
    // ones.
    LoadBaked(R"({"name": "S", "rotation": 30, "components": [{"type": "SplineLineRenderer"},
        {"type": "BezierSpline", "spline": [[0, 0], [5, 0, "smooth"], [10, 0], [10, 8, "level"]]}]})");
    const auto& spline = Get<BezierSpline>("S");
    EXPECT_EQ(spline.GetRightTangent(0), Vector3::zero);
    // The neighbours are 5 away on both sides, and the handle is 0.4 of that distance: 0.4 * 5 =
    // 2.
    EXPECT_THAT(spline.GetRightTangent(1), IsNear(Vector3(2, 0, 0), 1e-3));
    // The only neighbour is straight below, yet a level handle stays horizontal. Its length of 4
    // is half the distance of 8.
    EXPECT_THAT(spline.GetRightTangent(3), IsNear(Vector3(-4, 0, 0), 1e-3));
    // The middle is measured along the length. With handles at 0 and 3, the Bezier formula at its
    // parameter 0.5 would give (3 * 3 + 5) / 8 = 1.75 instead.
    EXPECT_THAT(spline.GetMiddlePointOfSegment(0), IsNear(Vector3(2.5f, 0, 0), 1e-3));

    const auto& line = Get<LineRenderer>("S/Line Renderer");
    EXPECT_EQ(line.Positions(), spline.GetAllStepPoints());
    // The step points are in the spline's own space, so the child line must add no rotation of its
    // own or the 30 degrees would count twice.
    EXPECT_EQ(line.GetTransform().LocalRotation(), Quaternion::identity);
}

TEST_F(Splines, SamplesFollowTheQuality) {
    BezierSpline& spline = Make("[[0, 0], [10, 0]]", false);
    // Two points can't enclose anything, so the spline doesn't loop even though the scene says it
    // isn't open.
    EXPECT_FALSE(spline.Loop());
    EXPECT_THAT(spline.GetAllStepLenghts(), Pointwise(FloatNear(1e-3), {0.f, 2.5f, 5.f, 7.5f, 10.f}));
    // Length 9 lies between sample 3 at 7.5 and sample 4 at 10. The lookup by total length gives
    // the sample already passed, while the one by share of the length gives sample 4, so the two
    // can't be swapped for each other.
    EXPECT_EQ(spline.GetStepPointIndexFromLengthTotal(9), 3);
    EXPECT_EQ(spline.GetStepPointIndexFromLength01(0.9f), 4);

    spline.quality.mode = BezierSplineQuality::SubdivisionMode::CONSTANT;
    spline.Refresh();
    // Ten equal steps over 10 units need eleven samples, each 1 unit from the next, which makes
    // the lengths below easy to read as sample numbers.
    EXPECT_EQ(spline.GetAllStepPointsCount(), 11);
    // t picks a control point and a sample by the point's subdivisions, then goes on by its own fraction.
    EXPECT_NEAR(spline.GetLengthAtT(0.25f), 2 + 0.25f, 1e-3);
    // Traced through: 0.9 * 10 picks sample 9 at length 9, and 0.9 of the following 1 unit step is
    // added, which gives 9.9 and not 9.
    EXPECT_NEAR(spline.GetLengthAtT(0.9f), 9 + 0.9f, 1e-3);
    // Indexes past the end wrap by the number of samples: 13 - 11 = 2.
    EXPECT_EQ(spline.GetStepIndexFromCyclic(13), 2);
    // A count below one is raised to one rather than refused, which leaves just the two ends as
    // samples. The manual count also wins over the constant mode set above.
    spline.SetManualSubdivisionCount(0, -3, true);
    EXPECT_EQ(spline.GetAllStepPointsCount(), 2);
}

TEST_F(Splines, AClosedSplineCountsItsPointsAsAnOpenOneDoes) {
    BezierSpline& square = Make("[[0, 0], [4, 0], [4, 4], [0, 4]]", false);
    square.quality.mode = BezierSplineQuality::SubdivisionMode::CONSTANT;
    square.Refresh();
    // Four sides of ten steps and one closing sample make 41, spaced 0.4 apart. For t = 0.5, 0.5 *
    // 3 = 1.5 reaches point 1 at length 4 and then five samples more, 5 * 0.4 = 2, hence the 6
    // below.
    ASSERT_EQ(square.GetAllStepPointsCount(), 41);
    // Half of t = 1 over three control points is halfway along the second side.
    EXPECT_NEAR(square.GetLengthAtT(0.5f), 6 + 0.5f * 0.4f, 1e-3);
    // An index within range comes back as it is, and so does a negative one, so a caller can't
    // count on this to bring -41 into range. The first index past the end gives the last sample,
    // and larger ones start again from the front.
    for (const auto& [index, step] : {std::pair{5, 5}, {-41, -41}, {41, 40}, {50, 8}}) {
        EXPECT_EQ(square.GetStepIndexFromCyclic(index), step) << index;
    }
}

TEST_F(Splines, AgreesWithACircle) {
    // Four cubic segments come very close to a circle when each handle is about 0.5523 of the
    // radius, here 5.523 for a radius of 10. That gives exact sines and cosines to compare with.
    BezierSpline& spline = Make(R"([
        {"position": [0, 10], "mode": "Broken", "leftTangent": [-5.523, 0], "rightTangent": [5.523, 0]},
        {"position": [10, 0], "mode": "Broken", "leftTangent": [0, 5.523], "rightTangent": [0, -5.523]},
        {"position": [0, -10], "mode": "Broken", "leftTangent": [5.523, 0], "rightTangent": [-5.523, 0]},
        {"position": [-10, 0], "mode": "Broken", "leftTangent": [0, -5.523], "rightTangent": [0, 5.523]}])",
                                false);
    // The spline starts at the top and runs clockwise, so the angle length / 10 is measured from
    // the y axis and x takes the sine.
    const auto outwards = [](float length) { return Vector2(std::sin(length / 10), std::cos(length / 10)); };
    EXPECT_TRUE(spline.isClockwise);
    EXPECT_NEAR(spline.Length(), 20 * Maths::pi, 0.03);
    EXPECT_EQ(spline.GetPositionAtT(1), Vector3(0, 10, 0));
    // The lengths fall in quarters 0, 0, 2 and 3. The last, 62, is just short of the full 62.83,
    // so it tries the stretch before the seam.
    for (const float length : {0.f, 7.f, 33.f, 62.f}) {
        EXPECT_THAT(spline.GetPositionFromLengthTotal(length).XY(), IsNear(outwards(length) * 10, 0.03));
        EXPECT_THAT(spline.GetNormalSmoothFromLengthTotal_Interpolated(length), IsNear(outwards(length), 0.01));
        // The search starts from a point at three times the radius, where the nearest sample is
        // still the one in the same direction. The tolerance is wide because the answer is a whole
        // sample and not a point between two.
        EXPECT_NEAR(spline.GetAllStepLenghts()[spline.GetClosestIndexFromPos(outwards(length) * 30)], length, 0.35);
        EXPECT_EQ(spline.GetIndexFromLength(length), static_cast<int>(length / 15.7f));
    }

    // From point 1 to point 3 is half the circle, 31.4 units. At a spacing of 2 that leaves room
    // for samples at 0, 2 and so on up to 30, sixteen in all, and none at the far end.
    const EvenSamples even = spline.GetEvenlySpacedPointsVec2(2, 1, 3, false, 2, false);
    ASSERT_EQ(even.positions.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        // Lengths count from the start of the whole spline and not from point 1, which itself lies
        // a quarter of the way round at 5 * pi.
        EXPECT_NEAR(even.lengths[i], 5 * Maths::pi + 2 * i, 0.02);
        EXPECT_THAT(even.positions[i].XY(), IsNear(outwards(even.lengths[i]) * 10, 0.03));
        // The tolerance leaves room for a direction taken along the 2 unit chord, which leans away
        // from the true tangent by half of 2 / 10 radians, or 0.1.
        EXPECT_THAT(even.tangentDirs[i].XY(), IsNear(outwards(even.lengths[i]).Perpendicular(), 0.11));
    }
    const EvenSamples whole = spline.GetEvenlySpacedPointsVec(2, true, 2, true);
    EXPECT_EQ(whole.tangentDirs.size(), whole.positions.size() - 1);
    // The match is exact, so control point 2 has to be among the samples, although half the
    // circle, 31.4, is no multiple of the spacing.
    EXPECT_THAT(whole.positions, testing::Contains(Vector3(0, -10, 0)));
    EXPECT_EQ(whole.lengths01.back(), 1);
}

TEST_F(Splines, DegenerateSplinesGiveZero) {
    // No points, one point and two points in the same place all have zero length. Dividing by that
    // length would give NaN, which fails every comparison here.
    for (const char* points : {"[]", "[[0, 0]]", "[[0, 0], [0, 0]]"}) {
        const BezierSpline& spline = Make(points, true);
        EXPECT_EQ(spline.Length(), 0);
        EXPECT_EQ(spline.GetPositionFromLength01(0.5f), Vector3::zero);
        EXPECT_EQ(spline.GetPositionFromLengthTotalCyclic(1), Vector3::zero);
        EXPECT_EQ(spline.GetDirectionAtT(0.5f), Vector3::zero);
        EXPECT_THAT(spline.GetAllStepLenghts01(), testing::Each(0));
    }
}

TEST_F(Splines, EditsKeepTheirRecordsAndSettingsInStep) {
    Zephrin2DSettings::GetOrCreateSettings().bezierSpline_shapeTangentMode =
        Zephrin2DSettings::ShapeTangentModeUI::Automatic;
    BezierSpline& spline = Make("[[0, 0], [1, 0], [2, 0], [3, 0]]", true);
    // The count belongs to point 1, which becomes point 2 when a point goes in at the front. Its
    // record has to move along with it.
    spline.SetManualSubdivisionCount(1, 5, false);
    spline.AddPointAtBeggining({-5, 0, 0}, true);
    EXPECT_EQ(spline.GetPointSubdivisionsAmount(2), 5);
    EXPECT_THAT(spline.GetRightTangent(0), IsNear(Vector3(2, 0, 0), 1e-3));

    // Each lands where its neighbour stood.
    spline.MovePoints(std::array{1, 2, 3, 4}, Vector3::right, BezierSpline::SnapMode::No, true);
    // The copy has its own points: moving point 1 in it must leave the spline's point at x = 1,
    // where the move above put it.
    SplineData copy;
    copy.CopyFrom(spline.spline);
    copy.SetPosition(1, {0, 3, 0});
    EXPECT_EQ(spline.GetPosition(1), Vector3(1, 0, 0));
    // An index given twice is moved twice: -5 - 1 - 1 = -7.
    spline.MovePoints(std::array{0, 0}, Vector3::left, BezierSpline::SnapMode::No, false);
    EXPECT_EQ(spline.GetPosition(0), Vector3(-7, 0, 0));
    // The order is mixed, 1 is repeated and 9 doesn't exist, yet points 1, 3 and 4 go just once
    // each. Point 0 stays although it is listed, so two points are left.
    spline.RemovePoints({4, 1, 1, 9, 0, 3}, false);
    // Each pair holds the index a point had and the new index of the survivor before it. Old point
    // 2 is now 1, so both 3 and 4 map to 1.
    EXPECT_THAT(spline.changes.removedPoints, ElementsAre(Pair(1, 0), Pair(3, 1), Pair(4, 1)));
    EXPECT_EQ(spline.GetPosition(1), Vector3(2, 0, 0));

    spline.Refresh();
    // The quarter turn takes local (2, 0) to (0, 2) in the world. Centring the pivot changes the
    // local positions and the transform together, so the world position must come out the same.
    spline.GetTransform().SetEuler({0, 0, 90});
    spline.CenterPivotAndRefresh();
    EXPECT_THAT(spline.GetPositionTransformed(1), IsNear(Vector3(0, 2, 0), 1e-4));
}

TEST_F(Splines, ANewPointKeepsZeroHandlesUnlessItIsAutomatic) {
    using Mode = Zephrin2DSettings::ShapeTangentModeUI;
    for (const auto& [mode, hasHandles] :
         {std::pair(Mode::Continuous, false), {Mode::Broken, false}, {Mode::Automatic, true}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Zephrin2DSettings::GetOrCreateSettings().bezierSpline_shapeTangentMode = mode;
        BezierSpline& spline = Make("[[0, 0], [4, 2], [8, 0]]", true);
        spline.AddPointAfterIndex(0);
        spline.AddPointAtEnd();
        spline.AddPointAtBeggining({-4, 0, 0}, true);
        spline.Refresh();
        // The points that were added. The first went in at 1 and the second at 4, and both moved
        // up by one when the last was put in front at 0.
        for (const int index : {0, 2, 5}) {
            SCOPED_TRACE(index);
            EXPECT_EQ(spline.GetTangentMode(index), static_cast<ShapeTangentMode>(mode));
            // One handle other than zero is enough to count.
            EXPECT_EQ(spline.GetLeftTangent(index) != Vector3::zero || spline.GetRightTangent(index) != Vector3::zero,
                      hasHandles);
        }
    }
}

TEST_F(Splines, ARemovalTurnsThePointsBesideEachGap) {
    // Linear points are only marked, so the marks are the points adjusted.
    BezierSpline& line = Make("[[0, 0], [1, 0], [2, 0], [3, 0], [4, 0]]", true);
    line.RemovePoints({2}, false);
    // Old point 3 is now 2, so the gap lies between 1 and 2. Point 1 and the points on either side
    // of it are marked; the new last point, 3, is not.
    EXPECT_THAT(line.changes.dirtyPoints, ElementsAre(0, 1, 2));
    // One point alone marks the place it left and the points on either side of it.
    line.Callbacks();
    line.RemovePoint(1, false);
    // Had the callbacks not emptied the pending changes first, the removal of point 2 would still
    // be listed here.
    EXPECT_THAT(line.changes.removedPoints, ElementsAre(Pair(1, 0)));
    EXPECT_THAT(line.changes.dirtyPoints, ElementsAre(0, 1, 2));

    // On a closed spline the last point is beside the gap that point 0 leaves.
    BezierSpline& ring = Make("[[0, 4], [4, 4], [4, 0], [0, 0], [-2, 2]]", false);
    ring.SetAllTangentsMode(ShapeTangentMode::Automatic, true);
    ring.RemovePoints({0}, false);
    // Point 3 is the old point 4, whose next neighbour across the seam changed from (0, 4) to (4,
    // 4). Working its handles out again must change nothing, which shows that the removal had
    // already turned them.
    const Vector3 turned = ring.GetRightTangent(3);
    ring.AutoSetAnchorControlPoints(3);
    EXPECT_EQ(ring.GetRightTangent(3), turned);
    EXPECT_TRUE(ring.changes.dirtyPoints.contains(3));
}

TEST_F(Splines, ASceneThatNamesTheStoredRecordsLoads) {
    BezierSpline& spline = Make(square, false, R"(, {"type": "RebuildRecorder", "spline": ".", "arch": null,
        "refreshOnNextUpdate": false, "instanceID": 0})");
    EXPECT_EQ(&*Get<RebuildRecorder>("S").spline, &spline);

    // The stored subdivisions and direction don't match the two points on purpose, so that values
    // kept from the scene can be told from ones worked out on waking.
    Load(R"({"name": "S", "components": [{"type": "BezierSpline", "addedPointIndex": -1, "isClockwise": true,
        "spline": {"m_ControlPoints": [[0, 0], [4, 0]]}, "quality": {"currentSubdivisionsPerSegmentAuto": 3}}]})");
    // Worked out again from the level when the spline wakes.
    EXPECT_EQ(Get<BezierSpline>("S").quality.currentSubdivisionsPerSegmentAuto, 8);
    EXPECT_FALSE(Get<BezierSpline>("S").isClockwise);
}

TEST_F(Splines, PresetsFitTheOldShapeAndAnImportKeepsItsTangents) {
    BezierSpline& spline = Make("[[0, 4], [8, 4], [8, 0], [0, 0]]", false);
    spline.ChangeShape_Rectangle(0.5f, true);
    // The corner shows a half width of 2 and a half height of 1, which keeps the ratio of 0.5 that
    // was asked for, centred on the origin.
    EXPECT_THAT(spline.GetPosition(1), IsNear(Vector3(-2, 1, 0), 1e-3));
    spline.ChangeShape_RegularPolygon(7);
    // The polygon is fitted to the rectangle made just before, so the order of the two calls
    // matters. Its radius of 1.5 is the mean of the half sizes 2 and 1.
    EXPECT_THAT(spline.GetPosition(0), IsNear(Vector3(0, 1.5f, 0), 1e-2));
    EXPECT_NEAR(Utils::GetAngleFromDir(spline.GetPosition(6)), -54, 1e-2);
    EXPECT_EQ(spline.changes.removedPoints.size(), 5u);

    SplineData shape = SplineData::Through(std::array{Vector3::zero, Vector3::right, Vector3::up}, true);
    // A broken point lets its right handle be set without regard to the left one. The import has
    // to keep that handle instead of working it out again.
    shape.SetTangentMode(1, ShapeTangentMode::Broken);
    shape.SetRightTangent(1, {0, 3, 0});
    spline.CreateSplineFromShapeController(shape);
    EXPECT_FALSE(spline.Loop());
    EXPECT_EQ(spline.GetRightTangent(1), Vector3(0, 3, 0));
    EXPECT_EQ(spline.GetPointSubdivisionsAmount(0), 2);
}

TEST_F(Splines, ASecondManagerLeavesWithoutTakingTheList) {
    Make(square, false, R"(, {"type": "RebuildRecorder"})");
    // Held through a Ref because the object is expected to remove itself, after which the Ref
    // tests false. The list is static and shared, so a manager on its way out must not clear what
    // the remaining one serves.
    const Ref<Spline2dManager> second = Scene::Create("Second").Add<Spline2dManager>();
    Step(2);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Spline2dManager::SplinesList.Contains(Get<RebuildRecorder>("S")));
}

TEST_F(Splines, RandomEditsSucceedOrChangeNothing) {
    BezierSpline& spline = Make(square, false);
    // Whole coordinates from -2 to 2, the upper bound being excluded. So small a grid makes points
    // coincide often, which is where zero lengths and refusals come from.
    const auto anywhere = [] { return Vector3{1.f * Random::Range(-2, 3), 1.f * Random::Range(-2, 3), 0}; };
    // The count is read at each call, because the edits keep changing it.
    const auto any = [&] { return Random::Range(0, spline.PointCount()); };
    const std::function<void()> edits[] = {
        [&] { spline.SetPointPosition(any(), anywhere(), true); },
        [&] { spline.AddPointAfterIndex(any(), anywhere(), true); },
        [&] { spline.AddPointAfterIndex(any()); },
        [&] { spline.AddPointAtBeggining(anywhere(), true); },
        [&] {
            spline.RemovePoints({any(), any()}, true);
        },
        [&] {
            spline.MovePoints(std::array{any(), any()}, anywhere(), BezierSpline::SnapMode::SnapToGrid, true);
        },
        [&] {
            spline.SetAllPoints(std::array{anywhere(), anywhere(), anywhere(), anywhere()}, true);
        },
        [&] { spline.SetNextControlPointMode(any(), true); },
        [&] { spline.SetManualSubdivisionCount(any(), Random::Range(-3, 9), true); },
        [&] { spline.ChangeShape_RegularPolygon(Random::Range(0, 9)); },
        [&] { spline.ChangeShape_Line(Random::Range(0, 5)); },
        [&] { spline.MakeShape_Line(1.f * Random::Range(0, 3), true); },
    };
    int refusals = 0;
    for (int i = 0; i < 1500; ++i) {
        // Empties what the previous round left pending, so that an empty set after a refusal
        // speaks for this edit alone.
        spline.Callbacks();
        const std::uint32_t before = spline.spline.GetHashCode();
        try {
            edits[Random::Range(0, CountOf(edits))]();
        } catch (const std::invalid_argument&) {
            ++refusals;
            // A refused edit must leave neither moved points nor pending changes, so arguments
            // have to be checked before anything is written.
            ASSERT_EQ(spline.spline.GetHashCode(), before);
            ASSERT_TRUE(spline.changes.IsEmpty());
        }
        ASSERT_TRUE(std::isfinite(spline.Length()));
        ASSERT_EQ(CountOf(spline.GetPointDataList()), spline.PointCount());
        for (int point = 0; point < spline.PointCount(); ++point) {
            // Each control point has a sample at exactly its position. A record left behind by an
            // insertion or removal would point to some other sample.
            ASSERT_EQ(spline.GetAllStepPoints()[spline.GetPointData(point).stepPointIndex], spline.GetPosition(point));
        }
    }
    // Makes sure that the refusals really happened, or the checks in the catch block would have
    // proved nothing.
    EXPECT_GT(refusals, 10);
}

TEST_F(Splines, EditsBeforeAnUpdateShareOneRebuild) {
    Platform::LifeCycle::editMode = true;
    BezierSpline& spline = Make(square, false, R"(, {"type": "RebuildRecorder"})");
    const auto& rebuilds = Get<RebuildRecorder>("S").rebuilds;

    spline.SetPointPosition(0, {0, 5, 0}, true);
    spline.SetPointPosition(2, {5, 0, 0}, true);
    Platform::HookSchedule::Run(Platform::Hook::EditorUpdate);
    ASSERT_EQ(rebuilds.size(), 2u);
    // Both moves share the last entry, since they came before the same update.
    EXPECT_THAT(rebuilds.back().dirtyPoints, ElementsAre(0, 2));

    spline.AddPointAfterIndex(0);
    spline.SetPointPosition(0, {0, 6, 0}, true);
    spline.SetPointPosition(0, {0, 7, 0}, true);
    Platform::HookSchedule::Run(Platform::Hook::EditorUpdate);
    ASSERT_EQ(rebuilds.size(), 3u);
    // With a point added among the edits, the recorder is still called once but is handed an empty
    // set. An empty set therefore can't be read as nothing to do.
    EXPECT_TRUE(rebuilds.back().IsEmpty());
}

TEST_F(Splines, WalkersKeepToTheirMode) {
    // After 1.25 seconds of a 1 second walk, Once rests at the end, Loop is a quarter into its
    // second round at 2.5, and PingPong is a quarter of the way back at 7.5. A duration of zero
    // means the end at once, with no division by it.
    const struct {
        const char* settings;
        float x;
    } cases[] = {{R"("mode": "Once", "duration": 1)", 10},
                 {R"("mode": "Loop", "duration": 1)", 2.5f},
                 {R"("mode": "PingPong", "duration": 1)", 7.5f},
                 {R"("mode": "Loop", "duration": 0)", 10}};
    for (const auto& [settings, x] : cases) {
        Load(Describe("[[0, 0], [10, 10]]", true) + fmt::format(R"(, {{"name": "W", "components": [
            {{"type": "SplineWalker", "spline": "S", "useLength": true, "lookForward": true, {}}}]}})",
                                                                settings));
        StepSeconds(1.25f);
        EXPECT_THAT(PositionOf("W"), IsNear(Vector2(x, x), 0.01)) << settings;
        // The heading is still 45 degrees on the way back, so PingPong doesn't turn the walker
        // round.
        EXPECT_NEAR(At("W").GetTransform().Euler().z, 45, 0.01);
    }
}

TEST_F(Splines, RunsFaceTheOpenAir) {
    EXPECT_THAT(Classify(square, false, "AUTO"), ElementsAre(GROUND, RIGHT_WALL, CEILING, LEFT_WALL));
    // A point gone since the last refresh has no type, though the list still holds one for it.
    Get<BezierSpline>("S").RemovePoint(3, false);
    EXPECT_EQ(Get<Terrain2DArchitecture>("S").GetTerrainTypeBySplinePoint(2), CEILING);
    EXPECT_EQ(Get<Terrain2DArchitecture>("S").GetTerrainTypeBySplinePoint(3), NONE);
    // Seen from inside, the same sides swap: the top is a ceiling and the right side a left wall.
    EXPECT_THAT(Classify(square, false, "INTERIOR"), ElementsAre(CEILING, LEFT_WALL, GROUND, RIGHT_WALL));
    // These points run counterclockwise from the bottom left, yet each side keeps the type it had
    // in the clockwise square. Only the order of the list differs.
    EXPECT_THAT(Classify("[[0, 0], [4, 0], [4, 4], [0, 4]]", false, "AUTO"),
                ElementsAre(CEILING, RIGHT_WALL, GROUND, LEFT_WALL));

    const char* valley = "[[0, 0], [9, 0], [9, 3]]";
    // Outside the triangle that these points span means below the floor and to the right of the
    // wall. AUTO picks the other side, so that the long stretch can be walked on.
    EXPECT_THAT(Classify(valley, true, "EXTERIOR"), ElementsAre(CEILING, RIGHT_WALL));
    EXPECT_THAT(Classify(valley, true, "AUTO"), ElementsAre(GROUND, LEFT_WALL));
    EXPECT_EQ(Get<Terrain2DArchitecture>("S").GetDirectionFromLengthTotal(1), Vector3::right);

    // As one segment this is a wall and is not turned, but its steps begin with a floor.
    Classify(R"([[0, 0, "level"], [6, 7]])", true, "AUTO");
    // The chord rises by about 49 degrees, but the level handle makes the curve leave point 0
    // horizontally, and a lookup by length goes by the step it falls in.
    EXPECT_EQ(Get<Terrain2DArchitecture>("S").GetTerrainTypeFromSplineLengthTotal(0), GROUND);

    // A scene keeps the runs, but a loaded classifier works them out again from its spline.
    Make("[[0, 0], [4, 0]]", true, R"(, {"type": "Terrain2DArchitecture",
        "segmentsInfoByTerrainType": [{"end": 1, "terrType": "CEILING"}],
        "segmentsInfoBySplinePoints": [{"end": 1, "terrType": "CEILING"}],
        "stepTerrainTypes": ["CEILING"], "terrainTypesByPoint": ["CEILING"], "stepAngles": [90]})");
    // Every stored list says CEILING and nothing here calls Refresh, so GROUND can only come from
    // the classifier's own work on loading.
    EXPECT_EQ(Get<Terrain2DArchitecture>("S").GetTerrainTypeBySplinePoint(0), GROUND);
}

TEST(SplineGeometry, AnglesAndCrossings) {
    // A left turn at the middle point is negative and a right turn positive. When the first two
    // points coincide there is no direction to measure from, and the angle is zero.
    EXPECT_EQ(Utils::GetAngleABC({}, {1, 0, 0}, {1, 1, 0}), -90);
    EXPECT_EQ(Utils::GetAngleABC({}, {1, 0, 0}, {1, -1, 0}), 90);
    EXPECT_EQ(Utils::GetAngleABC({}, {}, {1, 1, 0}), 0);
    // Segments that merely touch at an end do meet. The next pair would cross only if the first
    // were extended to x = 2, so the segment test finds nothing while Intersect, which treats both
    // as endless lines, gives (2, 0).
    EXPECT_EQ(Utils::Intersections::LineSegmentsIntersect({}, {1, 0}, {1, 0}, {1, 1}), Vector2(1, 0));
    EXPECT_FALSE(Utils::Intersections::LineSegmentsIntersect({}, {1, 0}, {2, -1}, {2, 1}));
    EXPECT_EQ(Utils::Intersect({}, {1, 0}, {2, -1}, {2, 1}), Vector2(2, 0));

    // Ceilings lie around 90 degrees and ground around -90. Both 44 and 136 are 46 degrees from
    // the middle and still count as ceiling; 137 is already a wall.
    const auto& angles = Terrain2DArchitectureAngles::DefaultAngle();
    for (const auto& [degree, type] : std::map<float, TerrainType>{
             {44, CEILING}, {136, CEILING}, {137, LEFT_WALL}, {-25, GROUND}, {-155, GROUND}, {0, RIGHT_WALL}}) {
        EXPECT_EQ(angles.GetTypeFromAngle(degree, false, false, false), type) << degree;
    }
}

TEST(SplineGeometry, PackageHelpers) {
    using namespace ExtensionMethods;
    // Halves go to the even neighbour, so 2.5 drops to 2 while 3.5 rises to 4.
    EXPECT_EQ(Round({2.5f, 3.5f, -2.6f}, 0.25f), Vector3(2, 4, -3));
    EXPECT_EQ(ToXY({1, 2, 3}), Vector2(1, 2));
    std::array<Color, 2> colors;
    // Returns the very array it filled, not a copy, so calls can be chained.
    EXPECT_EQ(&Populate(colors, Color::white), &colors);
    EXPECT_EQ(colors[1], Color::white);
    EXPECT_TRUE(IsEmpty(std::map<int, float>()) && !IsEmpty(Clone({Vector3::one})));
}

}  // namespace
}  // namespace Zephrin2d
