#pragma once

#include "world/dialogue/dialogue_runner.h"
#include "world/dialogue/dialogue_ui.h"
#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {

/// Runs conversations in a box on the screen. It begins with a random one, the next of a sequence, or the first.
class Dialogue final : public DialogueRunner {
    DESCRIBED(Dialogue);

public:
    /// The enabled ones.
    static inline Registry<Dialogue> dialogues;

    Ref<DialogueUI> dialogueUI;
    bool isRandom = false;
    bool positionIcon = false;  ///< The box faces whoever is addressed.

    bool rememberState = false;
    std::string saveKey;
    std::vector<std::string> conversationIndex;  ///< The sequence, by name. Its last entry repeats.
    SaveFloat saveFloat;                         ///< The place reached in it.

    static void ResetDialogue(bool hardReset);

    void BeginConversation() override;
    void EndConversation() override { EndConversation(false); }
    /// In a reset the box goes at once, without its events.
    void EndConversation(bool gameReset);
    /// Moves one place on in the sequence, and saves that.
    void SaveConversationState();

    MessagePosition IconPosition(const Messenger& speaker, std::string_view messageTo);

private:
    void WhenEnabled() override { dialogues.Add(this); }
    void WhenDisabled() override { dialogues.Remove(this); }
    void WhenStarted() override { RestoreState(); }
    void EachFrame() override;

    /// Each conversation, a branch's too, opens the box afresh.
    void Start(Conversation& chosen) override;
    void SetDialogueUI(Message& message) override;
    bool BlocksPlayerInput() const override { return true; }
    bool MessageIsOut() const override { return dialogueUI && !dialogueUI->isLoading; }

    void RestoreState();
    Conversation* DrawConversation();
    void StartRemembered();

    MessengerAnimation* animationM = nullptr;
    bool restored = false;
};

}  // namespace Corvane::TaldorEngine
