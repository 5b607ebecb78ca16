/*
 * Shows one line of dialogue or one choice in a bubble that grows in and shrinks away. A runner
 * calls TransitionIn, which stores the choice and the runner, fits the bubble to the text, turns
 * it by the size just found and starts the text effects. Their end comes back through
 * TypingComplete, which sets the flag that the runner polls before it goes on. A pressed choice
 * bubble reports to its runner through OnSelect.
 */
#include "world/dialogue/bubble.h"

#include "presentation/tween/wiggle.h"
#include "world/dialogue/dialogue_runner.h"

namespace Corvane::TaldorEngine {
namespace {

/// An older chain would fight the new one, and a closing one switch the bubble off at its end.
TweenParent& ScaleAfresh(SceneObject& bubble, float from, float to, float seconds, Tween tween) {
    Wiggle::StopTween(&bubble);
    return Wiggle::Target(bubble).StartScale({from, from, 1}).ScaleTo2D({to, to}, seconds, tween);
}

}  // namespace

DESCRIBE(Bubble, Component,
         FIELDS(image, text, minSize, maxSize, padding, offsetY, isDirectional, directionXOffset, transitionIn,
                transitionOut, messageLoaded),
         METHODS(OnSelect, Flip), WATCHED(messageLoadingComplete, messageLoadingComplete));

void Bubble::TransitionIn(std::string_view message, float fadeTime, Tween tween, float messageDirection,
                          Ref<Choice> choiceRef, DialogueRunner& parentRef) {
    choice = choiceRef;
    parent = parentRef;
    messageLoadingComplete = false;
    if (text && image) FitAround(message);
    Owner().SetActive(true);
    Flip(messageDirection);
    transitionIn.Raise();
    if (TextEffects* effects = Owner().Find<TextEffects>()) effects->BeginTextEffects();
    ScaleAfresh(Owner(), 0, 1, fadeTime, tween);
}

void Bubble::TransitionOut(float fadeTime, Tween tween) {
    if (!Owner().IsActive()) return;
    // Without its choice, OnSelect does nothing while the bubble shrinks.
    choice = nullptr;
    Widgets::SetText(text, "");
    ScaleAfresh(Owner(), 1, 0, fadeTime, tween).Deactivate();
    transitionOut.Raise();
}

void Bubble::FitAround(std::string_view message) {
    text->SetText(message);
    const Vector2 wanted = text->PreferredSize(maxSize.x);
    // With the default limits, a wanted size of 8 by 0.5 becomes an area of 6 by 1, and the
    // default padding makes the bubble 6.5 by 1.5.
    const Vector2 area{Maths::Clamp(wanted.x, minSize.x, maxSize.x), Maths::Clamp(wanted.y, minSize.y, maxSize.y)};
    size = area + padding;
    image->GetRectTransform().SetSize(size);
    text->GetRectTransform().SetSize(area);
    text->GetRectTransform().SetAnchoredPosition({0, offsetY});
}

void Bubble::Flip(float direction) {
    if (direction == 0 || !isDirectional) return;
    if (image) image->GetTransform().SetLocalScale({direction, 1, 1});
    Vector3 position = GetTransform().LocalPosition();
    // The absolute value leaves the side to the direction alone: a width of 6.5 and no offset give
    // 3.25 or -3.25.
    position.x = std::abs(size.x / 2 + directionXOffset) * direction;
    GetTransform().SetLocalPosition(position);
}

void Bubble::TypingComplete() {
    messageLoadingComplete = true;
    messageLoaded.Raise();
    if (const Message* shown = parent ? parent->CurrentMessage() : nullptr) shown->onMessage.Raise();
}

void Bubble::OnSelect() {
    if (!choice || !parent) return;
    // DialogueRunner::Show has already stored this runner in the choice, so leaving it there would
    // make ChoiceSelected branch twice.
    choice->dialogue = nullptr;
    choice->dialogueBubble = parent;
    choice->ChoiceSelected();
}

}  // namespace Corvane::TaldorEngine
