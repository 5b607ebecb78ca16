/*
 * Plays the life of an item from pick-up to use, drop, drag, sale and save. SetUp provides the
 * assets, and Enter builds a hero whose panels Bag and Belt show one inventory, with a vendor
 * whose panel Shop shows another. Tests mostly add units straight to the inventory asset, act
 * through a panel and compare the amounts that Shown reads from the slots. Calling Enter again
 * loads the scene anew, so what shows afterwards is what was saved. The last two tests use the
 * game's own templates instead.
 */
#include "core/characters/tool.h"
#include "core/input/input_button.h"
#include "core/level/world_manager.h"
#include "platform/content/assets.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/hit_test.h"
#include "support/hero_test.h"
#include "world/inventory/inventory.h"
#include "world/items/pick_up_items.h"
#include "world/variables/world_float.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;
using Platform::Assets;

/// A hero with 10 coins, two panels on its bag and a vendor. A berry stacks to 10 and costs 10; a key does not stack.
class ItemsTest : public HeroTest {
protected:
    // The assets refer to each other by name: "berry" names "dropped" as its template, and
    // "dropped" holds a "berry" in turn. They all have to be provided before a scene uses them.
    void SetUp() override {
        Provide("berry", R"({"type": "ItemSO", "itemName": "berry", "keyName": "eat", "consumable": true, "cost": 10,
                             "droppable": "Yes", "itemTemplate": "dropped"})");
        Provide("key",
                R"({"type": "ItemSO", "itemName": "key", "keyName": "open", "vendorItem": "KeepItemAfterSell"})");
        Provide("dropped", R"({"name": "Dropped", "components": [{"type": "CircleCollider", "isTrigger": true},
                                                                 {"type": "Item", "itemSO": "berry"}]})");
        Provide("bag", R"({"type": "InventorySO", "referenceInventory": ["berry", "key"]})");
        // defaultItems gives the vendor one berry and one key to begin with, while "bag" has no
        // such list and starts empty.
        Provide("stock",
                R"({"type": "InventorySO", "referenceInventory": ["berry", "key"], "defaultItems": ["berry", "key"]})");
        Provide("money", R"({"type": "WorldFloatSO"})");
        // A click on the button uses the item in the slot, so a drag that ended as a click would
        // spend it.
        Provide("slot", R"({"components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Image"},
            {"type": "Button", "onClick": [{"call": "InventorySlot.UseItem"}]}, {"type": "InventorySlot", "textLabel": "./Amount"}],
            "children": [{"name": "Amount", "components": [{"type": "TextLabel"}]}]})");
        // A panel has three slots, however many entries the inventory holds. They are 100 wide and
        // lie 200 apart, so the centre of one is never over another.
        Provide("panel", R"({"components": [{"type": "RectTransform"}, {"type": "Inventory", "inventorySO": "bag",
            "pauseType": "LeaveAsIs", "slot": {"slots": ["./0", "./1", "./2"]}, "dragItem": "./Drag"}], "children": [
            {"name": "0", "template": "slot"}, {"name": "1", "template": "slot", "position": [200, 0]},
            {"name": "2", "template": "slot", "position": [400, 0]},
            {"name": "Drag", "active": false, "components": [{"type": "DragItem"}]}]})");
    }

    // The given objects are put in front of the vendor in the same list, so a non-empty text must
    // end with a comma. The hero maps "eat" to an event and has none for "open", which makes a
    // berry usable and a key not. The hero also carries the money.
    void Enter(const std::string& objects = "") {
        Spawn({.components = R"({"type": "PickUpItems", "inventories": ["UI/Bag", "UI/Belt"],
                                 "events": [{"keyName": "eat", "condition": "PlayerOnGround"}]},
                                {"type": "WorldFloat", "isDataAsset": true, "soReference": "money"})",
               .objects = objects + R"(
            {"name": "Vendor", "components": [{"type": "PickUpItems", "isVendor": true, "inventories": ["UI/Shop"],
                                               "playerMoney": "money", "player": "Hero"}]},
            {"name": "UI", "components": [{"type": "Canvas"}], "children": [
                {"name": "Bag", "template": "panel"}, {"name": "Belt", "template": "panel", "position": [0, 200]},
                {"name": "Shop", "template": "panel", "position": [0, -200], "overrides": {"Inventory": {"inventorySO": "stock"}}}]})"});
    }

    static InventorySO& Bag() { return Assets::Load<InventorySO>("bag"); }
    // Units of 0 add a single item: a key added this way shows an amount of 1. The result is false
    // if the bag refuses the item.
    static bool Add(std::string_view item, int units = 0) {
        return Bag().AddToInventory(Assets::Load<ItemSO>(item), units);
    }
    Inventory& Panel(const std::string& name = "Bag") const { return Get<Inventory>("UI/" + name); }

    /// The amount in each slot.
    std::vector<int> Shown(const std::string& panel = "Bag") const {
        std::vector<int> amounts;
        // An empty slot counts as 0 and is not skipped, so the place in the list is the place in
        // the panel.
        for (InventorySlot* slot : Panel(panel).slot.slots) amounts.push_back(slot->empty() ? 0 : slot->itemUI->amount);
        return amounts;
    }

    // Presses on one slot, moves away, runs onTheWay with the finger still down, then moves to the
    // other slot and lets go. A failed ASSERT in here leaves only this helper, not the test that
    // called it.
    void Drag(
        const std::string& from, const std::string& to, const std::function<void()>& onTheWay = [] {}) {
        const auto pixel = [&](const std::string& path) {
            const Vector2 center = Platform::HitTest::CenterOf(Get<Platform::RectTransform>("UI/" + path));
            return fmt::format("{} {}", center.x, center.y);
        };
        ASSERT_TRUE(PlayScript("touch 0 down " + pixel(from) + "\nwait 1\ntouch 0 move 5 5\nwait 1"));
        onTheWay();
        ASSERT_TRUE(PlayScript("touch 0 move " + pixel(to) + "\nwait 1\ntouch 0 up\nwait 2"));
    }
};

