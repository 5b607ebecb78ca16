#pragma once

#include "presentation/sprites/animation_packet.h"
#include "presentation/sprites/sprite_sequence.h"

namespace Corvane::CorvaneSprite {

/// Derive from this to animate something other than the image in step with a packet's frames.
class ExtraProperty : public Component {
    DESCRIBED(ExtraProperty);

public:
    bool interpolate = false;
    bool originalSaved = false;

    virtual void SetState(int /*frameIndex*/, bool /*firstFrame*/) {}
    virtual void Interpolate(int /*frameIndex*/, float /*duration*/, float /*timer*/) {}
    virtual void ResetToOriginalState() {}
};

/// What the animations that are lists of frames share.
struct FrameListPacket : AnimationPacket {
    DESCRIBED(FrameListPacket);

    std::vector<Ref<ExtraProperty>> property;
    Event<> onLoopOnce;
    int loopStartIndex = 0;  ///< The frame to go back to at the end.
    bool loopOnce = false;
    float rate = 0;  ///< Seconds, for the frames that give none of their own.

    void SetProperties(int frameIndex, bool firstFrame) const;
    void InterpolateProperties(int frameIndex, float duration, float counter) const;
    void ResetProperties() const;

protected:
    void FillInRates(auto& frames) const {
        for (auto& each : frames) {
            if (each.rate == 0) each.rate = rate;
        }
    }
};

struct Frame {
    DESCRIBED(Frame);

    Event<> onEnterFrame;
    Ref<Sprite> sprite;
    float rate = 0;  ///< Seconds for which it is shown.
};

/// One animation of a SpriteEngine: `{"name": "run", "frame": "art/hero:run_0..9", "rate": 0.05}`.
struct SpritePacket : FrameListPacket, PacketVariants {
    DESCRIBED(SpritePacket);

    SpriteSequence<Frame> frame;
    int lastFrame = 0;               ///< Stored for level tools.
    bool rememberLastFrame = false;  ///< Stored for level tools.

    void WhenLoaded() { FillInRates(frame); }
};

}  // namespace Corvane::CorvaneSprite
