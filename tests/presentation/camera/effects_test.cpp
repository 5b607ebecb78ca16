/*
 * Runs a 2D game camera frame by frame and checks what its effects do to the view: shakes, zooms,
 * slow motion, trigger areas, parallax layers, pixel snapping and fitting to the screen's ratio. A
 * test builds a scene from JSON settings with Start or Load, makes requests through Rig() and lets
 * frames pass. Jump moves the target and also runs a frame, so its result can be read at once. The
 * expected numbers rest on sixty frames a second and a view that reaches 5 units up from its
 * centre. The time scale and the screen mode are shared state, so the order of setting them and
 * stepping matters.
 */
#include "platform/render/drawing.h"
#include "presentation/camera/camera_fixture.h"
#include "presentation/camera/test_mode/test_mode.h"

namespace {

using namespace Corvane::Vantrel2DCamera;
using CameraEffects = GameCameraTest;

// With the follow off the camera rests at the origin, so View() reports the offset of the shake
// alone.
constexpr const char* shaking =
    R"("shake": {"enable": true, "shake": "assets/camera/shakes"}, "follow": {"enable": false})";

// The cases share one camera, so a shake must be over before the next starts. The exact comparison
// with zero is therefore also the precondition of the following case. Preset names are
// case-sensitive: "Slam" kicks the view down, while "slam" must leave it still.
TEST_F(CameraEffects, ShakesKeepToTheirSideAndLeaveNoTrace) {
    const Vector3 flat{1, 1, 0};
    const struct {
        const char* name;
        std::function<void()> start;
        Vector2 lowest, highest;  ///< The signs of the extremes.
    } cases[] = {
        {"random", [&] { Rig().Shake(); }, {-1, -1}, {0, 0}},
        {"single", [&] { Rig().ShakeIsSingle(1, flat, 2, 1, true); }, {-1, -1}, {0, 0}},
        {"sine", [&] { Rig().ShakeSine(1, flat, 1, 0.3f, true, false); }, {-1, 0}, {1, 0}},
        {"perlin", [&] { Rig().ShakePerlin(1, flat, 1, 1, true, false); }, {-1, -1}, {1, 1}},
        {"preset", [&] { Rig().Shake("Slam"); }, {0, -1}, {0, 0}},
        {"unknown", [&] { Rig().Shake("slam"); }, {0, 0}, {0, 0}},
    };
    // Reduces an extreme to -1, 0 or 1 per axis, so that the cases fix a direction and not a
    // strength. Offsets up to 0.05 count as none: (-0.4, 0.03) becomes (-1, 0).
    const auto signs = [](Vector2 v) {
        return Vector2(std::abs(v.x) > 0.05f ? Maths::Sign(v.x) : 0, std::abs(v.y) > 0.05f ? Maths::Sign(v.y) : 0);
    };
    Start(shaking);
    for (const auto& [name, start, lowest, highest] : cases) {
        start();
        Vector2 low, high;
        // Ten frames more than the one second of the timed shakes, which lets the view settle
        // before it is compared with zero.
        for (int frame = 0; frame < 70; ++frame) {
            Step();
            low = Min(low, View());
            high = Max(high, View());
        }
        EXPECT_EQ(signs(low), lowest) << name;
        EXPECT_EQ(signs(high), highest) << name;
        EXPECT_EQ(View(), Vector2::zero) << name;
    }
}

// One strong and nineteen weak shakes are running when another is asked for. It takes the place of
// a weak one, although the strong one is older, which leaves 3 across and 18 × 0.1 = 1.8 up. A
// spare place would give 1.9.
TEST_F(CameraEffects, FullPoolGivesUpItsFirstWeakerShake) {
    // A kick of a second is at its full strength after three frames.
    Start(shaking);
    // The view moves against the direction given: a kick to the left shows as +3.
    Rig().ShakeOneShot(1, Vector2::left, 3, true);
    for (int i = 1; i < 20; ++i) Rig().ShakeOneShot(1, Vector2::down, 0.1f, true);
    Step(2);
    // A strength of 0 adds nothing to the view, so the sum reveals which shake was given up.
    Rig().ShakeOneShot(1, Vector2::up, 0, true);
    Step();
    EXPECT_THAT(View(), IsAt(3, 1.8f));
}

TEST_F(CameraEffects, ResetDuringARollingShakeLevelsTheCamera) {
    Start(shaking);
    Rig().ShakePerlin(1, {0, 0, 30}, 1, 1, true, true);
    // Without waiting for a visible roll the reset could pass with nothing to undo. DeltaAngle
    // takes the short way round, so 359 degrees counts as -1.
    ASSERT_TRUE(StepUntil([&] { return std::abs(Maths::DeltaAngle(0, Eye().Euler().z)) > 3; }));
    Rig().ResetAll();
    Step(3);
    EXPECT_NEAR(Maths::DeltaAngle(0, Eye().Euler().z), 0, 0.001f);
}

TEST_F(CameraEffects, ZoomTweensEachKindOfLens) {
    Start("");
    Rig().Zoom(2);
    // A negative scale must leave the zoom under way alone: after 30 of its 60 frames the size is
    // halfway from 5 to 10.
    Rig().Zoom(-1);
    Step(30);
    EXPECT_NEAR(Size(), 7.5f, 0.01f);

    Start("", {}, "", R"("orthographic": false)");
    // Half the height seen from ten units away with a field of view of 60 degrees: 10 × tan 30° =
    // 5.7735.
    EXPECT_NEAR(Cammy::Height(*Rig().cameraRef), 5.7735f, 0.001f);
    // In perspective the scale multiplies the angle, 60 × 1.5 = 90. Scaling the height instead
    // would give about 82 degrees.
    Rig().Zoom(1.5f, 0);
    Step();
    EXPECT_NEAR(Rig().cameraRef->fieldOfView, 90, 0.01f);

    // The Distance type moves the camera along z, so a scale of 2 takes it from -10 to -20.
    Start(R"("zoom": {"type": "Distance"})", {}, "", R"("orthographic": false)");
    Rig().Zoom(2, 0);
    Step();
    EXPECT_EQ(Eye().Position().z, -20);
    Rig().ZoomReset();
    Step();
    EXPECT_EQ(Eye().Position().z, -10);
}

TEST_F(CameraEffects, SpeedAndAreasZoom) {
    Start(R"("speedZoom": {"enable": true, "list": [{"smooth": 1}, {"threshold": 8, "scale": 1.3, "smooth": 1}]})",
          {50, 0});
    // Being placed 50 units from the origin at the start must not be read as speed.
    Step();
    EXPECT_EQ(Size(), 5);
    // One unit in a frame is 60 units a second, past the threshold of 8, so the size becomes 5 ×
    // 1.3 = 6.5.
    Jump({51, 0});
    EXPECT_FLOAT_EQ(Size(), 6.5f);

    Start(R"("zoomTrigger": {"enable": true, "zooms": [{"scale": 2}]})");
    // Sixty frames cover half of the way from 5 to 10. Leaving then has to bring back exactly 5
    // from a zoom that never reached its end.
    Step(60);
    EXPECT_NEAR(Size(), 7.5f, 0.01f);
    Jump({-1, 0});
    Step(60);
    EXPECT_EQ(Size(), 5);
}

TEST_F(CameraEffects, SlowMotionEasesBackAndWaitsOutAPause) {
    Start(
        R"("slowMotionTrigger": {"enable": true, "slowMotions": [{"bounds": {"position": [5, 0]}, "intensity": 0.3}]})");
    Rig().SlowMotion(0.5f, 2, false);
    // The scale climbs from 0.5 to 1 over two seconds of real time, so one second gives 0.75.
    // Timed by the slowed clock, the climb would lag behind this.
    Step(60);
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.001f);
    Step(61);
    EXPECT_EQ(Time::Scale(), 1);