TEST_F(ItemsTest, StacksUpToTheLimitAndHoldsOneOfWhatDoesNotStack) {
    Enter();
    // With 8 in the first entry, 1234 more would pass the limit of 10, so they form a second
    // entry, whole even though it is above the limit itself. The last 2 fit the first entry
    // exactly: 8 + 2 = 10.
    Add("berry", 8);
    Add("berry", 1234);
    Add("berry", 2);
    EXPECT_TRUE(Add("key"));
    EXPECT_FALSE(Add("key"));
    EXPECT_THAT(Shown(), ElementsAre(10, 1234, 1));
    EXPECT_EQ(Get<Platform::TextLabel>("UI/Bag/1/Amount").Text(), "1,234");
    // The key's amount is 1, and its label is kept from showing any character.
    EXPECT_EQ(Get<Platform::TextLabel>("UI/Bag/2/Amount").MaxVisibleCharacters(), 0);
}

TEST_F(ItemsTest, LeavesWhatIsRefusedOrHiddenInTheLevel) {
    // The items have no position of their own, so they lie where the hero starts and are met
    // without any walking.
    Enter(R"({"name": "First", "template": "dropped", "overrides": {"Item": {"itemSO": "key"}}},
             {"name": "Second", "template": "dropped", "overrides": {"Item": {"itemSO": "key"}}},
             {"name": "Hidden", "template": "dropped", "layer": "Hide"},)");
    EXPECT_THAT(Shown(), ElementsAre(1, 0, 0));
    // Which of the two keys is met first is not fixed. Just one is taken, as a second does not
    // stack, so the test asks only that the two differ.
    EXPECT_NE(At("First").IsActive(), At("Second").IsActive());
    EXPECT_TRUE(At("Hidden").IsActive());
}

