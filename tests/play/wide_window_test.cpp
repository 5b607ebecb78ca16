#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace {

/// A window five times as wide as it is high shows 70 units of the meadow at once, more than its sky and its hills
/// are wide before they repeat.
class WideWindow : public SceneTest {
protected:
    WideWindow() {
        Platform::Screen::SetMode({3000, 600}, false);
        StartUp();
        LoadScene("scenes/Level_1");
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap\nwait 30"));
    }

    /// How many of the sprites on objects of that name reach into the view.
    static int InView(std::string_view name) {
        const Platform::Camera& camera = *Platform::Camera::Main();
        const float halfHeight = camera.orthographicSize;
        const Bounds view{camera.GetTransform().Position(), {halfHeight * camera.Aspect(), halfHeight, 1000}};
        int count = 0;
        Scene::VisitAll(Inactive::Skip, [&](const SceneObject& object) {
            const auto* sprite = object.Find<Platform::SpriteRenderer>();
            if (object.GetName() == name && sprite && sprite->WorldBounds().Intersects(view)) ++count;
            return true;
        });
        return count;
    }
};

TEST_F(WideWindow, TheBackdropShowsOneSunAndOneWindmillAsTheFoxRuns) {
    Press(KeyCode::RightArrow);
    int mostSuns = 0, mostWindmills = 0, framesWithASun = 0;
    StepUntil(
        [&] {
            mostSuns = std::max(mostSuns, InView("Sun"));
            mostWindmills = std::max(mostWindmills, InView("Windmill"));
            framesWithASun += InView("Sun") > 0;
            return PositionOf("Hero").x > 25;
        },
        15);
    EXPECT_GT(PositionOf("Hero").x, 25);
    EXPECT_EQ(mostSuns, 1);
    EXPECT_EQ(mostWindmills, 1);
    EXPECT_GT(framesWithASun, 0);
}

}  // namespace
