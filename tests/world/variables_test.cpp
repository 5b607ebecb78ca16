/*
 * Exercises the named variables and what builds on them: health, trackers and HUDs. Most tests
 * call Start() to load a level with a WorldManager and an object "It", change values through the
 * components, and look at events, displays or stored records. A variable that saves hands its
 * value to the level, which writes it later, so several tests destroy the object first and check
 * storage afterwards. ResetAll() takes back what was not committed.
 */
#include "core/level/world_manager.h"
#include "platform/content/assets.h"
#include "support/scene_test.h"
#include "world/health/health.h"
#include "world/hud/world_float_hud.h"
#include "world/variables/plain_variables.h"
#include "world/variables/transform_tracker.h"
#include "world/variables/world_bool.h"
#include "world/variables/world_date_time.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;

class VariablesTest : public SceneTest {
protected:
    /// A level and an object "It" with these components, started.
    void Start(std::string_view components, std::string_view others = R"({"name": "Other"})") {
        // The other objects come before "It" in the scene. A second call replaces the level but
        // keeps storage, which is how tests come back to a level.
        Load(fmt::format(R"({{"components": [{{"type": "WorldManager"}}]}}, {},
                            {{"name": "It", "layer": "Enemy", "components": [{}]}})",
                         others, components));
        Step();
    }

    // Used as a condition, the result tells only whether a record exists; a stored false still
    // counts as true.
    template <class Stored>
    static auto Saved(std::string_view key) {
        const auto record = Storage::Read<Stored>(Storage::CurrentFolder(), key);
        return record ? std::optional(record->value) : std::nullopt;
    }

    bool Hit(float amount, Vector2 direction = {}) {
        return Health::IncrementHealth(nullptr, At("It").GetTransform(), amount, direction);
    }
};

TEST_F(VariablesTest, AnIncrementStopsAtTheBoundsAndRaisesItsEventsInOrder) {
    Start(R"({"type": "WorldFloat", "maxValue": 10})");
    auto& number = Get<WorldFloat>("It");
    std::string heard;
    const auto note = [&](EventEffect& event, const char* word) {
        event.Add(number, [&heard, word](ImpactPacket&) { heard += word; });
    };
    note(number.onValueChanged, "changed ");
    note(number.onValueIncreased, "up ");
    note(number.onValueDecreased, "down ");
    note(number.onMinValue, "min ");
    note(number.onMaxValue, "max ");

    // Away from the bounds the general event comes first, but when a bound is reached the
    // direction comes before it: 1 - 4 stops at 0 and gives down, changed, min. An increment of 0
    // still counts as a change, while one that pushes against a bound already reached does nothing
    // and returns false.
    for (const auto& [from, amount, to, events] :
         std::vector<std::tuple<float, float, float, std::string>>{{5, 1, 6, "changed up "},
                                                                   {5, -1, 4, "changed down "},
                                                                   {5, 0, 5, "changed "},
                                                                   {1, -4, 0, "down changed min "},
                                                                   {9, 1, 10, "up changed max "},
                                                                   {0, -1, 0, ""},
                                                                   {10, 1, 10, ""}}) {
        // Clearing before SetValue means that SetValue itself must stay silent, or its events
        // would show up in the comparison.
        heard.clear();
        number.SetValue(from);
        EXPECT_EQ(number.IncrementValue(nullptr, amount, {}), !events.empty());
        EXPECT_EQ(number.GetValue(), to);
        EXPECT_EQ(heard, events);
    }
}

TEST_F(VariablesTest, TheLevelSavesEachKindByItsFlagsEvenOnceItIsDestroyed) {
    const std::string variables = R"(
        {"type": "WorldFloat", "variableName": "coins", "save": true},
        {"type": "WorldString", "variableName": "name", "save": true},
        {"type": "WorldVector3", "variableName": "place", "save": true},
        {"type": "WorldBool", "variableName": "manual", "save": true, "saveManually": true})";
    Start(variables);
    Get<WorldFloat>("It").SetValue(42);
    Get<WorldFloat>("It").IncreaseTempValue(5);
    Get<WorldString>("It").SetValue("Fox");
    Get<WorldVector3>("It").SetValue({1, 2, 3});
    Get<WorldBool>("It").SetValueAndSave(true);
    // Destroying the object writes nothing yet. The level keeps the values and stores them when
    // the next Load ends it, without the temporary 5.
    Scene::DestroyNow(At("It"));
    EXPECT_FALSE(Saved<SaveFloat>("coins"));

    // A visit that ends before anything has started must not save the designer's values.
    Load(R"({"components": [{"type": "WorldManager"}, )" + variables + "]}");
    Start(variables);
    EXPECT_EQ(Get<WorldFloat>("It").GetValue(), 42);
    EXPECT_EQ(Get<WorldString>("It").GetValue(), "Fox");
    EXPECT_EQ(Get<WorldVector3>("It").GetValue(), Vector3(1, 2, 3));
    EXPECT_FALSE(Saved<SaveBool>("manual"));

    // The 7 is never saved, and switching the object off and on makes it read the stored 42 again.
    Get<WorldFloat>("It").SetValue(7);
    At("It").SetActive(false);
    At("It").SetActive(true);
    EXPECT_EQ(Get<WorldFloat>("It").GetValue(), 42);
}

