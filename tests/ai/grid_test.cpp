/*
 * Drives a shop grid through its input buttons and its save list. SetUp builds the shop and
 * switches two wares off, Press sends one button, steps a frame so that the grid can act on it,
 * and returns the index it landed on. The tests build on one another's order of calls only within
 * themselves, as SetUp loads a new shop for each.
 */
#include "ai/nodes/items/grid.h"
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/content/assets.h"
#include "support/scene_test.h"
#include "world/variables/save_records.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;

/// A shop of six wares in rows of three, of which the second and the fifth are sold out.
class GridTest : public SceneTest {
protected:
    void SetUp() override {
        Provide("ware", R"({"components": [{"type": "RectTransform"}, {"type": "GridItem"}]})");
        Load(R"({"name": "Level", "components": [{"type": "WorldManager"}]},
            {"name": "Shop", "components": [{"type": "AITree", "$type": "NoCollisionChecks", "root": {"children": [
                {"type": "Grid", "rowLength": 3, "saveKey": "wares", "right": "assets/input/right",
                 "down": "assets/input/down"}]}}],
             "children": [{"name": "0", "template": "ware"}, {"name": "1", "template": "ware"}, {"name": "2", "template": "ware"}, {"name": "3", "template": "ware"}, {"name": "4", "template": "ware"}, {"name": "5", "template": "ware"}]})");
        Step();
        for (const char* soldOut : {"Shop/1", "Shop/4"}) At(soldOut).SetActive(false);
    }

    AI::Grid& Shop() const { return Get<AI::Grid>("Shop"); }

    int Press(const char* button) {
        Platform::Assets::Load<InputButtonSO>(fmt::format("assets/input/{}", button)).ButtonPressed();
        Step();
        return Shop().realIndex();
    }
};

// The rows are 0 1 2 and 3 4 5, with 1 and 4 out. From 0, right skips 1 to reach 2, down gives 5,
// right wraps to 3, right skips 4 to reach 5, and down wraps to 2 and then returns to 5.
TEST_F(GridTest, AMovePassesOverSoldOutWaresAndWrapsInItsRowOrColumn) {
    std::vector<int> visited;
    for (const char* button : {"right", "down", "right", "right", "down", "down"}) visited.push_back(Press(button));
    EXPECT_THAT(visited, ElementsAre(2, 5, 3, 5, 2, 5));
}

TEST_F(GridTest, AReopenedGridKeepsWhatWasPaidForButNotYetWritten) {
    Shop().SaveItem("lamp");
    // Lamp is so far known to the grid alone, while the file now lists rope. Reopening has to join
    // the two, and neither may replace the other.
    Storage::Save(SaveStringList{{"rope"}}, WorldManager::saveFolder, "wares");
    Shop().EndGrid();
    Step(3);
    EXPECT_TRUE(Shop().ItemIsPurchased("lamp") && Shop().ItemIsPurchased("rope"));
    Shop().SaveManually();
    EXPECT_THAT(Storage::Read<SaveStringList>(WorldManager::saveFolder, "wares")->list,
                testing::UnorderedElementsAre("lamp", "rope"));
}

}  // namespace