    // The target enters the area during a pause. The slow motion must leave the scale at 0 and
    // take hold once the pause is lifted.
    Time::SetScale(0);
    Jump({6, 0});
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
    Step(30);
    EXPECT_EQ(Time::Scale(), 0.3f);
    // Leaving starts a climb of one second, so 30 frames give 0.3 + 0.7 / 2 = 0.65.
    Jump({0, 0});
    Step(30);
    EXPECT_NEAR(Time::Scale(), 0.65f, 0.001f);
}

TEST_F(CameraEffects, OnceOnlyAreaStopsAfterItsFirstExit) {
    Start(R"("basicTrigger": {"enable": true, "basics": [{}, {"triggerOnce": "TriggerOnce"}]})", {-1, 0});
    // Count returns a reference to a running counter, so it is taken before the moves and read
    // after them.
    const int& always = Count(Rig().basicTrigger.basics[0].onEnter);
    const int& once = Count(Rig().basicTrigger.basics[1].onExit);
    // In, further in, out, in, out. The move from 1 to 2 stays inside and must not count as
    // another entry.
    for (const float x : {1.f, 2.f, -1.f, 1.f, -1.f}) Jump({x, 0});
    EXPECT_EQ(always, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(CameraEffects, LayersMoveByTheirRates) {
    Start(R"("parallax": {"enable": true, "parallax": [{"transform": "Hills", "parallaxRate": [0.5, 1], "open": true}]},
             "parallaxFinite": {"enable": true, "parallax": [{"open": true}]})",
          {},
          R"({"name": "Hills", "scale": [30, 4], "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]},
             {"name": "Moon", "position": [20, 0], "components": [{"type": "AddFiniteParallax", "parallaxRate": [0.5, 0]}]})");
    // Ten units of travel at a rate of 0.5 carry the hills 5 units along with the camera. The
    // finite layer goes the other way at the same rate, from 20 to 15.
    Jump({10, 3});
    EXPECT_THAT(PositionOf("Hills"), IsAt(5, 3));
    // This copy hangs one width of 30 units to the left: 5 - 30 = -25.
    EXPECT_THAT(At("Hills").GetTransform().Child(1).PositionXY(), IsAt(-25, 3));
    EXPECT_THAT(PositionOf("Moon"), IsAt(15, 0));
    // By rate alone the hills would be at 31, more than a width behind the camera, so they shift
    // by 30 to 61.
    Jump({62, 0});
    EXPECT_THAT(PositionOf("Hills"), IsAt(61, 0));
    // The rate takes the layer from 61 to -470. It must then shift 17 widths within the same
    // frame, to -980, to be less than a width from the camera.
    Jump({-1000, 0});
    EXPECT_THAT(PositionOf("Hills"), IsAt(-980, 0)) << "a teleport leaves no frame without a backdrop";

    Load(R"({"name": "Moon", "components": [{"type": "AddFiniteParallax"}]})");
    Step();
    EXPECT_FALSE(ParallaxFinite::get);
}

