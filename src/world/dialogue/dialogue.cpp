/*
 * Runs conversations in the on-screen box and remembers the place reached in a sequence.
 * BeginConversation picks a conversation, and Start opens the box and hands it to the base class,
 * which calls back SetDialogueUI for each message. EachFrame then follows the input and moves the
 * speaker's animation on. Beginning a conversation doesn't advance the sequence;
 * SaveConversationState does.
 */
#include "world/dialogue/dialogue.h"

#include "core/save/storage.h"

namespace Corvane::TaldorEngine {
namespace {

MessengerAnimation* AnimationFor(Messenger& speaker, const Message& message) {
    const auto found = std::ranges::find(speaker.animation, message.animation, &MessengerAnimation::name);
    return message.useAnimation && found != speaker.animation.end() ? &*found : nullptr;
}

}  // namespace

DESCRIBE(Dialogue, DialogueRunner,
         FIELDS(dialogueUI, isRandom, positionIcon, rememberState, saveKey, conversationIndex, saveFloat),
         METHODS(SaveConversationState), OVERLOAD(EndConversation, bool));

void Dialogue::ResetDialogue(bool hardReset) {
    dialogues.ForEach([&](Dialogue& dialogue) { dialogue.EndConversation(hardReset); });
}

// It may be used before it has started: one that waits on an inactive object is begun as it is woken.
void Dialogue::RestoreState() {
    // The mark is set only if the state is to be remembered. It makes the load happen once, so
    // that a late start doesn't overwrite progress made since.
    if (!rememberState || std::exchange(restored, true)) return;
    saveFloat = Storage::Load(saveFloat, Storage::CurrentFolder(), saveKey);
}

void Dialogue::SaveConversationState() {
    if (!rememberState) return;
    RestoreState();
    saveFloat.value = Maths::Clamp(saveFloat.value + 1, 0.f, static_cast<float>(conversationIndex.size()));
    Storage::Save(saveFloat, Storage::CurrentFolder(), saveKey);
}

void Dialogue::BeginConversation() {
    if (!dialogueUI) return;
    Owner().SetActive(true);
    // A random dialogue in which no conversation is marked as random falls through to the
    // sequence, and then to the first one.
    if (Conversation* drawn = isRandom ? DrawConversation() : nullptr) return Start(*drawn);
    if (rememberState && !conversationIndex.empty()) return StartRemembered();
    if (!conversation.empty()) Start(conversation.front());
}

Conversation* Dialogue::DrawConversation() {
    int skipped = Random::Range(0, static_cast<int>(std::ranges::count(conversation, true, &Conversation::isRandom)));
    for (Conversation& each : conversation) {
        // Only marked conversations count down: if the second and fourth are marked and 1 is
        // drawn, the second lowers it to 0 and the fourth is returned.
        if (each.isRandom && skipped-- == 0) return &each;
    }
    return nullptr;
}

void Dialogue::StartRemembered() {
    RestoreState();
    // The saved place can equal the number of names: with three names, a 3 becomes index 2, the
    // last. The list must not be empty, which BeginConversation checks.
    const float place = Maths::Clamp(saveFloat.value, 0.f, conversationIndex.size() - 1.f);
    const std::string& name = conversationIndex.at(static_cast<std::size_t>(place));
    for (Conversation& each : conversation) {
        if (each.name == name) Start(each);
    }
}

void Dialogue::Start(Conversation& chosen) {
    onEnter.Raise();
    if (dialogueUI) dialogueUI->StartConversation();
    SetConversation(chosen);
}

void Dialogue::EndConversation(bool gameReset) {
    // A listener of onExit may have begun another conversation, and then the box stays open and
    // the players stay blocked.
    if (!StopRunning()) return;
    ReleasePlayers();
    if (dialogueUI) dialogueUI->EndConversation(gameReset);
}

void Dialogue::SetDialogueUI(Message& message) {
    Messenger* speaker = GetMessenger(message.messenger);
    if (!speaker || !dialogueUI) return;
    animationM = AnimationFor(*speaker, message);
    if (animationM) animationM->Reset();
    const bool isAnimated = animationM && !animationM->sprites.empty();
    dialogueUI->StartMessage({*this, message}, *speaker, isAnimated ? animationM->sprites[0] : speaker->icon,
                             IconPosition(*speaker, message.messageTo));
}

MessagePosition Dialogue::IconPosition(const Messenger& speaker, std::string_view messageTo) {
    if (!positionIcon) return MessagePosition::Ignore;
    const Messenger* addressee = GetMessenger(messageTo);
    if (!speaker.transform || !addressee || !addressee->transform) return MessagePosition::Left;
    // A speaker at 2 who addresses someone at 5 is on the left; equal positions count as right.
    const bool standsLeft = speaker.transform->Position().x < addressee->transform->Position().x;
    return standsLeft ? MessagePosition::Left : MessagePosition::Right;
}

void Dialogue::EachFrame() {
    if (!IsRunning()) return;
    FollowInput();
    if (animationM && dialogueUI && dialogueUI->canAnimate) animationM->Update(dialogueUI->icon);
}

}  // namespace Corvane::TaldorEngine
