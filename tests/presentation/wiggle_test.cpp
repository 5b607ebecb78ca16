/*
 * Checks tween chains, both those a LetsWiggle component plays from JSON and those started in code
 * through Wiggle::Target. With 16 frames to a step of default length and linear motion, a position
 * after n frames is n/16 of the way. Chains run on between calls, so a test has to stop or finish
 * one before its object is used afresh.
 */
#include "presentation/tween/wiggle.h"

#include "platform/ui/rect_transform.h"
#include "presentation/tween/lets_wiggle.h"
#include "support/scene_test.h"

namespace Corvane {
namespace {

class WiggleTest : public SceneTest {
protected:
    /// "A" stands at (1, 2, 3) and plays the chain; a step of the default time takes 16 frames.
    void Make(std::string_view chain = "") {
        frameTime = 1.f / 16;
        Load(fmt::format(
            R"({{"name": "Runner", "components": [{{"type": "Wiggle"}}, {{"type": "Wiggle"}}]}}, {{"name": "B"}},
            {{"name": "A", "position": [1, 2, 3], "components": [{{"type": "LetsWiggle", "tween": {{{}}}}}]}})",
            chain));
    }
    Transform& A() const { return At("A").GetTransform(); }
};

TEST_F(WiggleTest, StepsMoveInOrderOrSideBySide) {
    // The closing brace is left off so that a case can add members of its own.
    const std::string x = R"({"act": "MoveX", "target": [4, 0], "tween": "Linear")";
    const std::string y = R"({"act": "MoveToY", "target": [10, 0], "tween": "Linear")";
    const std::string parallel = R"(, "parallel": true})";
    // x adds 4 to the start at 1, while y goes to 10 itself. In the first case 16 frames finish x
    // and 8 more bring y halfway from 2 to 10, to 6. A parallel step still waits for an earlier
    // one that is not parallel. A delay counts in every loop: 8 + 16 + 8 + 8 frames make one and a
    // half moves, so x is 7. The last step takes a quarter turn clockwise about the origin and
    // stops after 16 frames.
    const std::tuple<std::string, int, Vector3> cases[] = {
        {x + "}," + y + "}", 24, {5, 6, 3}},
        {x + parallel + "," + y + parallel + "," + x + "}", 8, {3, 6, 3}},
        {x + "}," + y + parallel, 8, {3, 2, 3}},
        {x + R"(, "loopLimit": 3})", 99, {13, 2, 3}},
        {x + R"(, "delay": 0.5, "loopLimit": 2})", 40, {7, 2, 3}},
        {x + R"(, "axis": "Two"})", 16, {1, 2, 3}},
        {R"({"act": "Move2D", "target": [1, 1, 1]}, {"act": "MoveZ", "target": [4, 0]})", 32, {2, 3, 7}},
        {R"({"act": "RotateAroundZ", "target": [0, 0], "speed": -0.25})", 20, {2, -1, 3}},
    };
    for (const auto& [steps, frames, expected] : cases) {
        Make(fmt::format(R"("children": [{}])", steps));
        Step(frames);
        EXPECT_THAT(A().Position(), IsNear(expected, 1e-4f)) << steps;
    }
}

TEST_F(WiggleTest, AStepOfNoTimeIsDoneAtOnceEvenInAPause) {
    Make(R"("children": [{"act": "ScaleToY", "target": [5, 0], "time": 0}])");
    Time::SetScale(0);
    Step();
    EXPECT_EQ(A().LocalScale(), Vector3(1, 5, 1));
}

TEST_F(WiggleTest, RotateToStartsFromTheWorldAngle) {
    Make(R"("children": [{"act": "RotateTo", "target": [0, 0, 100], "tween": "Linear"}])");
    Transform& turned = A();
    At("B").GetTransform().SetEuler({0, 0, 60});
    turned.SetParent(&At("B").GetTransform(), Keep::LocalPose);
    Step(8);
    // Under B the world angle starts at 60, and halfway to 100 is 80; from the local angle of 0 it
    // would be 50.
    EXPECT_NEAR(turned.Euler().z, 80, 0.01f);
}

TEST_F(WiggleTest, AComponentKeepsItsChainAndCanAimItAtWhatWasHit) {
    Make(R"("loopLimit": 2, "deactivate": true, "children": [{"act": "MoveX", "target": [1, 0]}])");
    Step(40);
    EXPECT_EQ(A().Position().x, 3);
    EXPECT_FALSE(At("A").IsActive());

    // An unrelated chain runs beside the one that Activate aims at B.
    Wiggle::Target(At("Runner")).MoveTo2D({9, 9}, 1, Tween::Linear);
    ImpactPacket hit{.transform = At("B").GetTransform()};
    Get<LetsWiggle>("A").Activate(hit);
    Step(20);
    EXPECT_GT(PositionOf("B").x, 1);
    // B goes while its chain is still running, and the next step has to cope with that.
    Scene::DestroyNow(At("B"));
    Step();
}

TEST_F(WiggleTest, PooledChainsStartCleanAndAllocateNothing) {
    Make();
    SceneObject& object = At("B");
    const auto start = [&]() -> TweenParent& { return Wiggle::Target(object).MoveTo2D({16, 0}, 1, Tween::Linear); };
    start().UnscaledTime(true).Deactivate();
    Time::SetScale(0);
    Step(4);
    EXPECT_EQ(PositionOf("B").x, 4);
    Wiggle::StopTween(&object);

    // The second chain reuses the first one's storage, so it must not inherit unscaled time or
    // deactivation: it stands still at scale 0, and B is still active at the end.
    EXPECT_EQ(AllocationsDuring(start), 0);
    Step(4);
    Time::SetScale(1);
    Wiggle::PauseTween(&object);
    Step(4);
    EXPECT_EQ(PositionOf("B").x, 4);
    // Passing true sets the paused chain going again.
    Wiggle::PauseAllTweens(true);
    Step(20);
    EXPECT_EQ(PositionOf("B").x, 16);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(Wiggle::GetActiveTween(&object), nullptr);
}

TEST_F(WiggleTest, AListenerMayStopEverythingAndStartAnother) {
    Make();
    Wiggle::Target(At("A")).MoveTo2D({50, 2}, 100, Tween::Linear);
    TweenParent& chain = Wiggle::Target(At("B")).MoveTo2D({1, 0}, 1, Tween::Linear).MoveTo2D({99, 0}, 1, Tween::Linear);
    chain.children[0].onComplete.Add(At("B"), [&] {
        Wiggle::StopAllTweens();
        Wiggle::Target(At("B")).MoveTo2D({1, 8}, 1, Tween::Linear);
    });
    Step(24);
    // The listener runs in frame 16 and stops its own chain too, so the step to 99 does not
    // follow. The new chain then has 8 frames, half of the way from 0 to 8.
    EXPECT_EQ(PositionOf("B"), Vector2(1, 4));
    EXPECT_FALSE(Wiggle::IsTweenActive(&At("A")));
}

TEST_F(WiggleTest, ARectangleMovesByItsAnchorsOnRequest) {
    Make();
    auto& panel = Platform::RectTransform::Create("Panel");
    panel.SetSize({100, 100});
    auto& icon = Platform::RectTransform::Create("Icon", &panel);
    icon.SetAnchor(Platform::RectTransform::Anchor::TopRight);
    Wiggle::Target(icon.Owner(), true).MoveTo2D({-10, -20}, 1, Tween::Linear);
    Step(16);
    EXPECT_EQ(icon.AnchoredPosition(), Vector2(-10, -20));
    // The top right corner of the panel lies at (50, 50) from its centre, and adding (-10, -20)
    // gives (40, 30).
    EXPECT_EQ(icon.GetTransform().PositionXY(), Vector2(40, 30));
}

}  // namespace
}  // namespace Corvane
