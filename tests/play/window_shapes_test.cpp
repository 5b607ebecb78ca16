#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "support/scene_test.h"

namespace {

/// Windows far from 16:9. The view is always 14 units high, so a window five times as wide as it is high shows 70
/// units of a level, more than its sky and hills are wide before they repeat, and one of 800 x 1000 only 11.2.
class WindowShapes : public SceneTest {
protected:
    void Open(int width, int height, const std::string& scene) {
        Platform::Screen::SetMode({width, height}, false);
        StartUp();
        LoadScene(scene);
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap\nwait 30"));
    }

    static Bounds View() {
        const Platform::Camera& camera = *Platform::Camera::Main();
        const float halfHeight = camera.orthographicSize;
        return {camera.GetTransform().Position(), {halfHeight * camera.Aspect(), halfHeight, 1000}};
    }

    /// How many of the sprites on objects of that name reach into the view.
    static int InView(std::string_view name) {
        const Bounds view = View();
        int count = 0;
        Scene::VisitAll(Inactive::Skip, [&](const SceneObject& object) {
            const auto* sprite = object.Find<Platform::SpriteRenderer>();
            if (object.GetName() == name && sprite && sprite->WorldBounds().Intersects(view)) ++count;
            return true;
        });
        return count;
    }

    /// The signs whose bubbles the view shows only in part.
    static std::vector<std::string> BubblesCut() {
        const Bounds view = View();
        std::vector<std::string> cut;
        Scene::VisitAll(Inactive::Skip, [&](const SceneObject& object) {
            const auto* board = object.Find<Platform::RectTransform>();
            if (object.GetName() != "Board" || !board) return true;
            const Rect local = board->LocalRect();
            const Vector3 low = board->TransformPoint({local.x, local.y, 0});
            const Vector3 high = board->TransformPoint({local.Max().x, local.Max().y, 0});
            const bool seen = view.Intersects({(low + high) / 2, (high - low) / 2});
            const bool whole = view.Contains({low.x, low.y, 0}) && view.Contains({high.x, high.y, 0});
            if (seen && !whole) cut.push_back(fmt::format("the sign at x = {}", board->Parent()->PositionXY().x));
            return true;
        });
        return cut;
    }
};

TEST_F(WindowShapes, AWideWindowShowsOneSunAndOneWindmillAsTheFoxRuns) {
    Open(3000, 600, "scenes/Level_1");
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

TEST_F(WindowShapes, ATallWindowShowsTheFirstHintOfEachStoryLevelWhole) {
    for (const char* scene : {"scenes/Level_1", "scenes/Level_2", "scenes/Level_3"}) {
        Open(800, 1000, scene);
        EXPECT_THAT(BubblesCut(), testing::IsEmpty()) << scene;
    }
}

}  // namespace