TEST_F(VariablesTest, NothingOfAWipedGameLingers) {
    Provide("assets/coins", R"({"type": "WorldFloatSO", "value": 1})");
    Start(
        R"({"type": "WorldFloat", "variableName": "coins", "save": true, "isDataAsset": true, "soReference": "assets/coins"})");
    auto& mirror = Platform::Assets::Load<WorldFloatSO>("assets/coins");
    mirror.IncrementValue(5);
    Scene::DestroyNow(At("It"));
    // The asset took over the variable's default of 10 in place of its own 1, so adding 5 gives
    // 15, and it keeps that after the variable is gone.
    EXPECT_EQ(mirror.GetValue(), 15);

    WorldManager::get->DeleteAllSavedData();
    // The level may still hold the destroyed variable's value, and a save after the wipe must not
    // bring it back.
    WorldManager::get->Save();
    EXPECT_EQ(mirror.GetValue(), 1);
    EXPECT_FALSE(Saved<SaveFloat>("coins"));
}

TEST_F(VariablesTest, ABroadcastPassesTheBoundsAndReachesDestroyedNamesakes) {
    Start(
        R"({"type": "WorldFloat", "variableName": "coins", "maxValue": 12, "save": true})",
        R"({"name": "Other", "components": [{"type": "WorldFloat", "variableName": "coins", "broadcastValue": true}]})");
    Get<WorldFloat>("Other").SetValue(50);
    EXPECT_EQ(Get<WorldFloat>("It").GetValue(), 50);
    // The destroyed variable still takes part by name: the 60 sent after its end is what the level
    // saves, although its own maximum is 12.
    Scene::DestroyNow(At("It"));
    Get<WorldFloat>("Other").SetValue(60);
    WorldManager::get->Save();
    EXPECT_EQ(Saved<SaveFloat>("coins"), 60);
}

TEST_F(VariablesTest, ADateIsReadOnlyInItsExactForm) {
    // Single digits for month and day are refused, and so is a day that does not exist, such as 29
    // February 2023. Each falls back to the first day of year 1.
    for (const auto& [text, shown] : std::map<std::string, std::string>{{"2024-03-05T17:08:09", "2024-03-05 17:08:09Z"},
                                                                        {"2024-3-5T17:08:09", "0001-01-01 00:00:00Z"},
                                                                        {"2023-02-29T00:00:00", "0001-01-01 00:00:00Z"},
                                                                        {"", "0001-01-01 00:00:00Z"}}) {
        Start(fmt::format(R"({{"type": "WorldDateTime", "saveManually": true, "minValue": {{"value": "{}"}}}})", text));
        EXPECT_EQ(Get<WorldDateTime>("It").ExposeTime, shown);
    }
    EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("Unable to parse date string.")));
    Get<WorldDateTime>("It").SaveNowTime();
    // No variableName is given, so the record is found under the default key "name". It is stored
    // with a T, unlike the form that is shown.
    EXPECT_EQ(Saved<SaveString>("name"), "2025-01-01T00:00:00");
}

TEST_F(VariablesTest, TrackersForgetWhatWasNotCommittedAndFindTheirObjectsAfterAReload) {
    const auto start = [&] {
        Start(
            R"({"type": "TransformTracker", "key": "gone"}, {"type": "WorldBoolTracker"}, {"type": "WorldBool", "save": true})",
            R"({"name": "Foes", "children": [{"name": "Foe"}, {"name": "Foe"}, {"name": "Foe"}]})");
    };
    // Looks the child up anew on each call, so after a sibling is destroyed the same index means
    // another foe.
    const auto foe = [&](int index) -> Transform& { return At("Foes").GetTransform().Child(index); };
    start();
    TransformTracker::get->AddToList(foe(1));
    // The tracked foe moves from child 1 to child 0 before the save, yet the reload below finds it
    // at 1. A record therefore has to hold the original place, as the three share one name.
    Scene::DestroyNow(foe(0).Owner());
    TransformTracker::get->Save();
    TransformTracker::get->AddToList(foe(1));
    Get<WorldBool>("It").WorldBoolTrackerRegister();
    // Neither the second foe nor the registered bool was committed, so the reset drops both, and
    // SetAllTrueAndClear then has nothing to store.
    WorldManager::get->ResetAll();
    EXPECT_FALSE(TransformTracker::get->Contains(foe(1)));
    WorldBoolTracker::get->SetAllTrueAndClear();
    EXPECT_FALSE(Saved<SaveBool>("name"));

    start();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TransformTracker::get->Contains(foe(i)), i == 1);
    Get<WorldBool>("It").WorldBoolTrackerRegister();
    WorldBoolTracker::get->SetAllTrueAndClear();
    EXPECT_EQ(Saved<SaveBool>("name"), true);
}

