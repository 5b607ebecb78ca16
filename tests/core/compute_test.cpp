/*
 * Checks the maths helpers against values worked out by hand: timers, gravity, smoothing, throws,
 * intersections, list windows, easing curves, areas and the stored form of a dictionary. Helpers
 * that depend on time read the length of the current frame, so those tests set it first through
 * the fixture. Several helpers keep state in a variable of the caller, which makes the order of
 * calls within a test part of what it checks.
 */
#include "core/maths/compute.h"

#include "core/characters/gravity.h"
#include "core/maths/bounds.h"
#include "core/maths/simple_bounds.h"
#include "core/utility/clock.h"
#include "core/utility/serializable_dictionary.h"
#include "support/scene_test.h"

namespace Corvane {
namespace {

class ComputeTest : public SceneTest {
protected:
    // The step lets a frame of the new length pass, so that the helpers called next read it as
    // their delta.
    void UseFrameTime(float seconds) {
        frameTime = seconds;
        Step();
    }
};

TEST_F(ComputeTest, EachTimerReportsAtItsOwnMoment) {
    UseFrameTime(0.06f);
    // Calls the timer five times within one frame and writes a T for each true. The value is a
    // copy that lives through all five calls, so each result depends on the one before.
    const auto reports = [](float value, auto timer) {
        std::string seen;
        for (int call = 0; call < 5; ++call) seen += timer(value) ? 'T' : '.';
        return seen;
    };
    // Each call adds 0.06 against a limit of 0.1. Timer adds first and restarts from zero: 0.15
    // fires, 0.06 does not, 0.12 fires. TimerExpired compares before it adds, so it sees 0, 0.06
    // and 0.12, and from then on stays true.
    EXPECT_EQ(reports(0.09f, [](float& value) { return Clock::Timer(value, 0.1f); }), "T.T.T");
    EXPECT_EQ(reports(0, [](float& value) { return Clock::TimerExpired(value, 0.1f); }), "..TTT");
    // Counting up from -9 in steps of 0.06 would take more than 150 calls, so three true results
    // show that a negative start is not counted through.
    EXPECT_EQ(reports(-9, [](float& value) { return Clock::TimerInverseExpired(value, 0.1f); }), "TTT..");
    EXPECT_EQ(reports(0, [](float& value) { return Clock::TimerInverse(value, 0.1f); }), "TT.TT");
    EXPECT_EQ(reports(0.1f, [](float& value) { return Clock::TimerReverse(value, 0); }), "..TTT");
}

TEST_F(ComputeTest, GravityPullsHarderInAFallAndIsCappedFirst) {
    UseFrameTime(0.02f);
    TaldorEngine::Gravity gravity;
    gravity.Initialize();
    // Together with the pull of 512 / 9 below, this speed gives a jump 4 high that peaks after
    // 0.375 s.
    EXPECT_FLOAT_EQ(gravity.jumpVelocity(), 64.f / 3);
    const float pull = -512.f / 9 * 0.02f;
    // On a surface the old speed is dropped and only the pull remains. In a fall the pull is 1.5
    // times as strong. The cap of -40 applies before the pull is added, so -50 ends slightly below
    // -40.
    for (const auto& [onSurface, before, after] : {std::tuple(true, 5.f, pull),
                                                   {false, 0.f, pull},
                                                   {false, -1.f, -1 + 1.5f * pull},
                                                   {false, -50.f, -40 + 1.5f * pull}}) {
        Vector2 velocity{0, before};
        gravity.Execute(onSurface, velocity);
        EXPECT_FLOAT_EQ(velocity.y, after);
    }
}

TEST_F(ComputeTest, SmoothingIsTheSameAtAnyFrameRate) {
    for (const int fps : {20, 144}) {
        UseFrameTime(1.f / fps);
        float approach = 0;
        Vector3 follower, previousTarget;
        for (int frame = 1; frame <= fps; ++frame) {
            approach = Compute::Lerp(approach, 8, 0.75f);
            // The previous target is kept between frames because the target also moves during a
            // frame. Chasing only its latest position would make the lag depend on the frame rate:
            // at 20 frames per second x would be off by more than 0.1. The y axis, with a
            // smoothing of 1, is at its target, and z is left alone.
            follower = Compute::LerpToTarget(follower, {6.f * frame / fps, 3, 9}, previousTarget, 0.5f, 1, 4);
        }
        EXPECT_NEAR(approach, 6, 1e-3);
        // Behind a target of speed v, a follower of rate k lags by v / k * (1 - e^-kt).
        EXPECT_THAT(follower, IsNear(Vector3(6 - 3 * (1 - std::exp(-2.f)), 3, 0), 1e-3));
    }
    // A factor above 1 is held at 0.999 of the way instead of overshooting.
    EXPECT_FLOAT_EQ(Compute::Lerp(0, 1000, 2), 999);
}

TEST_F(ComputeTest, DegenerateTripsAndThrowsGiveNumbers) {
    float percent = 0;
    // The trip has no length, so dividing by the distance would give NaN. It counts as finished
    // instead.
    EXPECT_EQ(Compute::DistanceLerp({1, 2}, {1, 2}, 5, 0, Tween::Spike, percent), Vector2(1, 2));
    EXPECT_EQ(percent, 1);
    // Up 5 in 1 s, and down 1.25 in 0.5 s.
    EXPECT_EQ(Compute::ArchObject({0, 0}, {3, 3.75f}, 1.25f, -10), Vector2(2, 10));
    // Gravity that pulls upwards throws nothing, also where every root exists: the arch would climb away from
    // the target.
    for (const auto& [height, gravity] : {std::pair(-1.f, -10.f), {1.f, 10.f}, {-3.f, 10.f}, {1.f, 0.f}}) {
        // The first throw would peak at 1, below the target at 2, so it could never come down onto
        // it. The last has no gravity to divide by.
        EXPECT_EQ(Compute::ArchObject({0, 0}, {3, 2}, height, gravity), Vector2::zero);
    }
    // A follower that has become NaN lands on its target, on a held axis too.
    Vector3 previousTarget;
    EXPECT_EQ(Compute::LerpToTarget({std::nanf(""), std::nanf(""), 1}, {4, 5, 6}, previousTarget, 0, 0.5f, 3),
              Vector3(4, 5, 1));
    EXPECT_EQ(Compute::LerpToTarget({1, 2, 3}, {4, 5, 6}, previousTarget, std::nanf(""), 0, 3), Vector3(4, 2, 3));
}

TEST_F(ComputeTest, LinesCrossLinesAndCircles) {
    // Touching end points count as a crossing. Segments on the same line do not, nor do lines that
    // would only meet past an end, here at (2.5, 2.5).
    EXPECT_EQ(Compute::LineIntersection({0, 0}, {2, 2}, {2, 2}, {3, 0}), Vector2(2, 2));
    EXPECT_FALSE(Compute::LineIntersection({0, 0}, {2, 2}, {1, 1}, {3, 3}));
    EXPECT_FALSE(Compute::LineIntersection({0, 0}, {2, 2}, {0, 5}, {5, 0}));
    // The ray runs 3 above the centre, so with a radius of 5 it meets the circle 4 to the left of
    // it. With a radius of 2 it passes over.
    EXPECT_EQ(Compute::FindLineCircleCrossing({10, 0}, 5, {10, 3}, Vector2::left), Vector2(6, 3));
    EXPECT_FALSE(Compute::FindLineCircleCrossing({10, 0}, 2, {10, 3}, Vector2::left));
}

TEST_F(ComputeTest, AListWindowSlidesOnlyAsFarAsItMust) {
    // The last visible index, carried from call to call. Index 7 pushes the window to 3..7, 3 is
    // already inside, and 1 pulls it back to 1..5. A list of 3 shows all it has.
    int end = 4;
    const auto window = [&](int index, int size) {
        Compute::ListRange(index, end, size, 5);
        return std::pair(Compute::listRange.front(), Compute::listRange.back());
    };
    EXPECT_EQ(window(7, 20), std::pair(3, 7));
    EXPECT_EQ(window(3, 20), std::pair(3, 7));
    EXPECT_EQ(window(1, 20), std::pair(1, 5));
    EXPECT_EQ(window(0, 3), std::pair(0, 2));
}

TEST_F(ComputeTest, EasingCurvesKeepTheirEndsAndTheirShapes) {
    using enum Tween;
    const std::set comesBack{Spike, Gravity, GravityBounce, GravitySingleBounce, Sin};
    // Walks the enum by number, which relies on Sin being its last value.
    for (int number = 0; number <= static_cast<int>(Sin); ++number) {
        const auto tween = static_cast<Tween>(number);
        EXPECT_NEAR(EasingFunction::Run(tween, 0), 0, 1e-6) << number;
        // Any t above 1 ends the curve as 1 does. Below 0 there is no such limit, as the last
        // point in the table shows: EaseIn at -2 gives 4.
        EXPECT_NEAR(EasingFunction::Run(tween, 1.7f), comesBack.contains(tween) ? 0 : 1, 1e-5) << number;
    }
    const float root = std::sqrt(0.5f);
    const std::tuple<Tween, float, float> points[] = {{EaseInOut, 0.75f, 0.875f},
                                                      {EaseOutBack, 0.5f, 1.0876975f},
                                                      {EaseInOutBack, 0.25f, -0.0996818f},
                                                      {EaseInBounce, 0.5f, 0.234375f},
                                                      {EaseInOutBounce, 0.75f, 0.8828125f},
                                                      {EaseOutElastic, 0.15f, 1 + root / 2},
                                                      {EaseInOutElastic, 0.6125f, 1 + std::exp2(-3.25f)},
                                                      {EaseOutExpo, 0.1f, 0.5f},
                                                      {EaseOutSine, 0.5f, root},
                                                      {GravityBounce, 0.725f, 0.35f},
                                                      {GravitySingleBounce, 0.875f, 0.2f},
                                                      {Sin, 0.75f, -1},
                                                      {EaseIn, -2, 4}};
    for (const auto& [tween, t, value] : points) {
        EXPECT_NEAR(EasingFunction::Run(tween, t), value, 1e-5) << Platform::NameOf(tween);
    }
}

TEST_F(ComputeTest, AreasDifferAtTheirEdges) {
    SimpleBounds area;
    area.Initialize();
    EXPECT_TRUE(area.Contains({10, 5.05f}));
    EXPECT_FALSE(area.Contains({10.01f, 2}));

    Transform& carrier = Scene::Create("Carrier").GetTransform();
    area.Initialize(carrier);
    carrier.SetPositionXY({20, 0});
    EXPECT_TRUE(area.ContainsRaw({21, 1}));
    // The area moved with its carrier, so x = 20 is now its left edge, which ContainsRaw leaves
    // out.
    EXPECT_FALSE(area.ContainsRaw({20, 1}));

    Bounds room{.detectTop = 2}, next{.position = {10, 0}};
    room.Initialize();
    next.Initialize();
    EXPECT_TRUE(room.DetectBounds({5, 7.4f}));
    EXPECT_FALSE(room.DetectBounds({5, 7.4f}, 0.2f) || room.Overlap(next));
}

TEST_F(ComputeTest, ADictionaryIsStoredAsTwoListsThatMustAgree) {
    using Cells = SerializableDictionary<Vector2Int, int>;
    Cells cells;
    cells[{1, 2}] = 3;
    cells[{-4, 0}] = 5;
    EXPECT_TRUE(Platform::FromSaveJson<Cells>(Platform::ToSaveJson(cells)) == cells);
    // One key without a value cannot be paired up, so loading throws instead of dropping the key.
    EXPECT_THROW(Platform::FromSaveJson<Cells>(R"({"keys": [[1, 2]], "values": []})"), Platform::ContentError);
}

}  // namespace
}  // namespace Corvane
