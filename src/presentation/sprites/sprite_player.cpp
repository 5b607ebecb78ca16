/*
 * Steps one packet at a time on a counter and hands each frame's image to a renderer. Play calls
 * Advance once the rate of the current frame has run out, and Advance enters the next frame,
 * loops, stops or gives way to the queued packet. Listeners raised on the way may start another
 * packet, so the order of steps matters.
 */
#include "presentation/sprites/sprite_player.h"

#include "core/utility/clock.h"
#include "platform/ui/graphics/image.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(SpritePlayer, Record, FIELDS(renderer));
DESCRIBE(SpritePlayerUI, Record, FIELDS(renderer));

void FrameClock::Start(const SpritePacket& packet, int index) {
    if (currentSprite) currentSprite->ResetProperties();
    if (packet.frame.empty()) return;
    currentSprite = &packet;
    nextSprite = nullptr;
    hasPlayedOneFrame = false;
    counter = 0;
    // Comes last, because a listener raised in here may call Start again, and the state set for
    // that packet must not be overwritten.
    EnterFrame(index, true);
}

void FrameClock::Play() {
    if (!currentSprite) return;
    const bool isDue = Clock::Timer(counter, currentSprite->frame[frameIndex].rate);
    if (isDue && hasPlayedOneFrame && !Advance()) return;
    currentSprite->InterpolateProperties(frameIndex, currentSprite->frame[frameIndex].rate, counter);
    hasPlayedOneFrame = true;
}

bool FrameClock::Advance() {
    const SpritePacket& packet = *currentSprite;
    if (frameIndex + 1 < packet.frame.Count()) {
        EnterFrame(frameIndex + 1, false);
        return true;
    }

    looped = true;
    if (packet.loopOnce) packet.onLoopOnce.Raise();
    // Play comes here only with the flag true, and Start clears it, so false now means that an
    // onLoopOnce listener began a packet.
    const bool listenerStartedAnother = !hasPlayedOneFrame;
    if (listenerStartedAnother) return false;

    if (nextSprite) {
        SetAnimation(*nextSprite);
        return false;
    }
    if (packet.loopOnce) {
        packet.ResetProperties();
        currentSprite = nullptr;
        return false;
    }
    EnterFrame(packet.loopStartIndex, true);
    return true;
}

void FrameClock::EnterFrame(int index, bool firstFrame) {
    // A synced start may ask for a frame that the packet lacks: going on from frame 9 asks for 10,
    // which a packet of four frames clamps to 3.
    frameIndex = Maths::Clamp(index, 0, currentSprite->frame.Count() - 1);
    currentSprite->frame[frameIndex].onEnterFrame.Raise();
    // A listener may have started another packet, so the frame is looked up again.
    Draw(currentSprite->frame[frameIndex].sprite);
    currentSprite->SetProperties(frameIndex, firstFrame);
}

void SpritePlayer::Initialize(const Transform& transform) {
    if (!renderer) renderer = transform.Owner().Find<Platform::SpriteRenderer>();
}

void SpritePlayerUI::Initialize(const Transform& transform) {
    if (!renderer) renderer = transform.Owner().Find<Platform::Image>();
}

void SpritePlayerUI::Draw(Ref<Sprite> image) { renderer->SetSprite(image); }

}  // namespace Corvane::CorvaneSprite