TEST_F(ItemsTest, ADroppedStackComesBackWhole) {
    Enter();
    Add("berry", 5);
    Panel().RemoveSelectedGridItem();
    Step(5);
    // Belt shows the same inventory, so it empties together with Bag. Five steps on, the hero has
    // not taken the stack back from where it fell.
    EXPECT_THAT(Shown("Belt"), ElementsAre(0, 0, 0));
    // The dropped stack is the only Item in the scene. Once it is moved to the hero it must bring
    // all 5 units, not the single one a fresh "dropped" stands for.
    Scene::FindFirst<Item>()->GetTransform().SetPositionXY({0, 1});
    Step(5);
    EXPECT_THAT(Shown(), ElementsAre(5, 0, 0));
}

TEST_F(ItemsTest, PanelsShareTheSavedEntriesAndOnlyASuccessfulUseSpendsOne) {
    Enter();
    Add("berry", 2);
    // The second Enter shows that both berries were saved, and the use that follows in one panel
    // has to show in the other.
    Enter();
    Panel().UseItem(0);
    EXPECT_THAT(Shown("Belt"), ElementsAre(1, 0, 0));

    // Lifts the hero off the ground, where the condition PlayerOnGround fails and the use must not
    // spend the berry.
    hero->GetTransform().SetPositionXY({0, 5});
    Step(2);
    Panel().UseItem(0);
    EXPECT_THAT(Shown(), ElementsAre(1, 0, 0)) << "It can only be eaten on the ground";
    StepUntilLanded();
    Panel().UseItem(0);
    Enter();
    EXPECT_THAT(Bag().list(), IsEmpty());
}

TEST_F(ItemsTest, EveryUseAnswersInTheCollectorsOneRecord) {
    Enter();
    // "eat" requires the ground, so the handler is reached only after the landing.
    StepUntilLanded();
    auto& collector = Get<PickUpItems>("Hero");
    const ItemEventData* seen = nullptr;
    collector.events[0].itemEvent.Add(collector, [&](ItemEventData& data) {
        seen = &data;
        data.success = false;
    });
    EXPECT_FALSE(collector.TriggerItemEvent("eat", 2, "", false));
    // The handler gets the collector's own record, not a copy, which is how the success it writes
    // becomes the answer of TriggerItemEvent.
    EXPECT_EQ(seen, &collector.itemEventData);
    EXPECT_FALSE(collector.TriggerItemEvent("unknown", 0, "", false));
    // Without the clearing, the false that the handler wrote for "eat" would still be there and
    // would pass for an answer to "unknown".
    EXPECT_FALSE(collector.itemEventData.success.has_value()) << "a use clears the record before it seeks its mapper";
}

// The walking keys cannot move the choice, so the use key must still reach what lies in a later slot.
TEST_F(ItemsTest, TheUseKeyTakesTheChosenSlotOrElseTheFirstThatCanBeUsed) {
    Provide("use", R"({"type": "InputButtonSO", "key": "Q"})");
    Enter();
    StepUntilLanded();
    auto& use = Assets::Load<InputButtonSO>("use");
    Panel().useItem = use;
    // The button comes from a test asset, so it is registered with the world manager before press
    // can use it.
    WorldManager::RegisterInput(use);
    const auto press = [&] {
        use.ButtonPressed();
        Step();
        return Shown();
    };
    Add("key");
    Add("berry", 8);
    // 8 + 5 would pass the limit of 10, so the berries lie in two entries and the slots hold 1, 8
    // and 5.
    Add("berry", 5);
    EXPECT_THAT(press(), ElementsAre(1, 7, 5)) << "Nothing opens with the key that is chosen";
    // Now a later slot is chosen and can be used, so the berry comes from it, 5 to 4, though slot
    // 1 comes first.
    Panel().slot.slots[2]->OnSelect();
    EXPECT_THAT(press(), ElementsAre(1, 7, 4));
    // Removing the key leaves its slot empty and the berries where they are. An empty chosen slot
    // is passed over like one that cannot be used, so slot 1 goes from 7 to 6.
    Bag().RemoveItem("key");
    Panel().slot.slots[0]->OnSelect();
    EXPECT_THAT(press(), ElementsAre(0, 6, 4));
}

