/*
 * Steps through the messages of a conversation and decides when it moves on or ends.
 * SetConversation starts at the first message, NextMessage advances, and NextConversation follows
 * a branch; each message reaches the derived class through SetDialogueUI. The derived classes call
 * FollowInput while running, and end with StopRunning and then ReleasePlayers.
 */
#include "world/dialogue/dialogue_runner.h"

#include "core/level/world_manager.h"
#include "player/player.h"
#include "world/inventory/inventory.h"

namespace Corvane::TaldorEngine {

DESCRIBE(DialogueRunner, Component,
         FIELDS(messengers, conversation, exitButton, skipButton, blockInventories, onEnter, onExit),
         METHODS(BeginConversation, EndConversation, NextMessage, NextConversation),
         WATCHED(messageIndex, messageIndex));

void DialogueRunner::WhenCreated() {
    WorldManager::RegisterInput(skipButton);
    WorldManager::RegisterInput(exitButton);
}

void DialogueRunner::SetConversation(Conversation& next) {
    if (next.messages.empty()) return EndConversation();
    if (BlocksPlayerInput()) Player::BlockAllInputs(true);
    // Points at the conversation without copying it, so it has to stay in place while it runs.
    running = &next;
    messageIndex = 0;
    ++conversationsStarted;
    startFrame = Time::Frame();
    if (WorldManager::get) WorldManager::get->update.Add(this, &DialogueRunner::ExitBeforePause);
    Show(next.messages.front());
}

void DialogueRunner::NextMessage() {
    const Message* shown = CurrentMessage();
    // A choice waits for ChoiceSelected, so no other input can pass over it.
    if (shown && shown->type == MessageType::Choice) return;
    if (!IsRunning()) return EndConversation();
    // The place moves on first, so that what answers the end sees it past the last message.
    if (++messageIndex >= std::ssize(running->messages)) return EndConversation();
    Show(running->messages[messageIndex]);
}

void DialogueRunner::NextConversation(std::string_view branchTo) {
    const auto branch = std::ranges::find(conversation, branchTo, &Conversation::name);
    branch != conversation.end() ? Start(*branch) : EndConversation();
}

void DialogueRunner::Show(Message& message) {
    for (Choice& choice : message.choice) choice.dialogue = this;
    SetDialogueUI(message);
}

bool DialogueRunner::StopRunning() {
    if (IsRunning()) {
        // If a listener of onExit begins a conversation, the count goes from, say, 4 to 5; the new
        // message index is then left alone and the result is false.
        const int started = conversationsStarted;
        onExit.Raise();
        if (conversationsStarted == started) messageIndex = -1;
    }
    return !IsRunning();
}

void DialogueRunner::ReleasePlayers() {
    if (BlocksPlayerInput() && !IsRunning()) Player::BlockAllInputs(false);
}

void DialogueRunner::ExitBeforePause(bool gameReset) {
    if (!gameReset && IsRunning()) FollowExit();
}

bool DialogueRunner::FollowExit() {
    if (!Widgets::Pressed(exitButton)) return false;
    exitButton->TakePress();
    EndConversation();
    return true;
}

void DialogueRunner::FollowInput() {
    if (blockInventories) Inventory::blockInventories = true;
    // Going on after an exit could pass over a message of a conversation that onExit has begun.
    if (FollowExit()) return;
    if (AsksToGoOn()) NextMessage();
}

bool DialogueRunner::AsksToGoOn() const {
    // Releasing the skip button goes on even while the text is still appearing; other keys and
    // touches wait until it is out.
    if (skipButton && skipButton->Released()) return true;
    // The press that began the conversation, or chose it, must not pass over its first message.
    if (Time::Frame() == startFrame) return false;
    return (Input::AnyKeyPressed() || !Input::Touches().empty()) && MessageIsOut();
}

Messenger* DialogueRunner::GetMessenger(std::string_view name) {
    const auto found = std::ranges::find(messengers, name, &Messenger::name);
    // The pointer leads into the list of messengers, so it holds only while that list isn't
    // resized.
    return found != messengers.end() ? &*found : nullptr;
}

}  // namespace Corvane::TaldorEngine
