/*
 * Shows one message at a time in a box and, through events, lets content animate how the speaker
 * leaves, how the next one enters and how the text loads. StartConversation arms the box, and
 * StartMessage stores what comes next and picks the step to begin with. A step with listeners
 * raises its event and waits until the matching Complete method carries on. EndConversation sets a
 * flag that those Complete methods read, so a way out that finishes then closes the box instead of
 * opening the next message.
 */
#include "world/dialogue/dialogue_ui.h"

#include "core/utility/util.h"
#include "platform/ui/events/event_system.h"

namespace Corvane::TaldorEngine {

DESCRIBE(DialogueUI, Component,
         FIELDS(icon, background, nextSignal, messenger, message, choices, onBegin, onEnd, transitionIn, transitionOut,
                loadMessage),
         METHODS(StartConversation, EndConversation, TransitionInComplete, TransitionOutComplete,
                 MessageLoadingComplete),
         WATCHED(isLoading, isLoading));

void DialogueUI::WhenCreated() {
    if (background) defaultBackground = background->GetSprite();
}

void DialogueUI::StartConversation() {
    Owner().SetActive(true);
    // The first StartMessage uses this flag up, so it opens the box without a way out for a former
    // speaker.
    beginConversation = true;
    endConversation = false;
    currentActor.clear();
}

void DialogueUI::EndConversation(bool gameReset) {
    endConversation = true;
    // The buttons go first, so no choice can be clicked while the box animates out. A reset closes
    // at once and does not raise `onEnd`.
    DisableChoices();
    if (!gameReset) onEnd.Raise();
    gameReset || noTransitionOut() ? Owner().SetActive(false) : TransitionOut();
}

void DialogueUI::StartMessage(Ref<Message> shown, const Messenger& speaker, Ref<Platform::Sprite> speakerIcon,
                              MessagePosition direction) {
    next = shown;
    nextIcon = speakerIcon;
    nextBackground = speaker.background ? speaker.background : defaultBackground;
    boxDir = direction;
    isLoading = canAnimate = false;
    DisableChoices();

    const bool isSameSpeaker = std::exchange(currentActor, speaker.name) == speaker.name;
    if (std::exchange(beginConversation, false)) {
        onBegin.Raise();
        return OpenForMessage();
    }
    // The same speaker goes on without any transition; only the text is loaded anew.
    if (isSameSpeaker) return TransitionInComplete();
    noTransitionOut() ? LoadMessage() : TransitionOut();
}

void DialogueUI::TransitionIn() {
    LoadFrame();
    EnableMessage(false);
    EnableNextSignal(false, false);
    transitionIn.Raise();
    FlipDialogueBox(boxDir);
}

void DialogueUI::TransitionOut() {
    EnableMessage(false);
    EnableNextSignal(false, false);
    transitionOut.Raise();
    // The box leaves facing the side it last had; TransitionIn then turns it to the new one.
    FlipDialogueBox(oldBoxDir);
}

void DialogueUI::TransitionOutComplete() { endConversation ? Owner().SetActive(false) : OpenForMessage(); }

void DialogueUI::TransitionInComplete() {
    // A way in that finishes after the end must not bring the text back.
    if (endConversation) return;
    LoadMessage();
    if (noLoadMessage()) return MessageLoadingComplete();
    EnableNextSignal(false, false);
    loadMessage.Raise();
}

void DialogueUI::LoadFrame() {
    Widgets::ShowIcon(icon, nextIcon);
    Widgets::SetSprite(background, nextBackground);
}

void DialogueUI::LoadMessage() {
    if (!next) return;
    canAnimate = true;
    EnableMessage(true);
    EnableNextSignal(true, false);
    LoadFrame();
    Widgets::SetText(messenger, currentActor);
    // At a choice the buttons carry the text, so the label stays empty.
    Widgets::SetText(message, OffersChoice() ? "" : next->message);
    if (OffersChoice()) EnableChoices();
}

void DialogueUI::EnableNextSignal(bool value, bool loadComplete) {
    Widgets::SetActive(nextSignal, value && !OffersChoice());
    isLoading = !value;
    if (loadComplete && next) next->onMessage.Raise();
}

void DialogueUI::EnableMessage(bool value) {
    Widgets::SetEnabled(messenger, value);
    Widgets::SetEnabled(message, value && !OffersChoice());
}

void DialogueUI::FlipDialogueBox(MessagePosition direction) {
    if (direction == MessagePosition::Ignore || boxDir == MessagePosition::Ignore) return;
    oldBoxDir = direction;
    const auto flip = [sign = direction == MessagePosition::Left ? 1 : -1](const Component* part) {
        // Right gives the sign -1. A label mirrored below a mirrored background ends at -1 x -1 =
        // 1, so it still reads forwards.
        if (part) part->GetTransform().SetLocalScale(Util::FlipXSign(part->GetTransform().LocalScale(), sign));
    };
    flip(background);
    flip(message);
    flip(messenger);
    std::ranges::for_each(choices, flip);
}

void DialogueUI::EnableChoices() {
    DisableChoices();
    bool selected = false;
    // With three choices and two buttons, the third choice is not offered.
    for (std::size_t i = 0; i < std::min(choices.size(), next->choice.size()); ++i) {
        Platform::Button* button = choices[i];
        if (!button) continue;
        const Ref<Choice> choice(next, next->choice[i]);
        // The listener holds its own choice, so a click does not depend on what `next` is by then.
        button->onClick.Add(*this, [choice] { choice->ChoiceSelected(); });
        button->Owner().SetActive(true);
        Widgets::SetText(button->Owner().FindBelow<Platform::TextLabel>(), choice->choice);
        if (!std::exchange(selected, true)) Platform::EventSystem::Select(&button->Owner());
    }
}

void DialogueUI::DisableChoices() {
    for (Platform::Button* button : choices) {
        if (!button) continue;
        button->onClick.RemoveAll(*this);
        button->Owner().SetActive(false);
    }
}

}  // namespace Corvane::TaldorEngine