TEST_F(ItemsTest, NothingLeaksIntoAnotherOrADeletedSave) {
    Enter();
    Add("berry");
    // Leaves the level before the save slot changes, so that nothing in the old scene is still
    // running when the new slot is entered.
    Load("");
    SaveOptions options;
    options.slot.resize(2);
    options.currentSlot = 1;
    options.Save();
    Enter();
    EXPECT_THAT(Bag().list(), IsEmpty());

    Add("key");
    WorldManager::get->DeleteAllSavedData();
    // The bag still held the key when the data was deleted. Loading the next level must not bring
    // it back.
    Enter();
    EXPECT_THAT(Bag().list(), IsEmpty());
}

TEST_F(ItemsTest, ASaleHappensOnlyIfItIsPaidFor) {
    Enter();
    WorldFloat& money = Get<WorldFloat>("Hero");
    int rejections = 0;
    Get<PickUpItems>("Vendor").onReject.Add(money, [&] { ++rejections; });

    // Three ways in which a berry at 10 cannot be paid for: the money refuses to change, the asset
    // has no WorldFloat behind it, and 9 coins are too few. Each must count as a rejection and
    // give nothing.
    money.CantIncrement(true);
    Panel("Shop").UseItem(0);
    money.CantIncrement(false);
    money.soReference->Register(nullptr);
    Panel("Shop").UseItem(0);
    money.soReference->Register(money);
    money.SetValue(9);
    Panel("Shop").UseItem(0);
    EXPECT_EQ(rejections, 3);
    EXPECT_THAT(Bag().list(), IsEmpty());

    money.SetValue(10);
    // The berry takes all 10 coins. The key has no cost set and sells with 0 left, and the second
    // key is rejected because the bag holds only one.
    for (int slot : {0, 1, 1}) Panel("Shop").UseItem(slot);
    EXPECT_EQ(money.GetValue(), 0);
    EXPECT_EQ(rejections, 4) << "A second key";
    EXPECT_THAT(Shown(), ElementsAre(1, 1, 0));
    // The berry has left the shop, while the key stays on sale because of KeepItemAfterSell.
    EXPECT_THAT(Shown("Shop"), ElementsAre(0, 1, 0));
}

TEST_F(ItemsTest, DraggingSwapsEntriesAndNeitherUsesNorCopiesThem) {
    Enter();
    Add("berry", 10);
    // 10 + 1 passes the limit, so this berry gets an entry of its own and the swap has two
    // different amounts to show.
    Add("berry", 1);
    Drag("Bag/0", "Bag/1");
    EXPECT_THAT(Shown(), ElementsAre(1, 10, 0));
    // Letting go on the slot the drag began from must not count as a click, which would use a
    // berry.
    Drag("Bag/1", "Bag/1");
    // Shop shows another inventory, so a drop there moves nothing in either panel.
    Drag("Bag/1", "Shop/2");
    EXPECT_THAT(Shown(), ElementsAre(1, 10, 0));
    EXPECT_THAT(Shown("Shop"), ElementsAre(1, 1, 0));

    // The only berry of the entry is used up while it is being dragged. Dropping it afterwards
    // must not bring it back in slot 2, neither on the panel nor in the save that Enter loads
    // next.
    Drag("Bag/0", "Bag/2", [&] { Panel().UseItem(0); });
    Enter();
    EXPECT_THAT(Shown(), ElementsAre(0, 10, 0));
}

