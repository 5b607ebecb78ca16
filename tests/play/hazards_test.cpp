#include "core/save/save_options.h"
#include "core/save/storage.h"
#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

using namespace Corvane;

class HazardsTest : public SceneTest, public testing::WithParamInterface<bool> {};

TEST_P(HazardsTest, ASecondRunFindsTheProgressOfTheFirst) {
    const bool scrambled = GetParam();
    TaldorEngine::SaveOptions options;
    options.slot.resize(2);
    options.currentSlot = 1;
    options.navigate = scrambled;
    options.Save();

    for (const char* script : {"hazards", "hazards_again"}) {
        const ProgramRun run =
            RunProgram(fmt::format("--headless --strict --scene Map --data '{}/data' --input tests/play/{}.txt",
                                   scratchFolder.string(), script));
        ASSERT_EQ(run.exitCode, 0) << run.log;
    }
    EXPECT_EQ(Platform::Files::Read(Storage::path() / "Slot1/Hazards") != R"({"value":true})", scrambled);
}

INSTANTIATE_TEST_SUITE_P(Scrambling, HazardsTest, testing::Bool());

}  // namespace
