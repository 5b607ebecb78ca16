#pragma once

#include "core/input/input_button.h"
#include "world/dialogue/conversation.h"

namespace Corvane::TaldorEngine {

/// Walks through conversations as the player asks. A subclass shows the messages, in a box or in bubbles.
class DialogueRunner : public Component {
    DESCRIBED(DialogueRunner);

public:
    // Not to be resized while it runs.
    std::vector<Messenger> messengers;
    std::vector<Conversation> conversation;

    Ref<InputButtonSO> exitButton;
    Ref<InputButtonSO> skipButton;  ///< Unlike any other key, it also moves on from a message that is being typed.
    bool blockInventories = false;
    Event<> onEnter;
    Event<> onExit;

    int messageIndex = -1;  ///< -1 while it is idle.

    virtual void BeginConversation() = 0;
    /// Gives the players their input back even if it was idle.
    virtual void EndConversation() = 0;
    /// Does nothing at a choice.
    void NextMessage();
    void NextConversation(std::string_view branchTo);
    void SetConversation(Conversation& next);

    bool IsRunning() const { return messageIndex >= 0; }
    /// Null while it is idle, and once it has passed its last message.
    Message* CurrentMessage() const {
        return IsRunning() && messageIndex < std::ssize(running->messages) ? &running->messages[messageIndex] : nullptr;
    }
    /// The first of that name, or null.
    Messenger* GetMessenger(std::string_view name);

protected:
    /// Begins a conversation that was chosen or branched to.
    virtual void Start(Conversation& chosen) { SetConversation(chosen); }
    virtual void SetDialogueUI(Message& message) = 0;
    virtual bool BlocksPlayerInput() const = 0;
    virtual bool MessageIsOut() const = 0;

    /// One frame of the player's part in a running conversation.
    void FollowInput();
    /// Ends the conversation when its exit button was pressed, and answers the press.
    bool FollowExit();
    /// Raises `onExit` while the conversation still shows, then goes idle unless a listener began another. True
    /// when it is idle.
    bool StopRunning();
    /// Gives the players their input back unless another conversation runs.
    void ReleasePlayers();

private:
    void WhenCreated() override;

    /// Listens before the level reads its pause button, which may share the exit button's keys.
    void ExitBeforePause(bool gameReset);
    void Show(Message& message);
    bool AsksToGoOn() const;

    Conversation* running = nullptr;
    int startFrame = -1;
    int conversationsStarted = 0;
};

}  // namespace Corvane::TaldorEngine
