/*
 * Plays the Village scene in separate headless processes that share one data folder, so that a
 * later run in a test meets what an earlier one saved. Play picks the save slot, runs one script
 * and expects it to succeed.
 */
#include "core/save/save_options.h"
#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

using namespace Corvane;

class VillageTest : public SceneTest {
protected:
    /// A strict run fails on any error logged, such as a damaged record's.
    void Play(int slot, const char* script, bool isStrict = true) const {
        TaldorEngine::SaveOptions options;
        options.slot.resize(2);
        options.currentSlot = slot;
        // The run's arguments do not name a slot, so the saved options are what carries it over.
        options.Save();
        const ProgramRun run =
            RunProgram(fmt::format("--headless {} --scene Village --data '{}/data' --input tests/play/{}.txt",
                                   isStrict ? "--strict" : "", scratchFolder.string(), script));
        // A failed ASSERT leaves only Play, and the test still goes on to its next run.
        ASSERT_EQ(run.exitCode, 0) << run.log;
    }
};

TEST_F(VillageTest, ASecondRunResumesEachThingWhereItStoodAndAnotherSlotSeesNoneOfIt) {
    Play(1, "village");
    Play(1, "village_again");
    Play(0, "village_elsewhere");
}

TEST_F(VillageTest, TheStallOpensOnItsFirstWareAndSellsByKeys) { Play(1, "village_stall_by_keys"); }

TEST_F(VillageTest, ANewPlayerWalksThroughByKeysAlone) { Play(1, "village_by_keys"); }

TEST_F(VillageTest, ATalkLeftWithEscapeStartsAgainBesideTheElder) { Play(1, "village_talk_again"); }

TEST_F(VillageTest, ADamagedShelfRecordKeepsTheStarItSoldOffSale) {
    Play(1, "village");
    // The text breaks off inside a string, so it cannot be parsed as JSON.
    Platform::Files::Write(scratchFolder / "data/Corvane/Slot1/VillageShelf", R"({"list": ["Villa)");
    Play(1, "village_again", false);
}

}  // namespace
