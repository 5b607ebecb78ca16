#include <fstream>
#include <sstream>

#include "core/save/save_options.h"
#include "core/save/storage.h"
#include "platform/base/files.h"
#include "support/scene_test.h"
#include "world/overworld/overworld_map.h"
#include "world/variables/save_records.h"

namespace {

using namespace Corvane;

/// The courses beyond the third level, in the order of the map, each with the script that plays it to its gate.
constexpr std::string_view courses[][2] = {
    {"Chasers", "chasers.txt"},       {"Moves", "moves.input"},         {"Arena", "arena.input"},
    {"Objects", "objects.input"},     {"Range", "range.input"},         {"Workshop", "workshop.input"},
    {"Village", "village_map.input"}, {"Playground", "playground.txt"}, {"Hazards", "hazards.txt"},
    {"Enemies", "enemies.txt"},       {"Terrain", "terrain.input"},     {"Themes", "themes.input"},
    {"Puppets", "puppets.input"},     {"Camera", "camera.input"},
};

class LongCoursesOnTheMapTest : public SceneTest {
protected:
    /// The data of a player who has just finished the third level: the marker stands on it and walks on.
    void FinishTheStory() const {
        // The game's screens name this folder in their world manager's save options.
        TaldorEngine::SaveOptions options;
        options.gameName = "Tovalee";
        const std::string folder = options.RetrieveSaveFolder();
        for (const char* level : {"Level_1", "Level_2", "Level_3"})
            ASSERT_TRUE(Storage::Save(TaldorEngine::SaveBool{true}, folder, level));
        TaldorEngine::OverworldMapSave map;
        map.currentIndex = 3;
        map.moveToNextIndex = 4;
        ASSERT_TRUE(Storage::Save(map, folder, "Map"));
    }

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
        // Three stars on the way through each course, but for the two of the moves course that lie off its script's
        // way.
        script += fmt::format("expect UI/Total/Count:TextLabel.text == {}\n", 3 * std::size(courses) - 2);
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

TEST_F(LongCoursesOnTheMapTest, AfterTheThirdLevelTheMapLeadsIntoEachCourseAndOutThroughItsGate) {
    FinishTheStory();
    const std::string script = (scratchFolder / "courses.input").string();
    std::ofstream(script) << Playthrough();
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Overworld-Map --data '{}/data' --input '{}'", scratchFolder.string(), script));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
