/*
 * Plays through the parts that carry a player from one level visit to the next: checkpoints, the
 * choice of character, the level record, difficulty, the clock and the save slots. Each test
 * builds its scene from inline JSON, changes it through input or direct calls, and reads
 * components back by object name. Loading the same content again stands for a new visit, so
 * storage is the state that links one half of such a test to the other.
 */
#include "ai/characters/ai_damage.h"
#include "core/level/world_manager.h"
#include "platform/content/assets.h"
#include "support/hero_test.h"
#include "world/health/health.h"
#include "world/level/check_point.h"
#include "world/level/game_difficulty.h"
#include "world/level/game_timer.h"
#include "world/level/swap_character.h"
#include "world/level/world_level_data.h"
#include "world/save_menu/save_menu.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;

using LevelFlowTest = HeroTest;

TEST_F(LevelFlowTest, AResetPlacesTheHeroAtTheCheckpointThatCounts) {
    // The hero enters the checkpoints in the order 3, 5, 3, 1. Number 5 saves only manually, so
    // walking through it counts for neither type. With Priority the later visit to 1 does not
    // displace 3, and the hero returns to 20 + 5 = 25, facing left; with Any the last visit wins,
    // at 10 + 5 = 15.
    for (const auto& [type, x, facing] : {std::tuple("Priority", 25.f, -1), std::tuple("Any", 15.f, 1)}) {
        Spawn({.objects = fmt::format(R"({{"name": "Flags", "components": [{{"type": "CheckPoint", "$type": "{0}",
            "checkPointName": "{0}", "checkPoints": [
            {{"index": 1, "bounds": {{"position": [10, 0]}}}},
            {{"index": 3, "bounds": {{"position": [20, 0]}}, "playerDirection": "PlayerFacesLeft"}},
            {{"index": 5, "bounds": {{"position": [30, 0]}}, "saveType": "SaveManually"}}]}}]}})",
                                      type)});
        int saves = 0;
        Get<CheckPoint>("Flags").checkPoints[1].onSave.Add(*hero, [&] { ++saves; });
        for (const float visited : {22, 32, 22, 12}) {
            hero->GetTransform().SetPositionXY({visited, 0});
            Step(3);
        }
        // The handler sits on the checkpoint at 20, which is entered twice, and coming back to it
        // saves again.
        EXPECT_EQ(saves, 2);
        WorldManager::get->ResetAll();
        EXPECT_EQ(Position(), Vector2(x, 0.01f));
        EXPECT_EQ(hero->signals.characterDirection, facing);
    }
}

TEST_F(LevelFlowTest, SwappingSkipsLockedAndDeadCharactersAndLeavesNothingToAWipedGame) {
    const auto start = [&] {
        Load(R"({"name": "Level", "components": [{"type": "WorldManager"},
            {"type": "SwapCharacter", "buttonSwap": "assets/input/interact", "instantDeathTag": "Pit", "item": {"list": [
                {"character": "A"}, {"character": "B", "name": "b", "locked": true}, {"character": "C"}]}}]},
            {"name": "Pit", "tag": "Pit"}, {"template": "templates/floor"},
            {"name": "A", "template": "templates/hero", "position": [7, 0]},
            {"name": "B", "template": "templates/hero", "active": false},
            {"name": "C", "template": "templates/hero", "active": false})");
        Step();
    };
    const auto playing = [] { return Player::mainPlayer->Owner().GetName(); };
    start();
    // B is next in the table but locked, so the swap goes on to C, who takes over the spot at x 7
    // where A stood.
    Platform::Assets::Load<InputButtonSO>("assets/input/interact").ButtonPressed();
    Step(2);
    EXPECT_EQ(playing(), "C");
    EXPECT_EQ(PositionOf("C").x, 7);

    auto& swap = Get<SwapCharacter>("Level");
    ImpactPacket fall;
    fall.attacker = At("Pit").GetTransform();
    swap.MoveToNextCharacter(fall);
    // With B locked and A at zero health, C is the only slot on which a swap may end.
    Get<Health>("A").SetValue(0);
    Tap(KeyCode::E);
    EXPECT_EQ(playing(), "C");

    swap.UnlockAndSwap("b");
    start();
    EXPECT_EQ(playing(), "B");

    // The level is unloaded before the wipe, because anything it stored on leaving would otherwise
    // outlive DeleteAll.
    Load("");
    Storage::DeleteAll("");
    start();
    EXPECT_EQ(playing(), "A");
    EXPECT_TRUE(Get<SwapCharacter>("Level").item.list[1].locked);

    Load("");
    Storage::Save(CharacterSwapItems{.index = 5}, WorldManager::saveFolder, "CharacterSwap");
    start();
    EXPECT_EQ(playing(), "A") << "a slot that the table no longer has places no one";
}

