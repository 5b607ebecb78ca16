#include <fstream>
#include <sstream>

#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

/// The courses beyond the third level, in the order of the map, each with the script that plays it to its gate.
constexpr std::string_view courses[][2] = {
    {"Chasers", "chasers.txt"},       {"Moves", "moves.input"},         {"Arena", "arena.input"},
    {"Objects", "objects.input"},     {"Range", "range.input"},         {"Workshop", "workshop.input"},
    {"Village", "village_map.input"}, {"Playground", "playground.txt"}, {"Hazards", "hazards.txt"},
    {"Enemies", "enemies.txt"},       {"Terrain", "terrain.input"},     {"Themes", "themes.input"},
    {"Puppets", "puppets.input"},     {"Camera", "camera.input"},
};

/// The whole game as a new player plays it: the story's three levels from the first launch, then every course on the
/// map, each from its node and out through its gate.
class PlaythroughTest : public SceneTest {
protected:
    /// From the map into each course and out through its gate. A course's own script starts as if the course had
    /// been started directly, paused, so the walk from the map pauses it first.
    std::string Playthrough() const {
        std::string script = "wait-scene Overworld-Map\n";
        for (const auto& [scene, file] : courses) {
            script += fmt::format(
                "wait-until Drevask:Drevask.isWorking == false within 300\n"
                "wait 150\n"
                "expect Map:OverworldMap.currentIndex == {}\n"
                "key Return tap\n"
                "wait-scene {}\n"
                "wait-until Drevask:Drevask.isWorking == false within 300\n"
                "key Escape tap\n",
                MapIndex(scene), scene);
            script += CourseScript(file);
            script +=
                "\nwait-until UI/Result/Panel/Buttons/Next:SceneObject.active == true within 900\n"
                "wait 30\n"
                "key Return tap\n"
                "wait-scene Overworld-Map\n";
        }
        script += "wait-until Drevask:Drevask.isWorking == false within 300\nwait 60\n";
        for (const auto& [scene, file] : courses)
            script += fmt::format("expect Map/{}:OverworldNode.unlocked == true\n", scene);
        // Every star of the story's three levels, and three on the way through each course, but for the two of the
        // moves course that lie off its script's way.
        script += fmt::format("expect UI/Total/Count:TextLabel.text == {}\n", 9 + 3 * std::size(courses) - 2);
        return script;
    }

    /// The purse carries the coins of the courses before, so its count is checked only where a course is played alone.
    static std::string CourseScript(std::string_view file) {
        std::istringstream lines(Platform::Files::Read(fmt::format("tests/play/{}", file)));
        std::string script;
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("expect Hero/Purse:")) script += line + "\n";
        return script;
    }

    static int MapIndex(std::string_view scene) {
        for (int i = 0; i < std::ssize(courses); ++i)
            if (courses[i][0] == scene) return 4 + i;
        return -1;
    }
};

TEST_F(PlaythroughTest, ANewPlayerFinishesEveryLevelAndEveryCourse) {
    const std::string data = scratchFolder.string() + "/data";
    const ProgramRun story =
        RunProgram(fmt::format("--headless --strict --data '{}' --input tests/play/first_launch.input", data));
    ASSERT_EQ(story.exitCode, 0) << story.log;

    // Every star of the three levels.
    const ProgramRun map = RunProgram(fmt::format(
        "--headless --strict --data '{}' --scene Overworld-Map --input tests/play/stars_on_the_map.input", data));
    ASSERT_EQ(map.exitCode, 0) << map.log;

    const std::string script = (scratchFolder / "courses.input").string();
    std::ofstream(script) << Playthrough();
    const ProgramRun courses =
        RunProgram(fmt::format("--headless --strict --scene Overworld-Map --data '{}' --input '{}'", data, script));
    EXPECT_EQ(courses.exitCode, 0) << courses.log;
}

}  // namespace
