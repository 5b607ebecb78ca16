#pragma once

#include "world/dialogue/bubble.h"
#include "world/dialogue/dialogue_runner.h"

namespace Corvane::TaldorEngine {

/// Runs conversations in bubbles over the speakers. It always begins with its first.
class DialogueBubble final : public DialogueRunner {
    DESCRIBED(DialogueBubble);

public:
    /// The enabled ones.
    static inline Registry<DialogueBubble> dialogues;

    bool blockPlayerInput = true;
    float fadeInTime = 0.25f;
    Tween tweenIn = Tween::EaseOut;
    float fadeOutTime = 0.15f;
    Tween tweenOut = Tween::EaseOut;

    static void ResetDialogue() { dialogues.ForEach(&DialogueBubble::EndConversation); }

    void BeginConversation() override;
    void EndConversation() override;

private:
    void WhenEnabled() override { dialogues.Add(this); }
    void WhenDisabled() override { dialogues.Remove(this); }
    void EachFrame() override;

    /// A branch begins its conversation as a first one does.
    void Start(Conversation& chosen) override;
    void SetDialogueUI(Message& message) override;
    bool BlocksPlayerInput() const override { return blockPlayerInput; }
    bool MessageIsOut() const override { return messenger->bubble->messageLoadingComplete; }

    void OfferChoices(std::span<Choice> choices, float direction);
    void TurnOffOtherBubbles();
    void Close(Bubble* bubble) const;
    /// 1 if the addressee stands to the right, -1 if to the left.
    float MessageDirection(std::string_view messageTo) const;
    bool HasSpeaker() const { return messenger && messenger->bubble; }

    Messenger* messenger = nullptr;
};

}  // namespace Corvane::TaldorEngine
