/*
 * Walks a marker over a small map of five nodes by arrow keys, taps and a teleport, and checks
 * where it comes to rest. The fixture loads the map before each test begins, and the marker then
 * stands on Home. Tests send input, call Settle() to let the walk finish, and compare the node's
 * name; a further Visit() shows which progress was stored.
 */
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"
#include "world/overworld/overworld_map.h"
#include "world/transitions/drevask.h"

namespace {

using namespace Corvane::TaldorEngine;

/// Home -- Level -- Gate -- Beyond, four units apart, with a long way round from Home over Portal to Level.
class OverworldTest : public SceneTest {
protected:
    OverworldTest() {
        StartUp();
        Visit();
    }

    // Builds the same map each time and clears nothing from storage, so a second call in a test
    // sees what the first visit wrote.
    void Visit() {
        Load(R"({"components": [{"type": "WorldManager"}]}, {"name": "Marker"},
            {"position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 12}]},
            {"name": "Map", "components": [{"type": "ManageScenes"}, {"type": "OverworldMap", "player": "Marker",
             "mapSavekey": "map", "enterButton": "assets/input/interact", "list": ["Home", "Level", "Gate", "Beyond", "Portal"],
             "manual": {"left": "assets/input/left", "right": "assets/input/right", "up": "assets/input/up", "down": "assets/input/down"}}]},
            {"name": "Home", "components": [{"type": "OverworldNode", "path": ["Portal", "Level"]}]},
            {"name": "Level", "position": [4, 0], "components": [{"type": "OverworldNode", "$type": "Level", "sceneName": "Playground",
             "path": ["Home", "Gate", "Portal"], "setNextNodeType": "MoveTo", "nextNode": "Home"}]},
            {"name": "Gate", "position": [8, 0], "components": [{"type": "OverworldNode", "$type": "Block", "blockSaveKey": "gate",
             "unlockKey": "key", "path": ["Level", "Beyond"], "blockPath": ["Beyond"]}]},
            {"name": "Beyond", "position": [12, 0], "components": [{"type": "OverworldNode", "path": ["Gate"]}]},
            {"name": "Portal", "position": [1, 6], "components": [{"type": "OverworldNode", "$type": "Teleport",
             "teleportToNode": "Gate", "path": ["Home", "Level"]}]})");
        Step();
    }

    OverworldMap& Map() { return Get<OverworldMap>("Map"); }
    void Touch(const char* node) { TouchAt(Platform::Camera::Main()->WorldToScreenPoint(PositionOf(node)).XY()); }

    /// The current node's name, once the marker has come to rest on it.
    std::string Settle() {
        StepSeconds(1.5f);
        // The comparison is exact, so a marker that is still walking fails here even if its
        // current node is already the expected one.
        EXPECT_EQ(PositionOf("Marker"), Map().Node()->position());
        return Map().Node()->Owner().GetName();
    }
};

TEST_F(OverworldTest, ASearchTakesTheShortestWayAndStopsAtTheFirstLock) {
    const auto way = [&](const char* from, const char* to) {
        std::string names;
        for (OverworldNode* node : AStarAlgorithm().FindPath(Get<OverworldNode>(from), Get<OverworldNode>(to))) {
            names += node->Owner().GetName() + " ";
        }
        return names;
    };
    // Portal comes first among Home's neighbours, but the way over it is about 12.8 units long
    // against 4 straight to Level. The path leaves out its start and ends at Level, which is not
    // yet unlocked.
    EXPECT_EQ(way("Home", "Beyond"), "Level ");
    EXPECT_EQ(way("Level", "Beyond"), "");
    Get<OverworldNode>("Level").unlocked = true;
    EXPECT_EQ(way("Home", "Beyond"), "Level Gate ");
    // Gate is still shut, but its blockPath names only Beyond, so a search that comes from Beyond
    // may pass through to Level.
    EXPECT_EQ(way("Beyond", "Portal"), "Gate Level Portal ");
}

TEST_F(OverworldTest, WhereTheMarkerWalksIsWrittenBeforeTheMapIsLeft) {
    // No node lies below Home, so this key leaves the marker where it is.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Settle(), "Home");
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Settle(), "Portal");
    // Killed: the map is never left, so only what was written on the way counts.
    const auto stored = Corvane::Storage::Load(OverworldMapSave(), WorldManager::saveFolder, "map");
    // Portal is the fifth name in the map's list, counted from zero.
    EXPECT_EQ(stored.currentIndex, 4);
}

TEST_F(OverworldTest, ATeleportLeadsToABlockThatOpensForGoodWithItsKey) {
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Settle(), "Home");
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Settle(), "Portal");
    Platform::Assets::Load<InputButtonSO>("assets/input/interact").ButtonPressed();
    EXPECT_EQ(Settle(), "Gate");
    Tap(KeyCode::E);
    // Holding the key is not enough. The press of E before this line came too early, so the block
    // stays shut until E is pressed again.
    Map().RegisterUnlockKey("key");
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Settle(), "Gate");

    Tap(KeyCode::E);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Settle(), "Gate");
    // The arrow right after the opening still left the marker on Gate. The new visit begins on
    // Gate and lets it through, so both the place and the opened block were stored.
    Visit();
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Settle(), "Beyond");
}

TEST_F(OverworldTest, AnArrowWalksOnlyTowardsANodeThatLiesItsWay) {
    Tap(KeyCode::UpArrow);
    ASSERT_EQ(Settle(), "Portal");
    for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow}) {
        Tap(key);
        EXPECT_EQ(Settle(), "Portal") << "Home and Level lie below, 80 and 63 degrees off";
    }
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Settle(), "Home");
}

TEST_F(OverworldTest, ATapNearTheEndOfAStepReplacesIt) {
    Tap(KeyCode::RightArrow);
    // Less than one unit of the step to Level remains here, and the tap must still win over the
    // arrival.
    StepUntil([&] { return PositionOf("Marker").x > 3; });
    Touch("Portal");
    EXPECT_EQ(Settle(), "Portal");
}

TEST_F(OverworldTest, TheVisitAfterALevelWalksOnByItself) {
    Touch("Level");
    EXPECT_EQ(Settle(), "Level");
    Touch("Level");
    EXPECT_EQ(Drevask::Get->NextSceneName, "Playground");
    Drevask::Get->NextSceneName = "";
    Visit();
    // The marker still waits on Level after 0.9 seconds. The walk that MoveTo and nextNode ask for
    // starts later, without input, and ends within the time that Settle() allows.
    StepSeconds(0.9f);
    EXPECT_EQ(PositionOf("Marker").x, 4);
    EXPECT_EQ(Settle(), "Home");
}

}  // namespace