TEST_F(VariablesTest, OnlyAKillPassesARecoveryAndOnlyASavedHealthIsRefilled) {
    for (const bool saves : {false, true}) {
        Start(fmt::format(R"({{"type": "Health", "currentValue": 3, "maxValue": 3, "recoveryTime": 0.5, "save": {}}})",
                          saves));
        auto& health = Get<Health>("It");
        EXPECT_TRUE(Hit(-1));
        StepSeconds(0.4f);
        // Within the 0.5 seconds of recovery neither harm nor healing gets through.
        EXPECT_FALSE(Hit(-1) || Hit(1));
        health.HideLayer(true);
        EXPECT_TRUE(health.cantTakeDamage());
        StepSeconds(0.15f);
        EXPECT_EQ(At("It").Layer(), WorldManager::hideLayer);
        // The recovery is over after 0.55 seconds, and the hidden layer alone does not stop a hit.
        // This one leaves 1 and starts a new recovery, which the next hit passes only because 1 -
        // 3 kills.
        EXPECT_TRUE(Hit(-1));
        EXPECT_TRUE(Hit(-3));

        WorldManager::get->ResetAll();
        EXPECT_EQ(At("It").Layer(), WorldManager::enemyLayer);
        EXPECT_EQ(health.GetValue(), saves ? 3 : 0);
    }
}

TEST_F(VariablesTest, ShieldsBlocksAndImpactOnlyTargets) {
    // The same strike meets each target. The default shield faces it and keeps all 10; one turned
    // to -1, or to 2, does not. A block loses the point but the hit does not count, while an
    // impact-only target counts it and loses nothing.
    for (const auto& [members, counts, left] :
         std::vector<std::tuple<std::string, bool, float>>{{R"("hasShield": true)", false, 10},
                                                           {R"("hasShield": true, "shieldDirection": -1)", true, 9},
                                                           {R"("hasShield": true, "shieldDirection": 2)", true, 9},
                                                           {R"("block": true)", false, 9},
                                                           {R"("readImpactOnly": true)", true, 10}}) {
        Start(fmt::format(R"({{"type": "BoxCollider"}}, {{"type": "Character"}}, {{"type": "Health", {}}})", members));
        const ColliderList struck{nullptr, Get<Collider>("It")};
        // The count of 5 exceeds the two entries and the first entry is null, so the call has to
        // cope with both.
        EXPECT_EQ(Health::HitContactResults(nullptr, struck, 5, -1, 1, {3, 0}), counts) << members;
        EXPECT_EQ(Get<Health>("It").GetValue(), left) << members;
    }
}

