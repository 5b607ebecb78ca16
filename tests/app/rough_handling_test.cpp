#include <unistd.h>

#include <fstream>

#include "core/level/world_manager.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input_feed.h"
#include "platform/maths/random.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/scene_test.h"

namespace {

using namespace Corvane::TaldorEngine;
using Platform::InputFeed::TouchDown, Platform::InputFeed::TouchUp;

/// Every scene of the game, by its content path, such as "scenes/courses/Moves".
std::vector<std::string> AllScenes() {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content/scenes")) {
        if (entry.path().extension() != ".json") continue;
        scenes.push_back(std::filesystem::relative(entry.path(), "content").replace_extension().generic_string());
    }
    std::ranges::sort(scenes);
    return scenes;
}

/// The keys a player can reach: the hero's, the menus' and a gamepad's.
constexpr std::array keys{
    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,   KeyCode::DownArrow, KeyCode::Space,
    KeyCode::Z,         KeyCode::X,          KeyCode::C,         KeyCode::LeftShift, KeyCode::Return,
    KeyCode::Escape,    KeyCode::E,          KeyCode::MouseLeft, KeyCode::PadSouth,  KeyCode::PadWest,
    KeyCode::PadEast,   KeyCode::PadNorth,   KeyCode::PadStart,  KeyCode::PadLeft,   KeyCode::PadRight,
};

/// The first object whose position is not finite, or an empty string.
std::string FirstObjectLost() {
    std::string lost;
    Platform::Scene::VisitAll(Inactive::Include, [&](SceneObject& object) {
        const Vector3 position = object.GetTransform().Position();
        if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) return true;
        lost = object.Path();
        return false;
    });
    return lost;
}

/// Half a minute of play a scene; TOVALEE_ROUGH_FRAMES asks for a longer run.
int Frames() {
    const char* frames = std::getenv("TOVALEE_ROUGH_FRAMES");
    return frames ? std::atoi(frames) : 1800;
}

class RoughHandling : public SceneTest, public testing::WithParamInterface<std::string> {};

/// Random keys, clicks and touches, with pauses and level resets among them, in every scene. The fixture fails the
/// test on any logged error, and the sanitizers on any fault or leak.
TEST_P(RoughHandling, RandomInputLeavesEverySceneSound) {
    StartUp();
    LoadScene(GetParam());
    Platform::RandomGenerator random(static_cast<std::int64_t>(std::hash<std::string>{}(GetParam()) & 0xffff));
    const Vector2 screen = Platform::Screen::Size();
    std::array<bool, keys.size()> held{};

    for (int frame = 0; frame < Frames(); ++frame) {
        const int roll = random.Range(0, 100);
        if (roll < 30) {
            const int key = random.Range(0, static_cast<int>(keys.size()));
            held[key] = !held[key];
            held[key] ? Press(keys[key]) : Release(keys[key]);
        } else if (roll < 34) {
            TouchDown(1, {random.Range(0.f, screen.x), random.Range(0.f, screen.y)});
        } else if (roll < 38) {
            TouchUp(1);
        } else if (roll == 38 && WorldManager::get) {
            WorldManager::get->IsPaused() ? WorldManager::get->Unpause() : WorldManager::get->Pause();
        } else if (roll == 39 && WorldManager::get) {
            WorldManager::get->ResetAll();
        }
        Step();
        ASSERT_EQ(FirstObjectLost(), "") << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RoughHandling, testing::ValuesIn(AllScenes()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

/// The resident memory of this process, in bytes.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

using SceneChanges = SceneTest;

TEST_F(SceneChanges, LeaveMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer holds on to freed memory.";
#endif
    StartUp();
    LoadScene("scenes/Level_1");
    constexpr std::array scenes{"Overworld-Map", "Level_1", "MainMenu", "Hazards", "Level_1"};
    std::size_t settled = 0;
    for (int change = 0; change < 200; ++change) {
        if (change == 20) settled = ResidentBytes();
        Platform::SceneLoader::Load(scenes[change % scenes.size()]);
        Step(10);
        ASSERT_EQ(Platform::SceneLoader::CurrentName(), scenes[change % scenes.size()]);
    }
    const double grownMegabytes = (static_cast<double>(ResidentBytes()) - static_cast<double>(settled)) / (1 << 20);
    RecordProperty("grown_megabytes", std::to_string(grownMegabytes));
    EXPECT_LT(grownMegabytes, 8) << "grew by " << grownMegabytes << " MB over 180 scene changes";
}

}  // namespace
