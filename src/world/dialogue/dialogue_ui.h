#pragma once

#include "platform/ui/controls/button.h"
#include "world/dialogue/conversation.h"
#include "world/panels/widgets.h"

namespace Corvane::TaldorEngine {

/// The side of the box on which the speaker is shown.
enum class MessagePosition { Right, Left, Ignore };

/// The box in which dialogues show their messages.
///
/// Content animates it. Whatever is wired to `transitionIn`, `transitionOut` or `loadMessage` must call
/// TransitionInComplete, TransitionOutComplete or MessageLoadingComplete when it is done.
class DialogueUI final : public Component {
    DESCRIBED(DialogueUI);

public:
    Ref<Platform::Image> icon;
    Ref<Platform::Image> background;  ///< Mirrored to face right; its labels and buttons are mirrored back.
    Ref<Platform::Image> nextSignal;  ///< Shows that a key moves on.
    Ref<Platform::TextLabel> messenger, message;
    std::vector<Ref<Platform::Button>> choices;

    Event<> onBegin, onEnd;
    Event<> transitionIn, transitionOut, loadMessage;

    bool isLoading = false;   ///< The message is not all there yet.
    bool canAnimate = false;  ///< The speaker's icon is up.

    bool noTransitionIn() const { return transitionIn.WiredCount() == 0; }
    bool noTransitionOut() const { return transitionOut.WiredCount() == 0; }
    bool noLoadMessage() const { return loadMessage.WiredCount() == 0; }

    void StartConversation();
    void EndConversation(bool gameReset);
    void StartMessage(Ref<Message> shown, const Messenger& speaker, Ref<Platform::Sprite> speakerIcon,
                      MessagePosition direction);

    void TransitionInComplete();
    void TransitionOutComplete();
    void MessageLoadingComplete() { EnableNextSignal(true, true); }

private:
    void WhenCreated() override;

    void OpenForMessage() { noTransitionIn() ? LoadMessage() : TransitionIn(); }
    void TransitionIn();
    void TransitionOut();
    void LoadFrame();
    void LoadMessage();
    void EnableNextSignal(bool value, bool loadComplete);
    void EnableMessage(bool value);
    void FlipDialogueBox(MessagePosition direction);
    void EnableChoices();
    void DisableChoices();
    bool OffersChoice() const { return next && next->type == MessageType::Choice; }

    Ref<Message> next;
    Ref<Platform::Sprite> nextIcon, nextBackground, defaultBackground;
    std::string currentActor;
    MessagePosition boxDir = MessagePosition::Right;
    MessagePosition oldBoxDir = MessagePosition::Right;
    bool beginConversation = false;
    bool endConversation = false;
};

}  // namespace Corvane::TaldorEngine
