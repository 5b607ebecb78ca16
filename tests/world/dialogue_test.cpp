/*
 * Builds small scenes from JSON text, runs them step by step and checks how talk, typing, bubbles,
 * quests and the journal behave. DialogueTest puts a test's objects beside a level with a world
 * manager; the tests then drive a dialogue by calls or key taps and read the result from labels,
 * active flags and counters hung on events. QuestTest builds on it: SetUp provides the assets and
 * Enter loads the scene that names them, so a test that needs more assets provides them between
 * the two. Quest status follows the current storage folder, which some tests switch or read
 * directly.
 */
#include "world/dialogue/dialogue.h"
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/content/assets.h"
#include "platform/ui/events/event_system.h"
#include "presentation/text/text_effects.h"
#include "support/scene_test.h"
#include "world/dialogue/bubble.h"
#include "world/dialogue/dialogue_bubble.h"
#include "world/journal/journal.h"
#include "world/quests/quest.h"
#include "world/quests/quest_so.h"
#include "world/quests/quest_ui.h"
#include "world/variables/variable_assets.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;
using Platform::Assets;
using Platform::TextLabel;

class DialogueTest : public SceneTest {
protected:
    /// A level with these objects, and these children of the world manager's object, started.
    void Start(std::string_view objects, std::string_view levelChildren = "") {
        // Doubled braces are literal ones to fmt; the two single pairs take levelChildren first
        // and objects second. Level children are reached under "Level/", while objects are roots
        // beside the level and their paths start with their own names.
        Load(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}], "children": [{}]}}, {})",
                         levelChildren, objects));
        Step();
    }

    const TextLabel& Label(std::string_view path) const { return Get<TextLabel>(path); }
    bool Shown(std::string_view path) const { return At(path).IsActive(); }
};

/// A box whose text is typed once it has opened, and which closes on a change of speaker.
std::string Box(std::string_view opening = R"("transitionIn": [{"call": "DialogueUI.TransitionInComplete"}],)",
                std::string_view choices = R"(["./A", "./B"])") {
    // The two placeholders in DialogueUI are filled with choices and then opening, the reverse of
    // the parameter order. The opening brings its own trailing comma, so an empty one drops
    // transitionIn and still leaves valid JSON. Typing runs in a ring: loadMessage starts the
    // effects on Text, and their onComplete calls MessageLoadingComplete on the box.
    return fmt::format(R"(
    {{"name": "UI", "components": [{{"type": "Canvas"}}], "children": [
        {{"name": "Box", "active": false, "components": [{{"type": "RectTransform", "size": [400, 120]}},
            {{"type": "DialogueUI", "messenger": "./Name", "message": "./Text", "nextSignal": "./Next", "choices": {}, {}
             "loadMessage": [{{"target": "UI/Box/Text", "call": "TextEffects.BeginTextEffects"}}],
             "transitionOut": [{{"call": "DialogueUI.TransitionOutComplete"}}]}}],
         "children": [
            {{"name": "Name", "components": [{{"type": "TextLabel"}}]}},
            {{"name": "Text", "components": [{{"type": "TextLabel"}}, {{"type": "TextEffects", "startOnEnable": false,
                "onComplete": [{{"target": "UI/Box", "call": "DialogueUI.MessageLoadingComplete"}}]}}]}},
            {{"name": "Next", "components": [{{"type": "Image"}}]}},
            {{"name": "A", "components": [{{"type": "Image"}}, {{"type": "Button"}}], "children": [{{"components": [{{"type": "TextLabel"}}]}}]}},
            {{"name": "B", "components": [{{"type": "Image"}}, {{"type": "Button"}}], "children": [{{"components": [{{"type": "TextLabel"}}]}}]}}]}}]}},
    {{"name": "Owl", "components": [{{"type": "Dialogue", "dialogueUI": "UI/Box", "rememberState": true, "saveKey": "owl",
        "conversationIndex": ["intro", "after"],
        "messengers": [{{"name": "Owl"}}, {{"name": "Fox"}}],
        "conversation": [
            {{"name": "intro", "messages": [
                {{"messenger": "Owl", "message": "Hello there"}},
                {{"messenger": "Fox", "message": "Hi"}},
                {{"type": "Choice", "messenger": "Fox", "choice": [{{"choice": "Tell me", "branchTo": "after"}},
                                                                  {{"choice": "Bye", "branchTo": "nowhere"}}]}}]}},
            {{"name": "after", "messages": [{{"messenger": "Owl", "message": "Again?"}}]}}]}}]}})",
                       choices, opening);
}