TEST_F(ItemsTest, APanelOpensOnItsFirstSlotUnlessALaterOneIsChosen) {
    namespace EventSystem = Platform::EventSystem;
    Enter();
    At("UI/Bag").SetActive(false);
    // Clears the focus, so that whatever is selected afterwards was selected by the opening of the
    // panel.
    EventSystem::Select(nullptr);
    At("UI/Bag").SetActive(true);
    EXPECT_EQ(Panel().slot.gridIndex, 0);
    EXPECT_EQ(EventSystem::Selected(), &At("UI/Bag/0"));

    Panel().slot.slots[2]->OnSelect();
    At("UI/Bag").SetActive(false);
    EventSystem::Select(nullptr);
    At("UI/Bag").SetActive(true);
    EXPECT_EQ(Panel().slot.gridIndex, 2);
    // With a later slot chosen the panel keeps its index of 2 but takes no focus.
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_F(ItemsTest, TheCarouselTurnsEitherWayAndSurvivesLosingEntries) {
    Enter();
    // Each amount is above the limit of 10, so none of them merge and five entries share three
    // slots.
    for (int units = 11; units <= 15; ++units) Add("berry", units);
    Panel().MoveLeftUp();
    EXPECT_THAT(Shown(), ElementsAre(12, 13, 14));
    // The first move goes back to 11, 12, 13. The second goes past the beginning, so the last
    // entry, 15, comes before 11 and 12.
    Panel().MoveRightDown();
    Panel().MoveRightDown();
    EXPECT_THAT(Shown(), ElementsAre(15, 11, 12));

    for (int i = 0; i < 3; ++i) Bag().RemoveItem("berry");
    Panel().MoveRightDown();
    EXPECT_THAT(Shown(), ElementsAre(15, 0, 14)) << "Place 4 of 3 is place 1, and the move makes it 2";
}

TEST_F(ItemsTest, ASwappedToolIsPutDownWhereTheNewOneLay) {
    Provide("tool", R"({"components": [{"type": "CircleCollider", "isTrigger": true}, {"type": "Tool"},
                                       {"type": "Item", "$type": "ToolSwap"}]})");
    // A lies where the hero starts and is taken at once, while B is 9 away and out of reach until
    // the swap is asked for.
    Enter(R"({"name": "A", "template": "tool"}, {"name": "B", "template": "tool", "position": [9, 0]},)");
    Item& second = Get<Item>("B");
    Get<PickUpItems>("Hero").ToolSwap(second);
    EXPECT_EQ(hero->GetTransform().Child(0).Owner().GetName(), "A") << "Too soon";
    StepSeconds(0.8f);
    Get<PickUpItems>("Hero").ToolSwap(second);
    EXPECT_EQ(hero->GetTransform().Child(0).Owner().GetName(), "B");
    // The old tool takes the position the new one had, not the hero's.
    EXPECT_EQ(PositionOf("A"), Vector2(9, 0));
}

TEST_F(ItemsTest, PanelsLeavePauseAndInputAsTheyFoundThem) {
    Enter();
    int pauseEvents = 0;
    WorldManager::get->onPause.Add(*WorldManager::get, [&] { ++pauseEvents; });
    WorldManager::get->onUnpause.Add(*WorldManager::get, [&] { ++pauseEvents; });
    for (const PauseGameType type : {PauseGameType::PauseGame, PauseGameType::BlockPlayerInput}) {
        for (const char* name : {"Bag", "Belt"}) {
            // Each panel is closed while its type changes, so that it opens and later closes under
            // the same type.
            Panel(name).Owner().SetActive(false);
            Panel(name).pauseType = type;
            Panel(name).Owner().SetActive(true);
        }
        At("UI/Bag").SetActive(false);
        // Belt is still open, so closing Bag must not free the hero yet. Both types block input,
        // but only PauseGame also pauses the level.
        EXPECT_TRUE(hero->inputs.block);
        EXPECT_EQ(WorldManager::get->IsPaused(), type == PauseGameType::PauseGame);
        At("UI/Belt").SetActive(false);
        EXPECT_FALSE(hero->inputs.block || WorldManager::get->IsPaused());

        WorldManager::get->Pause();
        At("UI/Bag").SetActive(true);
        At("UI/Bag").SetActive(false);
        EXPECT_TRUE(hero->inputs.block && WorldManager::get->IsPaused());
        WorldManager::get->Unpause();
    }
    // Two rounds with one Pause and one Unpause each make 4, so the panels' openings and closings
    // have added none.
    EXPECT_EQ(pauseEvents, 4) << "a panel's pause is not the player's, which opens the pause screen in a level";
}

