#include "core/save/save_options.h"
#include "support/scene_test.h"

namespace {

using namespace Corvane;

class VillageTest : public SceneTest {
protected:
    void Play(int slot, const char* script) const {
        TaldorEngine::SaveOptions options;
        options.slot.resize(2);
        options.currentSlot = slot;
        options.Save();
        const ProgramRun run =
            RunProgram(fmt::format("--headless --strict --scene Village --data '{}/data' --input tests/play/{}.txt",
                                   scratchFolder.string(), script));
        ASSERT_EQ(run.exitCode, 0) << run.log;
    }
};

TEST_F(VillageTest, ASecondRunResumesEachThingWhereItStoodAndAnotherSlotSeesNoneOfIt) {
    Play(1, "village");
    Play(1, "village_again");
    Play(0, "village_elsewhere");
}

}  // namespace
