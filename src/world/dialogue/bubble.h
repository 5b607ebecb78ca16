#pragma once

#include "core/maths/easing.h"
#include "presentation/text/text_effects.h"
#include "world/dialogue/conversation.h"
#include "world/panels/widgets.h"

namespace Corvane::TaldorEngine {

/// A speech bubble over its parent, the speaker. It needs TextEffects on its object to know when its text is out.
class Bubble final : public Component, public ITypeWriterComplete {
    DESCRIBED(Bubble);

public:
    Ref<Platform::Image> image;
    Ref<Platform::TextLabel> text;
    Vector2 minSize{2, 1};  ///< Of the text's area.
    Vector2 maxSize{6, 6};
    Vector2 padding{0.5f, 0.5f};
    float offsetY = 0.1f;        ///< Of the text in the bubble.
    bool isDirectional = false;  ///< It hangs on the side of whoever is addressed.
    float directionXOffset = 0;
    Event<> transitionIn, transitionOut, messageLoaded;

    bool messageLoadingComplete = false;

    void TransitionIn(std::string_view message, float fadeTime, Tween tween, float messageDirection,
                      Ref<Choice> choiceRef, DialogueRunner& parentRef);
    void TransitionOut(float fadeTime, Tween tween);
    void Flip(float direction);
    /// For the button of a bubble that offers a choice.
    void OnSelect();

private:
    void TypingCommence() override { messageLoadingComplete = false; }
    void TypingComplete() override;

    void FitAround(std::string_view message);

    Vector2 size;  ///< With the padding.
    Ref<DialogueRunner> parent;
    Ref<Choice> choice;
};

}  // namespace Corvane::TaldorEngine