TEST_F(ItemsTest, APanelOpenedOverThePlayersPauseKeepsItWhenThePlayerResumes) {
    Enter();
    WorldManager& level = *WorldManager::get;
    int unpauses = 0;
    level.onUnpause.Add(level, [&] { ++unpauses; });
    for (const char* name : {"Bag", "Belt"}) {
        Panel(name).Owner().SetActive(false);
        Panel(name).pauseType = PauseGameType::PauseGame;
    }
    level.Pause();
    At("UI/Bag").SetActive(true);
    At("UI/Belt").SetActive(true);
    // Ends the player's own pause, which raises onUnpause, while the two open panels still hold
    // the game.
    level.Unpause();
    EXPECT_EQ(unpauses, 1) << "the pause screen closes";
    EXPECT_TRUE(level.IsPaused() && hero->inputs.block) << "over a game that the panels keep paused";
    Tap(KeyCode::Escape);
    EXPECT_TRUE(level.IsPaused()) << "the pause button leaves their pause be";
    At("UI/Bag").SetActive(false);
    EXPECT_TRUE(level.IsPaused());
    At("UI/Belt").SetActive(false);
    EXPECT_FALSE(level.IsPaused() || hero->inputs.block);
    // The release by the last panel is not announced, so the count is still the one from the
    // player.
    EXPECT_EQ(unpauses, 1);

    // Left open until the player's pause ends of itself, they leave it to the player.
    level.Pause();
    At("UI/Bag").SetActive(true);
    At("UI/Bag").SetActive(false);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(level.IsPaused() || hero->inputs.block);
}

TEST_F(ItemsTest, TheGamesHeroCollectsCoinsStarsAndHearts) {
    Load(R"({"template": "templates/level"}, {"template": "templates/floor"},
        {"template": "templates/hero", "overrides": {"Health": {"currentValue": 1}}},
        {"name": "Coins", "components": [{"type": "WorldFloat", "currentValue": 0, "isDataAsset": true, "soReference": "assets/variables/coins"}]},
        {"name": "Stars", "components": [{"type": "WorldFloat", "currentValue": 0, "isDataAsset": true, "soReference": "assets/variables/stars"}]},
        {"template": "templates/coin", "position": [2, 1]}, {"template": "templates/star", "position": [3, 1]},
        {"template": "templates/heart", "position": [4, 1]})");
    // Walks right through the coin, the star and the heart, at 2, 3 and 4. One coin is worth 10,
    // and the heart takes health from 1 to 2.
    Tap(KeyCode::RightArrow, 60);
    EXPECT_EQ(Get<WorldFloat>("Coins").GetValue(), 10);
    EXPECT_EQ(Get<WorldFloat>("Stars").GetValue(), 1);
    EXPECT_EQ(Get<WorldFloat>("Hero").GetValue(), 2);
    EXPECT_FALSE(Scene::FindFirst<Item>());
}

TEST_F(ItemsTest, TheGamesHeroKeepsAPotionThatCannotHeal) {
    Provide("pouch", R"({"type": "InventorySO", "referenceInventory": ["assets/items/potion"]})");
    Load(R"({"template": "templates/level"}, {"template": "templates/floor"},
        {"template": "templates/hero", "overrides": {"PickUpItems": {"inventories": ["UI/Bag"]}}},
        {"name": "UI", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bag", "template": "panel", "overrides": {"Inventory": {"inventorySO": "pouch"}}}]})");
    Step();
    Assets::Load<InventorySO>("pouch").AddToInventory(Assets::Load<ItemSO>("assets/items/potion"), 0);
    WorldFloat& hearts = Get<WorldFloat>("Hero");
    // Health is full, so the use fails and must leave the potion in its slot. At 2 the same call
    // heals to 3 and spends it.
    Panel().UseItem(0);
    EXPECT_THAT(Shown(), ElementsAre(1, 0, 0)) << "every heart is there";
    hearts.SetValue(2);
    Panel().UseItem(0);
    EXPECT_EQ(hearts.GetValue(), 3);
    EXPECT_THAT(Shown(), ElementsAre(0, 0, 0));
}

}  // namespace
