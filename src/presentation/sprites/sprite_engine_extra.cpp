/*
 * Steps through packets with a timer of its own, and raises events at set shares of a frame's
 * time. A change of animation shows a matching transition first, and the wrap after its last frame
 * leads on to the animation itself. That same wrap also ends interludes, counts towards the next
 * one, or loops the packet. Whatever starts a packet goes through ShowFromStart, which resets the
 * timing and marks the start so that the wrap leaves the new packet on its first frame.
 */
#include "presentation/sprites/sprite_engine_extra.h"

#include "core/utility/clock.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(FrameEvents, Record, FIELDS(frameEvent, atPercent));
DESCRIBE(FrameExtra, Record, FIELDS(rate, sprite, events));
DESCRIBE(RandomSprites, Record, FIELDS(name, time));
DESCRIBE(SpritePacketExtra, FrameListPacket, FIELDS(frame, randomSprites));
DESCRIBE(SpriteEngineExtra, SpriteEngineBase, FIELDS(sprites), METHODS(SetSprite, SetReturnSprite, SetRandomSprite));

void FrameExtra::ClearFrameEvents() {
    for (FrameEvents& event : events) event.activated = false;
}

void FrameExtra::TriggerFrameEvents(float percent) {
    for (FrameEvents& event : events) {
        // With a rate of 0.2 and a counter of 0.1 the share is 0.5, which fires an event set at
        // 0.5 but not one at 0.75.
        if (event.activated || event.atPercent > percent) continue;
        event.activated = true;
        event.frameEvent.Raise();
    }
}

void SpriteEngineExtra::WhenCreated() {
    if (!render) render = Owner().Find<Platform::SpriteRenderer>();
    Register();
    if (!sprites.empty()) SetNewAnimation(sprites.front().name);
}

void SpriteEngineExtra::SetFirstAnimation() {
    Owner().SetActive(true);
    // Emptied so that SetNewAnimation does not take the first animation for the one already
    // playing.
    currentAnimation = {};
    if (!sprites.empty()) SetNewAnimation(sprites.front().name);
}

void SpriteEngineExtra::SetNewAnimation(Name newAnimation) {
    if (newAnimation != currentAnimation && !newAnimation.IsEmpty()) SetSprite(newAnimation);
}

void SpriteEngineExtra::SetSprite(Name newAnimation) {
    SpritePacketExtra* packet = Playable(newAnimation);
    if (!packet) return;
    // This is noted even if no transition applies now; Wrap uses it only while inTransition is
    // set.
    if (packet->hasTransition && !packet->transition.empty()) returnAnimation = newAnimation;
    // The lookup must come before currentAnimation changes, since it matches the animation being
    // left.
    SpritePacketExtra* transition = Playable(packet->Transition(tree, currentAnimation));
    inTransition = transition != nullptr;
    currentAnimation = newAnimation;
    randomActive = false;
    ShowFromStart(inTransition ? *transition : *packet);
}

void SpriteEngineExtra::SetReturnSprite() {
    SpritePacketExtra* packet = Playable(returnAnimation);
    if (!packet) return;
    inTransition = false;
    currentAnimation = returnAnimation;
    ShowFromStart(*packet);
}

void SpriteEngineExtra::SetRandomSprite(Name animationName) {
    if (!Playable(animationName)) return;
    returnSpriteRandom = currentAnimation;
    SetSprite(animationName);
    // SetSprite has just stored the interlude's name and cleared randomActive, so both are set
    // after it. With the old name back, a request for the old animation does not cut the interlude
    // short.
    currentAnimation = returnSpriteRandom;
    randomActive = true;
}

SpritePacketExtra* SpriteEngineExtra::Playable(std::optional<Name> name) {
    SpritePacketExtra* packet = FindPacket(sprites, name);
    // Callers of ShowFromStart get their packet from here, which is what lets CurrentFrame index
    // without a check.
    return packet && !packet->frame.empty() ? packet : nullptr;
}

void SpriteEngineExtra::Animate() {
    if (!sprite) return;
    Turn();
    // The test avoids dividing by zero, and events come before the timer because that may move on
    // to another frame.
    if (CurrentFrame().rate > 0) CurrentFrame().TriggerFrameEvents(counter / CurrentFrame().rate);
    if (Clock::Timer(counter, CurrentFrame().rate)) {
        if (frameIndex + 1 < sprite->frame.Count()) {
            EnterFrame(frameIndex + 1, false);
        } else {
            Wrap();
        }
    }
    sprite->InterpolateProperties(frameIndex, CurrentFrame().rate, counter);
}

void SpriteEngineExtra::Turn() {
    SpritePacketExtra* turning = Playable(sprite->TurnTransition(tree, currentAnimation));
    if (!turning) return;
    inTransition = true;
    // A turn leaves currentAnimation alone, so the same animation starts again once the turn has
    // played.
    returnAnimation = currentAnimation;
    ShowFromStart(*turning);
}

void SpriteEngineExtra::Wrap() {
    justStarted = false;
    if (sprite->loopOnce) sprite->onLoopOnce.Raise();
    if (std::exchange(randomActive, false)) SetSprite(returnSpriteRandom);
    if (inTransition) SetReturnSprite();
    CheckForRandomSprite();
    // If nothing new started, a loopOnce packet stays on its last frame and others go back to
    // loopStartIndex.
    if (!justStarted) EnterFrame(sprite->loopOnce ? frameIndex : sprite->loopStartIndex, false);
}

void SpriteEngineExtra::CheckForRandomSprite() {
    if (sprite->randomSprites.empty()) return;
    RandomSprites& interlude = sprite->randomSprites.front();
    // With a time of 10, nine calls after a reset return here and the tenth plays the interlude.
    if (++interlude.counter < interlude.time) return;
    interlude.counter = 0;
    SetRandomSprite(interlude.name);
}

void SpriteEngineExtra::ShowFromStart(SpritePacketExtra& packet) {
    // The packet being left must be reset before the pointer moves to the new one.
    if (sprite) sprite->ResetProperties();
    sprite = &packet;
    counter = 0;
    justStarted = true;
    for (RandomSprites& interlude : packet.randomSprites) interlude.counter = 0;
    EnterFrame(0, true);
}

void SpriteEngineExtra::EnterFrame(int index, bool firstFrame) {
    // An index past the end lands on the last frame: 5 becomes 2 in a packet of 3.
    frameIndex = Maths::Clamp(index, 0, sprite->frame.Count() - 1);
    // A packet shown from its start is drawn before its entry events; a later frame only after them.
    if (firstFrame) render->SetSprite(CurrentFrame().sprite);
    // Clearing lets the events fire again on each visit; those set at 0 then fire at once.
    CurrentFrame().ClearFrameEvents();
    CurrentFrame().TriggerFrameEvents(0);
    if (!firstFrame) render->SetSprite(CurrentFrame().sprite);
    sprite->SetProperties(frameIndex, firstFrame);
}

}  // namespace Corvane::CorvaneSprite
