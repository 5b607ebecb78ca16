/*
 * Runs conversations in bubbles that hang over the speakers. For each message the base class calls
 * SetDialogueUI, which finds the speaker, closes the others' bubbles and opens the speaker's own
 * bubble or those for the choices. The speaker found there is shared state: closing, direction and
 * the check for finished text all depend on it.
 */
#include "world/dialogue/dialogue_bubble.h"

#include "platform/ui/events/event_system.h"

namespace Corvane::TaldorEngine {
namespace {

float SpeakerX(const Bubble& bubble) {
    const Transform& own = bubble.GetTransform();
    // Flip can shift a bubble to one side, so its parent's position is compared instead of its
    // own.
    return (own.Parent() ? *own.Parent() : own).Position().x;
}

}  // namespace

DESCRIBE(DialogueBubble, DialogueRunner, FIELDS(blockPlayerInput, fadeInTime, tweenIn, fadeOutTime, tweenOut),
         METHODS(TurnOffOtherBubbles));

void DialogueBubble::BeginConversation() {
    Owner().SetActive(true);
    if (conversation.empty()) return;
    messenger = nullptr;
    onEnter.Raise();
    SetConversation(conversation.front());
}

void DialogueBubble::Start(Conversation& chosen) {
    onEnter.Raise();
    SetConversation(chosen);
}

void DialogueBubble::EndConversation() {
    if (!StopRunning()) return;
    // With no current speaker, TurnOffOtherBubbles spares nobody's bubbles.
    messenger = nullptr;
    TurnOffOtherBubbles();
    ReleasePlayers();
}

void DialogueBubble::EachFrame() {
    // A message whose speaker or bubble is missing ends the conversation here, before MessageIsOut
    // would follow a null pointer.
    if (IsRunning()) HasSpeaker() ? FollowInput() : EndConversation();
}

void DialogueBubble::SetDialogueUI(Message& message) {
    messenger = GetMessenger(message.messenger);
    if (!HasSpeaker()) return;
    TurnOffOtherBubbles();
    const float direction = MessageDirection(message.messageTo);
    const bool isChoice = message.type == MessageType::Choice;
    // An ordinary message passes no choices, which closes the speaker's choice bubbles left from
    // before.
    OfferChoices(isChoice ? message.choice : std::span<Choice>(), direction);
    if (!isChoice) messenger->bubble->TransitionIn(message.message, fadeInTime, tweenIn, direction, nullptr, *this);
}

void DialogueBubble::OfferChoices(std::span<Choice> choices, float direction) {
    const std::span<const Ref<Bubble>> bubbles = messenger->bubbles;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        // With three bubbles and two choices the third bubble is closed; a choice beyond the last
        // bubble isn't shown.
        if (i >= choices.size()) {
            Close(bubbles[i]);
        } else if (bubbles[i]) {
            bubbles[i]->TransitionIn(choices[i].choice, fadeInTime, tweenIn, direction, {*this, choices[i]}, *this);
            if (i == 0) Platform::EventSystem::Select(&bubbles[i]->Owner());
        }
    }
}

void DialogueBubble::TurnOffOtherBubbles() {
    for (const Messenger& other : messengers) {
        if (&other == messenger) continue;
        Close(other.bubble);
        for (Bubble* bubble : other.bubbles) Close(bubble);
    }
}

void DialogueBubble::Close(Bubble* bubble) const {
    if (bubble) bubble->TransitionOut(fadeOutTime, tweenOut);
}

float DialogueBubble::MessageDirection(std::string_view messageTo) const {
    const auto addressee =
        std::ranges::find_if(messengers, [&](const Messenger& each) { return each.name == messageTo && each.bubble; });
    if (!messenger->bubble->isDirectional || addressee == messengers.end()) return 1;
    // A speaker at 5 who addresses someone at 2 gets -1, and so do equal positions.
    return SpeakerX(*messenger->bubble) < SpeakerX(*addressee->bubble) ? 1 : -1;
}

}  // namespace Corvane::TaldorEngine
