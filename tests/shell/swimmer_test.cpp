#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "shell/level/player_extensions.h"
#include "support/scene_test.h"

namespace {

using namespace TovaleeAdventure;

/// A hero of the game that swims as the guide says, in a pool of the guide's template.
constexpr auto guidePool = R"(
    {"name": "Level", "template": "templates/game/level",
     "overrides": {"WorldManagerExtras": {"HideBoosterViewStart": true}}},
    {"name": "Hero", "template": "templates/game/hero", "position": [0, 0], "components": [
        {"type": "ThePlayer.Swim", "ID": 20, "onEnter": [{"call": "OnEnterWater"}], "onExit": [{"call": "OnExitWater"}]}]},
    {"name": "Camera", "template": "templates/game/camera"},
    {"name": "UI", "template": "templates/game/ui"},
    {"name": "Floor", "template": "templates/floor", "position": [0, -6]},
    {"name": "Pool", "template": "templates/objects/pool", "position": [-8, -6],
     "overrides": {"Interactables.Water": {"size": [16, 5], "swimType": "Swim"}}})";

struct Pool {
    std::string_view scene;  ///< Empty for the guide's own pool.
    Vector3 swimmer;         ///< Where the hero is put, deep in the water.
    float surface;           ///< The height of the water's surface at rest.
};

/// The swimmer is drawn behind the terrain, so what shows of him is what the water lets through.
class SwimmerTest : public SceneTest, public testing::WithParamInterface<Pool> {
protected:
    SwimmerTest() { Platform::Screen::SetMode({320, 180}, false); }

    /// How many pixels under the water's surface change when the hero's sprite is hidden.
    static int PixelsOfTheSwimmerBelow(float surface) {
        PlayerExtensions& hero = *PlayerExtensions::get;
        const Platform::Bitmap seen = Platform::Drawing::Screenshot();
        hero.m_renderer->SetEnabled(false);
        const Platform::Bitmap unseen = Platform::Drawing::Screenshot();
        hero.m_renderer->SetEnabled(true);

        // Clear of the crest and its waves.
        const float below = Platform::Camera::Main()->WorldToScreenPoint({0, surface - 0.6f, 0}).y;
        int changed = 0;
        for (int y = 0; y < std::min(static_cast<int>(below), seen.height); ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const Color off = seen.At(x, y).ToColor() - unseen.At(x, y).ToColor();
                changed += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > 0.15f;
            }
        }
        return changed;
    }
};

TEST_P(SwimmerTest, TheHeroCanBeSeenInTheWater) {
    const Pool& pool = GetParam();
    StartUp();
    if (pool.scene.empty()) {
        Provide("scenes/Pool", fmt::format(R"({{"objects": [{}]}})", guidePool));
        LoadScene("scenes/Pool");
    } else {
        LoadScene(fmt::format("scenes/courses/{}", pool.scene));
    }
    // A level started on its own starts paused.
    ASSERT_TRUE(PlayScript("wait 10\nkey Escape tap"));
    PlayerExtensions& hero = *PlayerExtensions::get;
    hero.GetTransform().SetPosition(pool.swimmer);
    // Long enough for the camera to follow him down.
    StepSeconds(1.5f);
    ASSERT_EQ(hero.m_renderer->sortingLayer, "Terrain"_name);
    ASSERT_LT(hero.GetTransform().PositionXY().y, pool.surface - 1.5f) << "the hero has come up";

    // Water that hides him lets not one pixel of him through; the camera has some 13 pixels to a unit.
    EXPECT_GT(PixelsOfTheSwimmerBelow(pool.surface), 40);
}

INSTANTIATE_TEST_SUITE_P(Pools, SwimmerTest,
                         testing::Values(Pool{"Objects", {160, -4.5f, 0}, -0.2f},
                                         Pool{"Themes", {-5.5f, -2.9f, 0}, -0.5f}, Pool{"", {0, -5.5f, 0}, -1}),
                         [](const testing::TestParamInfo<Pool>& info) {
                             return info.param.scene.empty() ? std::string("GuidesRecipe")
                                                             : std::string(info.param.scene);
                         });

}  // namespace
