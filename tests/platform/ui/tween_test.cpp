/*
 * Steps tweens by hand and compares positions, scales and the order of their callbacks. Each
 * sequence from the fixture logs its start, completion and kill into one string, so a test can
 * read the whole life of its tweens, including what must not happen.
 */
#include "platform/tween/path_tween.h"
#include "support/scene_test.h"

namespace Platform {
namespace {

class TweenSequenceTest : public SceneTest {
protected:
    TweenSequenceTest() {
        // A power of two, so that times add up without rounding and positions can be compared
        // exactly.
        frameTime = 1.f / 16;
        Load(R"({"name": "Owner"}, {"name": "Box"})");
    }

    Transform& Box() const { return At("Box").GetTransform(); }
    TweenSequence Start() {
        return TweenSequence::Start(At("Owner"))
            .OnStart([this] { heard += "start "; })
            .OnComplete([this] { heard += "complete "; })
            .OnKill([this] { heard += "kill "; });
    }
    // Takes the sequence by value, because the routine outlives the temporary that it is called
    // with.
    Routine Await(TweenSequence tween) {
        co_await tween.Finished();
        heard += "awaited ";
    }

    std::string heard;
};

TEST_F(TweenSequenceTest, AnEmptySequenceRunsAtTheNextUpdate) {
    Box().StartRoutine(Await(Start()));
    EXPECT_EQ(heard, "");
    Step(2);
    EXPECT_EQ(heard, "start complete kill awaited ");
}

TEST_F(TweenSequenceTest, StepsFollowEachOtherAndAYoyoRetracesThem) {
    Start()
        .Move(Box(), {3, 0, 0}, 3.f / 32, Ease::Linear)
        .Move(Box(), {3, 5, 0}, 5.f / 32, Ease::Linear)
        .Loops(2, TweenSequence::Loop::Yoyo);
    // The moves last 1.5 and 2.5 frames, so the second frame finishes the first move and spends
    // its other half on the next: 1 of 5 units up. After four frames the same points come back in
    // reverse.
    const Vector2 expected[] = {{2, 0}, {3, 1}, {3, 3}, {3, 5}, {3, 3}, {3, 1}, {2, 0}, {0, 0}};
    for (const Vector2 position : expected) {
        Step();
        EXPECT_EQ(Box().PositionXY(), position);
    }
    EXPECT_EQ(heard, "start complete kill ");
}

TEST_F(TweenSequenceTest, CountlessInstantLoopsDoNotHangTheFrame) {
    // Loops without duration would all fit into one frame, so a frame has to stop early and leave
    // the rest for later.
    const TweenSequence tween = Start().Move(Box(), Vector3::up, 0).Loops(std::numeric_limits<int>::max());
    Step();
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenSequenceTest, OnlyUnscaledTweensPlayInAPause) {
    Time::SetScale(0);
    Box().SetEuler({0, 0, 20});
    Start().Move(Box(), Vector3::one, 0.25f);
    Start().Unscaled().Rotate(Box(), {0, 0, 320}, 0.25f, Ease::InOutBack);
    Start().Unscaled().PunchScale(Box(), Vector3::one, 0.25f, 1, 0.5f, Ease::Linear);
    // Halfway through, the turn from 20 to 320 has gone the short way, 30 of 60 degrees backwards,
    // to 350. The punch is at its peak of 1 + 1, and the scaled move has not begun to move the
    // box.
    Step(2);
    EXPECT_EQ(Box().Position(), Vector3::zero);
    EXPECT_NEAR(Box().Euler().z, 350, 0.01f);
    EXPECT_EQ(Box().LocalScale(), Vector3::one * 2);
    Step(2);
    EXPECT_EQ(Box().LocalScale(), Vector3::one);
}

TEST_F(TweenSequenceTest, EndsWithoutCompletingWhenKilledOrWhenItsTargetOrOwnerDies) {
    const TweenSequence self = Start().Loops(TweenSequence::forever);
    Start().Move(Box(), Vector3::one, 1);
    Step();
    // The sequence is killed from inside its own callback, while it is being updated.
    self.Call([&] { self.Kill(); });
    Scene::DestroyNow(At("Box"));
    Step();
    EXPECT_EQ(heard, "start start kill kill ");

    // Its owner dies before the first update, so not even a start or a kill is heard.
    const TweenSequence orphan = Start();
    Scene::DestroyNow(At("Owner"));
    Step();
    EXPECT_FALSE(orphan.IsPlaying());
    EXPECT_EQ(heard, "start start kill kill ");
}

TEST_F(TweenSequenceTest, APathIsWalkedAtAnEvenPaceAndCanRestart) {
    Load(R"({"name": "Box", "position": [1, 1], "components": [{"type": "PathTween", "waypoints": [[1, 0], [1, 3]],
             "duration": 0.25, "onComplete": [{"target": ".", "call": "PathTween.Restart"}]}]})");
    // Waypoints are relative to the start, so the path runs from (1, 1) by (2, 1) to (2, 4). Its 4
    // units take 4 frames, one unit each. The fourth frame reaches the end and restarts, which
    // shows (1, 1) instead of (2, 4).
    const Vector2 expected[] = {{2, 1}, {2, 2}, {2, 3}, {1, 1}, {2, 1}};
    for (const Vector2 position : expected) {
        Step();
        EXPECT_EQ(Box().PositionXY(), position);
    }
}

}  // namespace
}  // namespace Platform