// Plays the owl's whole talk by keys: "intro" at places 0, 1 and 2, the branch to "after" at place
// 0, then the end.
TEST_F(DialogueTest, ABoxTypesEachMessageChangesSpeakerAndBranches) {
    Start(Box());
    auto& owl = Get<Dialogue>("Owl");
    auto& box = Get<DialogueUI>("UI/Box");
    const auto isLoading = [&] { return box.isLoading; };
    int entered = 0;
    int begun = 0;
    // The start value is also what messageIndex holds once the talk is over, so a handler that
    // never ran and one that ran after the reset would both fail the check for 1.
    int indexAtExit = -1;
    owl.onEnter.Add(owl, [&] { ++entered; });
    owl.onExit.Add(owl, [&] { indexAtExit = owl.messageIndex; });
    box.onBegin.Add(box, [&] { ++begun; });
    owl.BeginConversation();
    Step();
    EXPECT_EQ(Label("UI/Box/Text").Text(), "Hello there");
    EXPECT_TRUE(isLoading());
    Tap(KeyCode::Space);
    EXPECT_EQ(owl.messageIndex, 0) << "a key does not pass over a message that is being typed";

    // Long enough for the 11 characters of "Hello there" to be typed and for onComplete to clear
    // isLoading; only then does the same key move on.
    StepSeconds(1.5f);
    EXPECT_FALSE(isLoading());
    Tap(KeyCode::Space);
    EXPECT_EQ(owl.messageIndex, 1);
    EXPECT_EQ(Label("UI/Box/Name").Text(), "Fox");
    EXPECT_EQ(Label("UI/Box/Text").Text(), "Hi");
    // The speaker has changed from Owl to Fox, so the box has closed and opened again. The label
    // has to come back enabled, with the typing of the new text under way.
    EXPECT_TRUE(Label("UI/Box/Text").IsEnabled() && isLoading());

    StepSeconds(1);
    Tap(KeyCode::Space);
    // The third message is a choice: both buttons replace the sign for the next message, and each
    // button's label is its first child.
    EXPECT_TRUE(Shown("UI/Box/A") && Shown("UI/Box/B") && !Shown("UI/Box/Next"));
    EXPECT_EQ(At("UI/Box/A").GetTransform().Child(0).Owner().Require<TextLabel>().Text(), "Tell me");
    Tap(KeyCode::Digit1);
    EXPECT_EQ(owl.messageIndex, 2) << "only a choice moves on from a choice";
    Tap(KeyCode::Space);  // It submits the choice that has the focus.
    EXPECT_EQ(Label("UI/Box/Text").Text(), "Again?");
    EXPECT_FALSE(Shown("UI/Box/A"));
    // One entry is "intro" and the other "after". The change from Owl to Fox inside "intro"
    // reopens the box but counts as neither an entry nor a beginning.
    EXPECT_EQ(entered, 2) << "a branch begins a conversation of its own";
    EXPECT_EQ(begun, 2);

    StepSeconds(1);
    // "after" has a single message at place 0, so this key moves the place to 1, past the end.
    // onExit runs there, and the place becomes -1 afterwards.
    Tap(KeyCode::Space);
    EXPECT_EQ(owl.messageIndex, -1);
    EXPECT_EQ(indexAtExit, 1) << "what answers the end sees the place past the last message";
    EXPECT_FALSE(Shown("UI/Box"));
}

TEST_F(DialogueTest, TheFirstChoiceButtonThereIsTakesTheFocus) {
    // The first entry of choices is null, so button A has no part in this box and the focus has to
    // fall on the second entry.
    Start(Box(R"("transitionIn": [{"call": "DialogueUI.TransitionInComplete"}],)", R"([null, "./B"])"));
    auto& owl = Get<Dialogue>("Owl");
    owl.BeginConversation();
    Step();
    // A direct call moves on even while a message is being typed, unlike the key, so two calls
    // with a step after each go from place 0 to the choice at place 2.
    owl.NextMessage();
    Step();
    owl.NextMessage();
    Step();
    ASSERT_TRUE(Shown("UI/Box/B"));
    EXPECT_EQ(Platform::EventSystem::Selected(), &At("UI/Box/B"));
}