TEST_F(CameraEffects, FiniteLayerFindsItsSpriteWhenItFirstMoves) {
    Start(R"("parallaxFinite": {"enable": true, "parallax": [
             {"transform": "Sign", "parallaxRate": [0.5, 0], "mustBeVisible": true}]})",
          {},
          R"({"name": "Sign", "position": [3, 0]},
             {"name": "Paint", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})");
    // A sprite given after the camera was made still keeps the layer still while the view holds it whole.
    At("Sign").Add<Platform::SpriteRenderer>().SetSprite(Get<Platform::SpriteRenderer>("Paint").GetSprite());
    // The view spans -9 to 11 and holds the sign whole. Without that rule the rate of 0.5 would
    // have moved it.
    Jump({1, 0});
    EXPECT_THAT(PositionOf("Sign"), IsAt(3, 0));
}

TEST_F(CameraEffects, LayerInPerspectiveStaysInTheWorldAndWraps) {
    Start(
        R"("parallax": {"enable": true, "parallax": [{"transform": "Hills", "parallaxRate": [0.5, 0]}]})", {},
        R"({"name": "Hills", "position": [0, 0, 10], "scale": [100, 4], "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})",
        R"("orthographic": false, "fieldOfView": 90)");
    // The view reaches 40 units to either side at the layer's depth.
    for (const auto& [camera, layer] : {std::pair{59.f, 0.f}, {61.f, 100.f}, {41.f, 100.f}, {39.f, 0.f}}) {
        // The rate does not make this layer drift; it moves by whole widths, when the edge of the
        // view is more than 100 units from its centre. At 59 the edge is at 99 and nothing
        // happens, at 61 it is at 101 and the layer goes to 100. On the way back 41 - 40 = 1 still
        // holds, and 39 - 40 = -1 returns it to 0. The order of the cases matters, since each
        // starts from the last one's result.
        Jump({camera, 0});
        EXPECT_EQ(PositionOf("Hills").x, layer) << camera;
    }
}

