/*
 * Carries out a picked choice and plays a speaker's flip-book animation.
 */
#include "world/dialogue/conversation.h"

#include "core/utility/clock.h"
#include "world/dialogue/bubble.h"
#include "world/dialogue/dialogue_runner.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Choice, Record, FIELDS(choice, branchTo, onChoice));
DESCRIBE(Message, Record, FIELDS(type, messenger, messageTo, message, useAnimation, animation, onMessage, choice));
DESCRIBE(Conversation, Record, FIELDS(name, isRandom, messages));
DESCRIBE(MessengerAnimation, Record, FIELDS(name, sprites, fps, loop));
DESCRIBE(Messenger, Record, FIELDS(name, icon, background, transform, animation, bubble, bubbles));

void Choice::ChoiceSelected() {
    onChoice.Raise();
    if (dialogue) dialogue->NextConversation(branchTo);
    if (dialogueBubble) dialogueBubble->NextConversation(branchTo);
}

void MessengerAnimation::Update(Platform::Image* image) {
    // The check for no sprites also keeps the remainder below from dividing by zero.
    if (block || sprites.empty() || !Clock::Timer(counter, 1 / fps)) return;
    frameIndex = (frameIndex + 1) % sprites.Count();
    Widgets::SetSprite(image, sprites[frameIndex]);
    // With three sprites the index goes 1, 2, 0, and there an animation that doesn't loop stops
    // until Reset.
    block = !loop && frameIndex == 0;
}

void MessengerAnimation::Reset() {
    counter = 0;
    frameIndex = 0;
    block = false;
    // Update divides by fps, so a zero or negative value gives way to the default of 10.
    if (fps <= 0) fps = MessengerAnimation().fps;
}

}  // namespace Corvane::TaldorEngine