TEST_F(DialogueTest, ABoxThatOnlyClosesByAnimationStillShowsTheNextSpeaker) {
    // Without transitionIn nothing calls TransitionInComplete, while transitionOut still reports
    // its end. The change to Fox must therefore show its text without waiting for an opening to
    // finish.
    Start(Box(""));
    auto& owl = Get<Dialogue>("Owl");
    owl.BeginConversation();
    Step();
    owl.NextMessage();
    Step();
    EXPECT_EQ(Label("UI/Box/Name").Text(), "Fox");
    EXPECT_EQ(Label("UI/Box/Text").Text(), "Hi");
    EXPECT_TRUE(Label("UI/Box/Text").IsEnabled());
    // No wait for typing comes before this key, yet it moves on from place 1 to the choice at
    // place 2.
    Tap(KeyCode::Space);
    EXPECT_EQ(owl.messageIndex, 2);
}

TEST_F(DialogueTest, ARememberedPlaceAtTheEndOfTheSequenceRepeatsItsLastEntry) {
    Start(Box());
    auto& owl = Get<Dialogue>("Owl");
    // conversationIndex has two entries, at places 0 and 1. Three saves leave 2 and not 3, so the
    // stored place stops one past the last entry.
    for (int i = 0; i < 3; ++i) owl.SaveConversationState();
    EXPECT_EQ(Storage::Read<SaveFloat>(Storage::CurrentFolder(), "owl")->value, 2);

    // A second level is built from the same text, so the place can only come from storage under
    // "owl". The stored 2 lies past the list and has to lead to its last entry, "after". The new
    // owl is looked up again because the earlier reference belongs to the first level.
    Start(Box());
    Get<Dialogue>("Owl").BeginConversation();
    Step();
    EXPECT_EQ(Label("UI/Box/Text").Text(), "Again?");
}

TEST_F(DialogueTest, TypingSurvivesAnEmptyOrChangedTextAndAFadeOfNothing) {
    // Each row holds the text typed first, the typewriterFade, the text set a tenth of a second
    // later and whether the typing is to report its end. The rows cover an empty text, a fade of
    // 0, a text that grows, one that shrinks and one that is emptied midway.
    for (const auto& [text, fade, later, completes] :
         std::vector<std::tuple<std::string, int, std::string, bool>>{{"", 5, "", true},
                                                                      {"Some words", 0, "Some words", true},
                                                                      {"Ab", 5, "Longer than it was", true},
                                                                      {"Longer than it will be", 5, "Ab", true},
                                                                      {"Closing", 5, "", false}}) {
        Start(
            fmt::format(R"({{"name": "Text", "components": [{{"type": "Canvas"}}, {{"type": "TextLabel", "text": "{}"}},
            {{"type": "TextEffects", "typewriterFade": {}, "startOnEnable": false}}]}})",
                        text, fade));
        auto& effects = Get<TextEffects>("Text");
        int completions = 0;
        effects.onComplete.Add(effects, [&] { ++completions; });
        effects.BeginTextEffects();
        StepSeconds(0.1f);
        // An empty text has nothing to type and completes at once; the others must still be busy,
        // or the next line would not change a text in mid-typing.
        EXPECT_EQ(completions, text.empty() ? 1 : 0) << text;
        Get<TextLabel>("Text").SetText(later);
        StepSeconds(3);
        // The count covers the whole run, so the empty text must stay at 1 and not complete again,
        // and a text emptied midway ends with no completion at all.
        EXPECT_EQ(completions, completes ? 1 : 0) << text;
    }
}

/// An owl that asks a question in bubbles, and asks it again whichever answer is chosen.
constexpr auto bubbles = R"(
    {"name": "Owl", "children": [
        {"name": "Say", "active": false, "components": [{"type": "Bubble"}]},
        {"name": "Yes", "active": false, "components": [{"type": "Bubble"}]},
        {"name": "No", "active": false, "components": [{"type": "Bubble"}]}],
     "components": [{"type": "DialogueBubble", "fadeInTime": 0.2, "fadeOutTime": 0.2,
        "messengers": [{"name": "Owl", "bubble": "./Say", "bubbles": ["./Yes", "./No"]}],
        "conversation": [
            {"name": "ask", "messages": [{"type": "Choice", "messenger": "Owl", "choice": [
                {"choice": "Yes", "branchTo": "again"}, {"choice": "No", "branchTo": "again"}]}]},
            {"name": "again", "messages": [{"messenger": "Owl", "message": "Sure?"}]}]}]})";

