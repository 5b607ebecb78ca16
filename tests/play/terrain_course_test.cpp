/*
 * Walks the hero over the Terrain course in this process and plays its input script in separate
 * headless ones. The fixture loads the scene and lifts its pause, and RunTo does much of the
 * running and jumping for the tests, which compare where the hero comes to rest with where the
 * ground should be.
 */
#include <fstream>

#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

class TerrainCourse : public SceneTest {
protected:
    /// The level opens paused, like any other.
    TerrainCourse() {
        StartUp();
        LoadScene("scenes/courses/Terrain");
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap"));
        Step();
    }

    Vector2 Hero() const { return PositionOf("Hero"); }

    /// Runs right, with a full jump from `takeOff` if that is given, and comes to rest just past `x`.
    void RunTo(float x, std::optional<float> takeOff = {}) {
        Press(KeyCode::RightArrow);
        // If the take-off point is never reached no jump is made, and the check below reports
        // where the hero got stuck.
        if (takeOff && StepUntil([&] { return Hero().x >= *takeOff; })) Press(KeyCode::Space);
        EXPECT_TRUE(StepUntil([&] { return Hero().x >= x; })) << "stuck at " << Hero().x;
        Release(KeyCode::RightArrow);
        // Space is let go only after this second, so that the jump keeps its full height; the hero
        // also needs the time to come to rest before its height is read.
        StepSeconds(1);
        Release(KeyCode::Space);
        Step();
    }
};

TEST_F(TerrainCourse, TheHeroCrossesHillsStepsAndIslands) {
    // Each stop starts from where the one before ended. For {23, 1.5, 20} the hero runs on from
    // about 16.7, jumps at 20, and past 23 must rest within 0.1 of a height of 1.5.
    const struct {
        float x, groundHeight;
        std::optional<float> takeOff;
    } stops[] = {{9.7f, 2.5f},   {16.7f, -0.5f}, {23, 1.5f, 20}, {31, 3},    {37, 3, 33.5f},
                 {45, 3, 41.5f}, {51.5f, 4},     {57, 3, 53.5f}, {64.7f, 5}, {72, 3}};
    for (const auto& [x, groundHeight, takeOff] : stops) {
        RunTo(x, takeOff);
        ASSERT_NEAR(Hero().y, groundHeight, 0.1) << "at " << Hero().x;
    }
}

TEST_F(TerrainCourse, TheValleyUnderTheSnowRunsFromWallToWallAndItsSpringLeadsBackUp) {
    At("Hero").GetTransform().SetPositionXY({47, -3});
    StepSeconds(0.5f);
    Tap(KeyCode::RightArrow, 240);
    StepSeconds(0.5f);
    // Passing 55 from a start at 47 shows that nothing on the way stopped the hero, and the height
    // that it did not fall through the floor.
    EXPECT_GT(Hero().x, 55) << "at the snow's wall";
    EXPECT_GT(Hero().y, -5.5f) << "on the floor";
    At("Hero").GetTransform().SetPositionXY({38, -3});
    StepSeconds(0.5f);
    Tap(KeyCode::LeftArrow, 180);
    StepSeconds(0.5f);
    EXPECT_LT(Hero().x, 35) << "at the meadow's wall";
    EXPECT_GT(Hero().y, -5.5f) << "on the floor";
    // A hop from beside the spring lands on it.
    Press(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return Hero().x >= 42; }));
    Release(KeyCode::RightArrow);
    Press(KeyCode::Space);
    // The hop goes straight up for two steps and then drifts right for five, which carries it from
    // beside the spring onto it.
    Step(2);
    Tap(KeyCode::RightArrow, 5);
    Release(KeyCode::Space);
    EXPECT_TRUE(StepUntil([&] { return Hero().y > 3; }, 3)) << "the spring throws the hero back up";
}

TEST_F(TerrainCourse, TheRockOfTheCavernIsSolid) {
    At("Hero").GetTransform().SetPositionXY({142, 2});
    RunTo(146.7f);
    EXPECT_NEAR(Hero().y, 1, 0.1);
    // The key is held for 180 steps, so a hero that could enter the rock would end beyond x =
    // 156.6.
    Tap(KeyCode::RightArrow, 180);
    EXPECT_THAT(Hero(), IsNear(Vector2(156.6f, 0), 0.1));
}

using LongTerrainCourse = SceneTest;

TEST_F(LongTerrainCourse, TheScriptClimbsToTheDoorAndGoesThroughTheCavernToTheGate) {
    const ProgramRun run =
        RunProgram(fmt::format("--headless --strict --scene Terrain --data '{}/data' --input tests/play/terrain.input",
                               scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(LongTerrainCourse, OnAPhoneTheUpButtonOpensTheDoor) {
    std::string script = Platform::Files::Read("tests/play/terrain.input");
    const std::string key = "key UpArrow tap\n";
    // The replacement below needs this line in the script: with npos as its position, replace
    // would throw.
    ASSERT_NE(script.find(key), std::string::npos);
    // The up arrow of the touch controls, above the down arrow at the bottom right.
    script.replace(script.find(key), key.size(), "touch 3 down 1000 220\nwait 2\ntouch 3 up\n");
    const std::string file = (scratchFolder / "terrain_by_touch.input").string();
    std::ofstream(file) << script;
    const ProgramRun run =
        RunProgram(fmt::format("--headless --strict --platform android --scene Terrain --data '{}/data' --input '{}'",
                               scratchFolder.string(), file));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