TEST_F(LevelFlowTest, TheLevelRecordAndTheDifficultyOutlastTheScene) {
    const Stage stage{.objects = R"({"name": "It", "components": [
        {"type": "WorldLevelData"}, {"type": "WorldBool", "variableName": "Bonus"},
        {"type": "OverworldNode", "sceneName": "Level_4"}, {"type": "GameTimer", "gameTime": 5999.9},
        {"type": "GameDifficulty", "difficulty": {"level": [{"behaviour": [{"value": 0.5}]}, {"behaviour": [{"value": 2}]}]}}]})"};
    Spawn(stage);
    EXPECT_EQ(Get<WorldLevelData>("It").currentValue.LevelName, "Level_4_data");
    Get<WorldLevelData>("It").currentValue.CollectedStars = 3;
    Get<WorldLevelData>("It").SaveManually();
    Get<GameDifficulty>("It").ChangeDifficultyAndSave(1);
    // The new choice is stored but does not touch the running scene: level 0 keeps its 0.5 here,
    // and the 2 of level 1 applies from the next spawn.
    EXPECT_EQ(AI::AIDamage::difficulty, 0.5f);

    Spawn(stage);
    EXPECT_EQ(Get<WorldLevelData>("It").currentValue.CollectedStars, 3);
    EXPECT_EQ(AI::AIDamage::difficulty, 2);
    // The table has levels 0 and 1 only, so after 5 is stored the next scene falls back to a
    // neutral factor of 1.
    Get<GameDifficulty>("It").ChangeDifficultyAndSave(5);
    Spawn(stage);
    EXPECT_EQ(AI::AIDamage::difficulty, 1);

    // 5999.9 seconds are 99 minutes and 59.9 seconds, and the fraction is cut off. Past 6000 the
    // minutes simply grow to three digits.
    std::string clock;
    Get<GameTimer>("It").time.Add(*hero, [&](std::string text) { clock = text; });
    Step();
    EXPECT_EQ(clock, "99:59");
    Step(4);
    EXPECT_EQ(clock, "100:00");
}

TEST_F(LevelFlowTest, AClockStartedBelowZeroReadsNegativeMinutesAndSecondsAndContentMayRegisterTheRecord) {
    Spawn(Stage{.objects = R"({"name": "It", "components": [
        {"type": "WorldLevelData"}, {"type": "WorldBool", "variableName": "Level_2"},
        {"type": "GameTimer", "gameTime": -0.52, "time": [{"target": ".", "call": "WorldLevelData.Register"}]}]})"});
    std::string clock;
    Get<GameTimer>("It").time.Add(*hero, [&](std::string text) { clock = text; });
    Step();
    // Both parts round down, not towards zero: -0.52 / 60 becomes -1 minute, and -0.52 becomes -1
    // second.
    EXPECT_EQ(clock, "-01:-01");
}

TEST_F(LevelFlowTest, TheSaveMenuChoosesOnTheSecondPressAndCopiesAndDeletesSlots) {
    Provide(
        "templates/slot",
        R"({"components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "Image"}, {"type": "SaveSlotUI"}]})");
    Load(R"({"components": [{"type": "WorldManager", "isSaveMenu": true, "save": {"slot": [{"level": 4}, {}, {}]}}]},
        {"name": "Menu", "components": [{"type": "Canvas"}, {"type": "SaveMenu", "selected": "./Tick"}], "children": [
            {"name": "Tick", "components": [{"type": "RectTransform", "size": [9, 9]}]},
            {"name": "0", "template": "templates/slot", "position": [-300, 0]},
            {"name": "1", "template": "templates/slot"},
            {"name": "2", "template": "templates/slot", "position": [300, 0]}]})");
    const auto stored = [] { return *Storage::Read<SaveOptions>(SaveOptions::folder, SaveOptions::key); };
    const auto tickX = [&] { return Get<Platform::RectTransform>("Menu/Tick").AnchoredPosition().x; };
    Step();
    Get<SaveMenu>("Menu").CopySlotData();
    EXPECT_EQ(stored().slot[1].level, 4);

    // The first click leaves slot 0 current; only the second makes slot 2 current and moves the
    // tick to it.
    PlayScript("click Menu/2");
    EXPECT_EQ(stored().currentSlot, 0);
    PlayScript("click Menu/2");
    EXPECT_EQ(stored().currentSlot, 2);
    EXPECT_NEAR(tickX(), 300, 0.01);

    Storage::Save(SaveBool{true}, "Slot2", "flag");
    // An empty optional is not equal to false, so the check below also fails if the handler never
    // runs. It must run after the slot has been cleared.
    std::optional<bool> startedWhenDeleted;
    Get<SaveSlotUI>("Menu/2").slotDataDeleted.Add(
        Get<SaveMenu>("Menu"), [&] { startedWhenDeleted = WorldManager::get->save.slot[2].initialized; });
    Get<SaveMenu>("Menu").DeleteSlotData();
    EXPECT_EQ(startedWhenDeleted, false);
    EXPECT_FALSE(stored().slot[2].initialized || Storage::Read<SaveBool>("Slot2", "flag"));
    EXPECT_EQ(stored().currentSlot, 0);
    EXPECT_NEAR(tickX(), -300, 0.01);

    // Hours appear only when there are some, and they wrap at a day: 25 hours show as 1.
    for (const auto& [seconds, text] : {std::pair(3725, "01:02:05"), {125, "02:05"}, {25 * 3600, "01:00:00"}}) {
        EXPECT_EQ(SaveSlotUI::FormatPlayTime(seconds), text);
    }
}

}  // namespace