TEST_F(CameraEffects, BackdropsCoverTheViewWhereverTheLevelGoes) {
    for (const char* theme : {"meadow", "dusk", "peaks", "cave"}) {
        Platform::Screen::SetMode({210, 90}, false);
        Load(fmt::format(R"({{"name": "Target"}}, {{"name": "Backdrop", "template": "templates/backdrops/{}"}},
            {{"name": "Camera", "template": "templates/camera", "overrides": {{"Vantrel2DCamera": {{"targetTransform": "Target"}}}}}})",
                         theme));
        // The target runs from x = -40 to 600 and flips between heights of 20 and -20 at each
        // step, so the layers must follow sudden vertical moves as well as wrap.
        for (int step = -20; step <= 300; ++step) {
            Jump(Vector2(static_cast<float>(step) * 2, step % 2 ? 20 : -20));
            Rig().CenterCameraOnTarget();
            Step();
            const Vector2 half = Cammy::Size(*Rig().cameraRef);
            for (const Transform* layer : At("Backdrop").GetTransform().Children()) {
                const std::string& name = layer->Owner().GetName();
                const Platform::Bounds middle = layer->Owner().Require<Platform::SpriteRenderer>().WorldBounds();
                const Vector2 offset = middle.center.XY() - View();
                // With a copy on either side the layer reaches 3 × extents.x from the middle
                // piece's centre. The offset of the view plus half its width has to fit in that.
                ASSERT_LE(std::abs(offset.x) + half.x, 3 * middle.extents.x) << theme << name;
                // The sky and the cave's layers must reach both the top and the bottom of the
                // view, Near just the bottom; other layers may end inside it. The std::string
                // makes this compare text and not pointers.
                const bool hangs = name == "Sky" || theme == std::string("cave");
                ASSERT_TRUE(!hangs || offset.y + middle.extents.y >= half.y) << theme << name;
                ASSERT_TRUE(!(hangs || name == "Near") || offset.y - middle.extents.y <= -half.y) << theme << name;
            }
        }
    }
}

