/*
 * Describes the fields of the packet types and passes a packet's progress on to its extra
 * properties: their state as a frame is entered, interpolation while it lasts, and a reset when
 * the packet is left.
 */
#include "presentation/sprites/sprite_packet.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(ExtraProperty, Component, FIELDS(interpolate, originalSaved));
DESCRIBE(FrameListPacket, AnimationPacket, FIELDS(property, onLoopOnce, loopStartIndex, loopOnce, rate));
DESCRIBE(Frame, Record, FIELDS(onEnterFrame, sprite, rate));
DESCRIBE(SpritePacket, FrameListPacket,
         FIELDS(frame, canSync, syncID, lastFrame, rememberLastFrame, randomAnimations, isRandom));

void FrameListPacket::SetProperties(int frameIndex, bool firstFrame) const {
    for (ExtraProperty* each : property) {
        // A null entry in the list is passed over.
        if (each) each->SetState(frameIndex, firstFrame);
    }
}

void FrameListPacket::InterpolateProperties(int frameIndex, float duration, float counter) const {
    for (ExtraProperty* each : property) {
        // Properties that do not ask for interpolation hold what SetState gave them until the next
        // frame is entered.
        if (each && each->interpolate) each->Interpolate(frameIndex, duration, counter);
    }
}

void FrameListPacket::ResetProperties() const {
    for (ExtraProperty* each : property) {
        if (each) each->ResetToOriginalState();
    }
}

}  // namespace Corvane::CorvaneSprite
