/*
 * Plays the Hazards course in two program runs that share one data folder, so the second run
 * starts from what the first one saved. The test first writes a save with the earlier levels
 * finished, then runs the two scripts in order, once with plain and once with scrambled saves.
 */
#include "core/save/save_options.h"
#include "core/save/storage.h"
#include "platform/base/files.h"
#include "support/scene_test.h"
#include "world/overworld/overworld_map.h"
#include "world/variables/save_records.h"

namespace {

using namespace Corvane;

class HazardsTest : public SceneTest, public testing::WithParamInterface<bool> {
protected:
    /// The second slot of a player who has finished everything up to the playground, on whose node the marker stands.
    static void ReachThePlayground(bool scrambled) {
        TaldorEngine::SaveOptions options;
        options.slot.resize(2);
        options.currentSlot = 1;
        options.navigate = scrambled;
        options.Save();

        // This switch covers the files written by the test process itself; the launched program is
        // a separate process and shares only what is on disk.
        Storage::encrypt = scrambled;
        const std::string folder = options.RetrieveSaveFolder();
        for (const char* level : {"Level_1", "Level_2", "Level_3", "Chasers", "Moves", "Arena", "Objects", "Range",
                                  "Workshop", "Village", "Playground"})
            ASSERT_TRUE(Storage::Save(TaldorEngine::SaveBool{true}, folder, level));
        TaldorEngine::OverworldMapSave map;
        // Playground is the eleventh name in the list above, hence 11.
        map.currentIndex = 11;
        ASSERT_TRUE(Storage::Save(map, folder, "Map"));
        Storage::encrypt = false;
    }

    /// From the map into the course, through it by the course's own script, and out through its gate to the map.
    std::string FirstRun() const {
        const std::string back =
            "wait-until UI/Result/Panel/Buttons/Next:SceneObject.active == true within 900\n"
            "wait 30\n"
            "key Return tap\n"
            "wait-scene Overworld-Map\n"
            "wait-until Drevask:Drevask.isWorking == false within 300\n"
            "expect Map/Hazards:OverworldNode.unlocked == true\n";
        const std::string script = (scratchFolder / "hazards_first.txt").string();
        Platform::Files::Write(script, Platform::Files::Read("tests/play/hazards_map.txt") +
                                           Platform::Files::Read("tests/play/hazards.txt") + back);
        return script;
    }
};

TEST_P(HazardsTest, ASecondRunFindsTheProgressOfTheFirst) {
    const bool scrambled = GetParam();
    ReachThePlayground(scrambled);
    for (const std::string& script : {FirstRun(), std::string("tests/play/hazards_again.txt")}) {
        const ProgramRun run = RunProgram(fmt::format(
            "--headless --strict --scene Overworld-Map --data '{}/data' --input '{}'", scratchFolder.string(), script));
        // A failed first run ends the test here, since the second depends on its save.
        ASSERT_EQ(run.exitCode, 0) << run.log;
    }
    // Reads the raw file, past Storage: a plain save must equal this text exactly, and a scrambled
    // one must differ from it.
    EXPECT_EQ(Platform::Files::Read(Storage::path() / "Slot1/Hazards") != R"({"value":true})", scrambled);
}

INSTANTIATE_TEST_SUITE_P(Scrambling, HazardsTest, testing::Bool());

}  // namespace
