#include "app/script/input_script.h"
#include "platform/base/files.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "support/scene_test.h"

namespace {

using Corvane::GameCamera;

/// The first launch's way through a level, from its first step to the cheer, as a level started on its own is played:
/// it opens paused and offers the booster, and the fox carries on and takes none.
std::string FirstLaunchWay(const std::string& scene) {
    const std::string all = Platform::Files::Read("tests/play/first_launch.input");
    const std::size_t start = all.find("key RightArrow down", all.find("wait-scene " + scene));
    return "wait 30\nkey Escape tap\nwait 30\nkey Return tap\n" +
           all.substr(start, all.find("wait-until UI/Cheer", start) - start);
}

class LevelRegions : public SceneTest, public testing::WithParamInterface<const char*> {};

/// A region snaps the view to its pulled point every frame, so a view that trails the fox where it meets one, or a
/// landing at a new height inside its fading ring, moves the view a long way in one frame. Along the way that the game
/// leads, the view near every region keeps to steps that the eye can follow.
TEST_P(LevelRegions, TheViewNearARegionNeverJumps) {
    constexpr float largestStep = 0.75f;  // Five frames of the fox's run at once.
    constexpr float respawn = 1;          // The fox moved this far in one frame: it was put back at a flag.
    const std::string scene = GetParam();
    StartUp();
    LoadScene("scenes/" + scene);
    const GameCamera& camera = Get<GameCamera>("Camera");
    App::InputScript script(FirstLaunchWay(scene), scene);
    Vector2 view = PositionOf("Camera");
    Vector2 fox = PositionOf("Hero");
    std::vector<std::string> jumps;
    while (script.Advance()) {
        Step();
        const Vector2 lastView = std::exchange(view, PositionOf("Camera"));
        const Vector2 lastFox = std::exchange(fox, PositionOf("Hero"));
        const float step = Distance(view, lastView);
        if (step <= largestStep || Distance(fox, lastFox) > respawn) continue;
        const Vector2 target = fox + camera.follow.offset;
        for (const auto& region : camera.follow.regions.regions) {
            // The region tests the look point, which the look-ahead puts a few steps beyond the fox.
            if (Distance(target, region.center.XY()) > region.outerRegion + 3) continue;
            jumps.push_back(fmt::format("{:.2f} with the fox at ({:.1f}, {:.1f}), by the region at ({}, {})", step,
                                        fox.x, fox.y, region.center.x, region.center.y));
            break;
        }
    }
    EXPECT_FALSE(script.HasFailed());
    EXPECT_THAT(jumps, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(StoryLevels, LevelRegions, testing::Values("Level_1", "Level_2", "Level_3"));

}  // namespace