TEST_F(DialogueTest, ABubbleAnswerToTheSameSpeakerClosesTheChoices) {
    Start(bubbles);
    auto& owl = Get<DialogueBubble>("Owl");
    int entered = 0;
    owl.onEnter.Add(owl, [&] { ++entered; });
    owl.BeginConversation();
    // Longer than the fadeInTime of 0.2 seconds, so the bubbles have finished opening.
    StepSeconds(0.5f);
    // A choice uses the speaker's "bubbles", one for each answer, and leaves the single "bubble"
    // closed.
    EXPECT_TRUE(Shown("Owl/Yes") && Shown("Owl/No") && !Shown("Owl/Say"));

    Get<Bubble>("Owl/Yes").OnSelect();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Owl/Say"));
    EXPECT_EQ(entered, 2) << "the answer's conversation is entered as the first was";
    EXPECT_FALSE(Shown("Owl/Yes") || Shown("Owl/No"));
    // The choice is over, so selecting its closed bubble again must change nothing. "again" has
    // just one message, and a step onward would leave it.
    Get<Bubble>("Owl/Yes").OnSelect();
    EXPECT_EQ(Get<DialogueBubble>("Owl").CurrentMessage()->message, "Sure?");
}

TEST_F(DialogueTest, ABubbleReopenedAsItClosesStaysOpen) {
    Start(bubbles);
    auto& owl = Get<DialogueBubble>("Owl");
    owl.NextConversation("again");
    StepSeconds(0.5f);
    owl.EndConversation();
    // Half of the fadeOutTime of 0.2 seconds: the bubble is still closing when the same
    // conversation opens it again.
    StepSeconds(0.1f);
    owl.NextConversation("again");
    // By now the interrupted fade would have ended too. If it still ran, it could hide the bubble
    // or leave it at a partial scale, which the two checks below rule out.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Owl/Say"));
    EXPECT_EQ(At("Owl/Say").GetTransform().LocalScale(), Vector3(1, 1, 1));
}

/// A giver of a quest worth 5 coins, its completion window and a journal, in the level's folder.
class QuestTest : public DialogueTest {
protected:
    void SetUp() override {
        Provide("money", R"({"type": "WorldFloatSO"})");
        Provide("berries", R"({"type": "QuestSO", "title": "Berries", "description": "Pick two", "goal": 2,
                               "rewards": [{"name": "Coins", "reward": 5, "worldFloat": "money"}]})");
        Provide("quests", R"({"type": "QuestInventorySO", "questSO": ["berries"]})");
        Provide(
            "row",
            R"({"components": [{"type": "RectTransform", "size": [100, 20]}, {"type": "Image"}, {"type": "JournalSlot"}]})");
    }

    // Kept apart from SetUp so that a test can add or replace assets before the scene loads. The
    // journal goes below the level's object and starts inactive, as does the completion window.
    void Enter() {
        Start(
            R"({"name": "Wallet", "components": [{"type": "WorldFloat", "isDataAsset": true, "soReference": "money", "currentValue": 0}]},
                 {"name": "Giver", "components": [{"type": "Quest", "questSO": "berries", "questUI": "UI/Done"}]},
                 {"name": "UI", "components": [{"type": "Canvas"}], "children": [
                     {"name": "Done", "active": false, "components": [{"type": "RectTransform"},
                         {"type": "QuestUIComplete", "exitButton": "assets/input/interact"}]}]})",
            R"({"name": "Journal", "active": false, "components": [{"type": "RectTransform"},
                     {"type": "Journal", "inventory": ["quests"], "saveKey": "journal", "slot": "row", "slotParent": "."}]})");
    }

    static QuestSO& Berries() { return Assets::Load<QuestSO>("berries"); }
    static float Money() { return Assets::Load<WorldFloatSO>("money").GetValue(); }
};

TEST_F(QuestTest, AQuestPaysOnceAndEachSaveSeesOnlyItsOwn) {
    Enter();
    auto& giver = Get<Quest>("Giver");
    giver.ProgressQuest();
    EXPECT_EQ(Berries().progress(), 0) << "not yet accepted";
    giver.AcceptQuest();
    // The goal is 2, so the third step and the explicit CompleteQuest both come after the goal is
    // met. The reward must still be paid once, 5 and not 10.
    for (int i = 0; i < 3; ++i) giver.ProgressQuest();
    Berries().CompleteQuest();
    EXPECT_TRUE(Berries().IsComplete());
    EXPECT_EQ(Money(), 5);

    const std::string played = Storage::CurrentFolder();
    // Only the folder changes, with no new level loaded, so the same quest asset has to answer
    // from the folder that is current at the time of the call.
    Storage::SetCurrentFolder("Slot2");
    EXPECT_FALSE(Berries().IsActive() || Berries().IsComplete());
    Get<Quest>("Giver").AcceptQuest();
    // The record is stored under the quest's title, "Berries", and not under its asset name,
    // "berries".
    EXPECT_FALSE(Storage::Read<SaveQuest>("Slot2", "Berries")->isComplete);
    Storage::SetCurrentFolder(played);
    EXPECT_TRUE(Berries().IsComplete());
    // The deleted folder is the current one, so the quest must not go on answering from what it
    // held before.
    Storage::DeleteAll(played);
    EXPECT_FALSE(Berries().IsActive());
}

