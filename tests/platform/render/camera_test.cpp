/*
 * Checks the camera's conversions between spaces and its choice of renderers against numbers
 * worked out by hand. The fixture loads a white square, one unit wide, with a component that
 * writes down visibility calls. The numbers rest on a camera at z -10 whose orthographic view is
 * 10 units high.
 */
#include "platform/maths/random.h"
#include "platform/render/renderer_index.h"
#include "platform/render/sprite_renderer.h"
#include "support/picture_test.h"

namespace Platform {
namespace {

class Lookout final : public Component {
    DESCRIBED(Lookout);

public:
    std::string calls;

private:
    void WhenVisible() override { calls += '+'; }
    void WhenInvisible() override { calls += '-'; }
};

DESCRIBE(Lookout, Component);

class CameraTest : public PictureTest {
protected:
    CameraTest() {
        LoadInView(R"({"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"},
                                                       {"type": "Lookout"}]})");
    }
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    Camera& camera = Get<Camera>("Camera");
    camera.SetPixelRect({10, 20, 80, 40});
    EXPECT_EQ(camera.Aspect(), 2);
    // At aspect 2 the view is 20 units wide, so (10, -5) is its bottom right corner: x 10 + 80, y
    // 20. The z given back is the distance from the camera.
    EXPECT_THAT(camera.WorldToScreenPoint({10, -5, 0}), IsNear(Vector3(90, 20, 10), 1e-3));

    camera.GetTransform().SetEuler({0, 0, 90});
    EXPECT_THAT(camera.WorldToViewportPoint({0, 10, 0}), IsNear(Vector3(1, 0.5f, 10), 1e-3));

    camera.orthographic = false;
    camera.fieldOfView = 90;
    // (50, 60) is the middle of the top edge. At 90 degrees half the height equals the distance,
    // 20, and the turned camera's up points along -x, hence -20. The depth is -10 + 20.
    EXPECT_THAT(camera.ScreenToWorldPoint({50, 60, 20}), IsNear(Vector3(-20, 0, 10), 1e-3));
}

TEST_F(CameraTest, PerspectiveDrawsWhereItsConversionsSay) {
    Get<Camera>("Camera").orthographic = false;
    Get<Camera>("Camera").fieldOfView = 90;
    Get<Transform>("Thing").SetPosition({20, 0, 30});
    Get<Transform>("Thing").SetLocalScale({8, 8, 1});
    // At distance 40 half the view is 40 wide. The square's left edge, at x 16, falls at 0.5 + 0.5
    // * 16 / 40 = 0.7 of the picture, between these two pixels.
    EXPECT_EQ(PixelAt(71, 50), Color::white);
    EXPECT_EQ(PixelAt(69, 50), Color::black);
}

TEST_F(CameraTest, VisibilityFollowsBoundsWithoutDrawing) {
    auto& renderer = Get<SpriteRenderer>("Thing");
    EXPECT_TRUE(renderer.IsVisible());
    const auto callsAfter = [&](const std::function<void()>& change) {
        change();
        Step(2);
        return std::exchange(Get<Lookout>("Thing").calls, "");
    };
    EXPECT_EQ(callsAfter([] {}), "+");
    // The square's left edge is now at 4.9, inside the view's edge at 5; the next move puts it at
    // 5.1, outside.
    EXPECT_EQ(callsAfter([&] { renderer.GetTransform().SetPosition({5.4f, 0, 0}); }), "");
    EXPECT_EQ(callsAfter([&] { renderer.GetTransform().SetPosition({5.6f, 0, 0}); }), "-");
    EXPECT_FALSE(renderer.IsVisible());
    EXPECT_EQ(callsAfter([&] { Get<Transform>("Camera").Move({1, 0, 0}); }), "+");
    EXPECT_EQ(callsAfter([&] { At("Thing").SetActive(false); }), "-");
    EXPECT_EQ(callsAfter([&] { At("Thing").SetActive(true); }), "+");
    EXPECT_EQ(callsAfter([&] { Get<Camera>("Camera").cullingMask = LayerMask::Of(5); }), "-");
}

TEST_F(CameraTest, TheIndexFindsWhatATestOfEveryRendererFinds) {
    RandomGenerator random(4);
    const auto scatter = [&](Transform& transform, float depth) {
        transform.SetPosition({random.InsideUnitCircle() * 150, depth});
        transform.SetEuler({0, 0, random.Range(0.f, 360.f)});
    };
    std::vector<Renderer*> all{&Get<SpriteRenderer>("Thing")};
    for (int i = 0; i < 500; ++i) all.push_back(&Scene::Instantiate(Get<SpriteRenderer>("Thing")));

    Camera& camera = Get<Camera>("Camera");
    for (int round = 0; round < 20; ++round) {
        for (Renderer* renderer : all) {
            scatter(renderer->GetTransform(), random.Range(-20.f, 40.f));
            // Scales run from 0.1 to 100000, and some depths lie behind the camera at z -10.
            renderer->GetTransform().SetLocalScale(Vector3::one * std::pow(10.f, random.Range(-1.f, 5.f)));
            renderer->SetEnabled(random.Value() < 0.9f);
        }
        camera.orthographic = round % 2;
        camera.orthographicSize = std::pow(10.f, random.Range(0.f, 4.f));
        camera.GetTransform().SetPosition({random.InsideUnitCircle() * 100, -10});

        std::vector<Renderer*> found, expected;
        RendererIndex::Get().ForEachSeenBy(camera,
                                           [&](Renderer& renderer, const Bounds&) { found.push_back(&renderer); });
        std::ranges::copy_if(all, std::back_inserter(expected), &Renderer::IsVisible);
        // The order in which the index reports is not under test, so both lists are sorted by
        // address. As each renderer is in all once, a duplicate in found would also break the
        // equality.
        std::ranges::sort(found);
        std::ranges::sort(expected);
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace Platform