TEST_F(VariablesTest, AHudShowsNumbersBarsAndEarnedIcons) {
    using Platform::Image;
    Start(R"({"type": "WorldFloat", "currentValue": 5.9, "minValue": -9},
             {"type": "WorldFloatHUD", "$type": "Numbers", "worldFloat": ".", "textNumbers": "Hud/Text"},
             {"type": "WorldFloatHUD", "$type": "Continuous", "worldFloat": ".", "bar": "Hud/Bar"},
             {"type": "Projectile"}, {"type": "WorldFloatHUD", "$type": "Numbers", "projectile": ".", "textNumbers": "Hud/Ammo"})",
          R"({"name": "Hud", "components": [{"type": "Canvas"},
                {"type": "WorldFloatHUD", "worldFloat": "It", "icons": ["./A", "./B"], "iconFull": "art/icons:heart_full",
                 "canIncrease": true, "startValue": 1, "discreteSaveKey": "icons", "saveDiscreteManually": true}],
              "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}, {"name": "Bar", "components": [{"type": "Image"}]},
                           {"name": "Ammo", "components": [{"type": "TextLabel"}]},
                           {"name": "A", "components": [{"type": "Image"}]}, {"name": "B", "components": [{"type": "Image"}]}]})");
    // The fraction is cut off and the number padded to two digits. A value below zero is shown as
    // 00, as the next check on this label proves.
    EXPECT_EQ(Get<Platform::TextLabel>("Hud/Text").Text(), "05");
    EXPECT_EQ(Get<Image>("Hud/Bar").FillAmount(), 0);
    EXPECT_EQ(Get<Platform::TextLabel>("Hud/Ammo").Text(), "");
    Get<WorldFloat>("It").SetValue(-1);
    Step();
    EXPECT_EQ(Get<Platform::TextLabel>("Hud/Text").Text(), "00");

    auto& hud = Get<WorldFloatHUD>("Hud");
    // Heals stop at the number of icons earned, here 1. Without that limit -1 + 3 + 2 = 4 would
    // fill both icons; as it is, B shows up empty once it is earned.
    hud.IncreaseWorldFloat(3);
    hud.IncreaseWorldFloat(2);
    Step();
    EXPECT_FALSE(At("Hud/B").IsActive());
    hud.IncreaseDiscreteValue();
    EXPECT_TRUE(At("Hud/B").IsActive());
    EXPECT_TRUE(Get<Image>("Hud/A").GetSprite() && !Get<Image>("Hud/B").GetSprite());
    WorldManager::get->ResetAll();
    EXPECT_FALSE(At("Hud/B").IsActive());
}

TEST_F(VariablesTest, AWorldResetTakesBackUnsavedIconsOfAHudThatCannotGrowToo) {
    Start(R"({"type": "WorldFloat", "currentValue": 3},
             {"type": "WorldFloatHUD", "worldFloat": ".", "discreteSaveKey": "icons", "saveDiscreteManually": true})");
    auto& hud = Get<WorldFloatHUD>("It");
    // The extra icon would let a heal reach 4. The reset takes it back even though this HUD does
    // not set canIncrease.
    hud.IncreaseDiscreteValue();
    WorldManager::get->ResetAll();
    Get<WorldFloat>("It").SetValue(3);
    hud.IncreaseWorldFloat(1);
    EXPECT_EQ(Get<WorldFloat>("It").GetValue(), 3) << "a heal stops at the stored count again";
}

TEST_F(VariablesTest, ABlastAllocatesNothingAndSurvivesOneThatItSetsOff) {
    Start(R"({"type": "BoxCollider"}, {"type": "Health", "recoveryTime": 0})",
          R"({"name": "Keg", "components": [{"type": "BoxCollider"}, {"type": "Health", "recoveryTime": 0}]})");
    ColliderList struck{Get<Collider>("Keg"), Get<Collider>("It")};
    const auto blast = [&] { Health::HitContactResults(nullptr, struck, 2, -1, 1, {}); };
    // The first blast runs unmeasured, so that anything set up once is not counted as an
    // allocation of the second.
    blast();
    EXPECT_EQ(AllocationsDuring(blast), 0u);
    // Keg is struck first, and its event replaces the list while the blast is still going through
    // it. "It" must still be hit, so three blasts leave 10 - 3 = 7.
    Get<Health>("Keg").onValueChanged.Add(Get<Health>("Keg"), [&](ImpactPacket&) { struck.assign(50, nullptr); });
    blast();
    EXPECT_EQ(Get<Health>("It").GetValue(), 7);
}

TEST_F(VariablesTest, ADiscreteHudShowsAsManyIconsAsTheMaximum) {
    using Platform::Image;
    Provide("assets/lives", R"({"type": "WorldFloatSO"})");
    Start(
        R"({"type": "WorldFloat", "currentValue": 1.9, "maxValue": 2, "isDataAsset": true, "soReference": "assets/lives"})",
        R"({"name": "Hud", "components": [{"type": "Canvas"}, {"type": "WorldFloatHUDDiscrete", "worldFloatSO": "assets/lives",
                "icons": ["./A", "./B", null, "./C"], "iconFull": "art/icons:heart_full"}],
              "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B", "components": [{"type": "Image"}]},
                           {"name": "C", "components": [{"type": "Image"}]}]})");
    // 1.9 fills one whole icon, and the maximum of 2 leaves B visible but empty. C lies beyond the
    // maximum and is hidden, which also shows that the null entry before it is skipped over.
    EXPECT_TRUE(Get<Image>("Hud/A").GetSprite() && !Get<Image>("Hud/B").GetSprite());
    EXPECT_TRUE(At("Hud/B").IsActive() && !At("Hud/C").IsActive());
}

}  // namespace