TEST_F(QuestTest, TwoQuestsOfOneTitleKeepToTheirSavedStatus) {
    // A different asset name with the same title, so both quests share one stored record.
    Provide("berries again", R"({"type": "QuestSO", "title": "Berries", "goal": 2})");
    Enter();
    QuestSO& again = Assets::Load<QuestSO>("berries again");
    Berries().AcceptQuest();
    EXPECT_TRUE(again.IsActive());
    Berries().ProgressQuest();
    // Counted from the shared record: 0, then 1 by the first quest, then 2 by this one, which is
    // the goal. Counted by itself it would have reached 1.
    EXPECT_TRUE(again.ProgressQuest()) << "it counts the step that the other made";
    const std::optional<SaveQuest> saved = Storage::Read<SaveQuest>(Storage::CurrentFolder(), "Berries");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isActive);
    EXPECT_EQ(saved->progress, 2);
}

TEST_F(QuestTest, WindowsAndTheJournalLeaveAPauseTheyDidNotMake) {
    Enter();
    auto& window = Get<QuestUIComplete>("UI/Done");
    window.OpenQuestWindow(Berries());
    EXPECT_TRUE(WorldManager::get->IsPaused());
    Assets::Load<InputButtonSO>("assets/input/interact").ButtonPressed();
    Step(2);
    EXPECT_FALSE(Shown("UI/Done") || WorldManager::get->IsPaused());
    // The press that closed the window must not close it again when it reopens, even after three
    // more steps.
    window.OpenQuestWindow(Berries());
    Step(3);
    EXPECT_TRUE(Shown("UI/Done")) << "an on-screen press is over once its frame is";
    window.CloseQuestWindow();

    // This pause is made before the window or the journal opens, so closing them has to leave it
    // in place.
    WorldManager::get->Pause();
    window.OpenQuestWindow(Berries());
    window.CloseQuestWindow();
    At("Level/Journal").SetActive(true);
    At("Level/Journal").SetActive(false);
    EXPECT_TRUE(WorldManager::get->IsPaused());
}

TEST_F(QuestTest, AClickedRowIsTheSelectionWhenItsEventIsRaised) {
    Provide("nuts", R"({"type": "QuestSO", "title": "Nuts", "goal": 1})");
    // Takes the place of the list that SetUp provided, and must come before Enter loads the
    // journal that uses it.
    Provide("quests", R"({"type": "QuestInventorySO", "questSO": ["berries", "nuts"]})");
    Enter();
    Get<Quest>("Giver").AcceptQuest();
    auto& journal = Get<Journal>("Level/Journal");
    Journal::AddToJournal(Assets::Load<QuestSO>("nuts"), "journal");
    ASSERT_EQ(journal.SlotCount(), 2);
    // The quest added last is the selected one. The check makes sure that choosing row 0 below is
    // a real change.
    ASSERT_EQ(journal.journal.index, 1);
    At("Level/Journal").SetActive(true);
    Step();
    JournalSlot& first = *journal.slots[0];
    int seen = -1;
    // The handler reads the index while the event is being raised: 0 means the selection moved
    // first, 1 that it had not yet moved, and -1 that the event never came.
    first.slotClicked.Add(first, [&] { seen = journal.journal.index; });
    journal.Select(first);
    EXPECT_EQ(seen, 0);
}

TEST_F(QuestTest, AnEntryRemovedFromTheJournalTakesItsRowWithIt) {
    Enter();
    Get<Quest>("Giver").AcceptQuest();
    auto& journal = Get<Journal>("Level/Journal");
    At("Level/Journal").SetActive(true);
    Step();
    ASSERT_EQ(journal.SlotCount(), 1);
    // A Ref tests false once its object is gone, so it can be asked after the row's removal, where
    // a plain reference could not.
    const Ref<JournalSlot> row = journal.slots[0];
    journal.RemoveFromJournal(Berries());
    Step();
    EXPECT_EQ(journal.SlotCount(), 0);
    EXPECT_FALSE(row);
}

}  // namespace