TEST_F(CameraEffects, PixelViewKeepsToWholePixelsWithoutLosingSlowMoves) {
    Platform::Screen::SetMode({1366, 768}, false);
    Start(R"("follow": {"autoScroll": [0.6, 0]}, "pixelPerfect": {"type": "PixelPerfect", "color": "#ff0000"})");
    // Ten frames scroll 0.1 units, or 3.2 pixels at 32 to the unit, shown as 3; one more makes
    // 3.52, shown as 4. The scroll must go on from the unrounded position, because rounding 0.32
    // pixels each frame would hold it still.
    Step(10);
    // The picture of 1280 by 720 is centred in the window: (1366 - 1280) / 2 = 43 and (768 - 720)
    // / 2 = 24.
    EXPECT_THAT(Rig().cameraRef->PixelRect().Min(), IsAt(43, 24));
    EXPECT_EQ(Size(), 11.25f);
    EXPECT_EQ(View().x, 3.f / 32);
    EXPECT_EQ(Platform::Drawing::Screenshot().At(10, 10).ToColor(), Color(1, 0, 0));

    Rig().pixelPerfect->resolution.y = 0;
    Step();
    EXPECT_EQ(Size(), 11.25f);
    EXPECT_EQ(View().x, 4.f / 32) << "still on the grid without a view to fit";
    Rig().pixelPerfect->SetEnabled(false);
    Step();
    EXPECT_EQ(Size(), 5);
    EXPECT_EQ(Rig().cameraRef->viewport, (Rect{0, 0, 1, 1}));
}

TEST_F(CameraEffects, InterfacePixelViewRunsByItself) {
    Load(
        R"({"name": "Camera", "position": [0.14, 0, -10], "components": [{"type": "Camera"}, {"type": "PixelPerfectUI"}]})");
    Platform::Screen::SetMode({700, 400}, false);
    // No Vantrel2DCamera is in the scene, so the component has to work alone. The position of 0.14
    // × 16 = 2.24 pixels rounds to 2.
    Step();
    EXPECT_EQ(Get<Platform::Camera>("Camera").PixelRect().Size(), Vector2(640, 360));
    EXPECT_EQ(View().x, 2.f / 16);
}

TEST_F(CameraEffects, ResolutionScalingFitsAFourByThreeScreen) {
    Platform::Screen::SetMode({400, 300}, false);
    // On a 4:3 screen a view of 40 by 22.5 units needs a size of 20 / (4 / 3) = 15 to fit its
    // width, or 22.5 / 2 = 11.25 for its height. A targetPPU of 0 leaves the size at 5. With a
    // colour, bars fill what the 225 pixels of picture leave: (300 - 225) / 2 = 37.5.
    const struct {
        const char* settings;
        float size, barHeight;
    } cases[] = {{R"("$type": "Width")", 15, 0},
                 {R"("$type": "Height")", 11.25f, 0},
                 {R"("targetPPU": 0)", 5, 0},
                 {R"("color": "#00ff0080")", 11.25f, 37.5f}};
    for (const auto& [settings, size, barHeight] : cases) {
        Start(fmt::format(
            R"("resolutionScaling": {{"enable": true, "resolution": {{"type": "ResolutionScalingComponent", {}}}}})",
            settings));
        Step();
        EXPECT_NEAR(Size(), size, 0.001f) << settings;
        EXPECT_NEAR(Rig().cameraRef->PixelRect().y, barHeight, 0.5f) << settings;
    }
    // Reads the top bar of the last case, so the one with a colour has to stay last. The alpha in
    // its setting must not dim the green.
    EXPECT_EQ(Platform::Drawing::Screenshot().At(200, 290).ToColor(), Color(0, 1, 0));
}

TEST_F(CameraEffects, ResolutionScalingRunsByItselfAndFitsAPerspectiveCamera) {
    Platform::Screen::SetMode({400, 300}, false);
    Start(R"("resolutionScaling": {"enable": false, "resolution": "#fit"})", {},
          R"({"name": "Fit", "components": [{"type": "ResolutionScalingComponent", "id": "fit", "cam": "Camera"}]})");
    Step();
    EXPECT_NEAR(Size(), 11.25f, 0.001f);
    // The same bars as fractions of the screen: 37.5 / 300 = 0.125 and 225 / 300 = 0.75.
    EXPECT_EQ(Rig().cameraRef->viewport, (Rect{0, 0.125f, 1, 0.75f}));

    // A perspective view is never divided by the pixels per unit.
    Start(
        R"("resolutionScaling": {"enable": true, "resolution": {"type": "ResolutionScalingComponent", "targetPPU": 0}})",
        {}, "", R"("orthographic": false)");
    Step();
    EXPECT_NEAR(Rig().cameraRef->fieldOfView, 100, 0.001f);
    EXPECT_EQ(Rig().cameraRef->viewport, (Rect{0, 0.125f, 1, 0.75f}));
}

TEST_F(CameraEffects, BusyCameraAllocatesNothingAndSurvivesPauses) {
    std::string rooms;
    // The rooms stand side by side and alternate between transitions of 0 and 1 second, so a long
    // walk meets both kinds.
    for (int i = 0; i < 100; ++i) {
        rooms += fmt::format(
            R"({}{{"bounds": {{"position": [{}, -10], "size": [30, 20]}}, "canZoom": true, "transitionTime": {}}})",
            i ? "," : "", i * 30, i % 2);
    }
    Start(
        R"("shake": {"enable": true}, "peek": {"enable": true, "time": 0}, "speedZoom": {"enable": true, "list": [{}]},
             "follow": {"smoothY": 0.5, "lookAhead": {"enable": true, "distanceX": 0.2}, "highlightTarget": {"enable": true},
                        "regions": {"enable": true, "regions": [{"zoom": 2, "outerRegion": 50, "innerRegion": 50}]}},
             "rooms": {"enable": true, "rooms": [)" +
            rooms + "]}",
        {1, 0});
    const auto shakeEveryWay = [&](float duration) {
        Corvane::GameCamera& camera = *Corvane::GameCamera::mainCamera;
        camera.ShakeRandom(duration, Vector3::one, 1, 1, true, false);
        camera.ShakePerlin(duration, Vector3::one, 1, 1, false, true);
        camera.ShakeSine(duration, Vector3::one, 1, 1, true, false);
        camera.ShakeOneShot(duration, Vector2::up, 1, true);
        camera.ShakeIsSingle(duration, Vector3::one, 1, 1, true);
        camera.PeekUp();
    };
    Transform& target = At("Target").GetTransform();
    // Frames that run before the measurement keep first-time allocations out of the count.
    Step(5);
    // Two hundred moves of 0.4 take the target from 1 to 81, over the room borders at 30 and 60,
    // so room changes are measured too.
    const auto run = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            shakeEveryWay(1);
            target.Move(Vector3::right * 0.4f);
            Step();
        }
    };
    EXPECT_EQ(AllocationsDuring(run), 0u);

    // The target changes rooms while time stands still, with shakes and a highlight of no length
    // on top. Dividing by such a time would put infinities or NaN into the camera.
    for (const float x : {91.f, 121.f, 20.f}) {
        shakeEveryWay(0);
        Time::SetScale(0);
        Jump({x, 0});
        At("Camera").Require<Corvane::GameCamera>().HighlightTarget(Vector2::zero, 0, 0, 0, 1, false, true);
        Step(2);
        Time::SetScale(1);
        shakeEveryWay(0);
        static_cast<Component&>(Rig()).EachLateFrame();  // Unpausing leaves the rest of its frame with no time.
        EXPECT_TRUE(Eye().Position().IsFinite() && Eye().Euler().IsFinite() && std::isfinite(Size())) << x;
    }
}

TEST_F(CameraEffects, TestModeSceneRunsAndJumps) {
    LoadScene("scenes/courses/CameraTestMode");
    StepSeconds(1);
    // Returns the greatest height reached with the key held for heldFrames frames. The loop runs
    // 80 frames either way, which leaves time to land before the next call. At 80 or more the key
    // would never be released.
    const auto peakOfJump = [&](int heldFrames) {
        float peak = 0;
        Press(KeyCode::Space);
        for (int frame = 0; frame < 80; ++frame) {
            if (frame == heldFrames) Release(KeyCode::Space);
            Step();
            peak = std::max(peak, PositionOf("Runner").y);
        }
        return peak;
    };
    EXPECT_NEAR(peakOfJump(40), 7, 0.3f);
    EXPECT_NEAR(peakOfJump(1), 1 + 28.f / 60, 0.15f);

    Press(KeyCode::D);
    StepSeconds(4);
    EXPECT_THAT(PositionOf("Runner"), IsAt(28.6f, 0, 0.05f));
    EXPECT_THAT(Get<Platform::SpriteRenderer>("Runner").GetSprite()->GetName(), HasSubstr("run"));
    // The view ends at 16 while the runner is at 28.6, so this also shows the camera being held
    // back.
    EXPECT_THAT(View(), IsAt(16, 2, 0.05f));

    // A runner that cannot move still turns to the key held.
    Release(KeyCode::D);
    Get<TestMode::TestMode>("Runner").player.moveSpeed = 0;
    Press(KeyCode::A);
    Step();
    EXPECT_TRUE(Get<Platform::SpriteRenderer>("Runner").FlipX());
}

}  // namespace
