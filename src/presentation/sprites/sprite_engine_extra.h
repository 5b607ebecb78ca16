#pragma once

#include "presentation/sprites/sprite_engine_base.h"
#include "presentation/sprites/sprite_packet.h"

namespace Corvane::CorvaneSprite {

struct FrameEvents {
    DESCRIBED(FrameEvents);

    Event<> frameEvent;
    float atPercent = 0;     ///< The share of the frame's time after which it fires; 0 is on entry.
    bool activated = false;  ///< It has fired in this visit of the frame.
};

struct FrameExtra {
    DESCRIBED(FrameExtra);

    float rate = 0;  ///< Seconds for which it is shown.
    Ref<Sprite> sprite;
    std::vector<FrameEvents> events;

    void ClearFrameEvents();
    void TriggerFrameEvents(float percent);
};

/// An animation, such as a yawn, that plays once after another has looped `time` times.
struct RandomSprites {
    DESCRIBED(RandomSprites);

    Name name;
    int time = 10;
    int counter = 0;
};

struct SpritePacketExtra : FrameListPacket {
    DESCRIBED(SpritePacketExtra);

    SpriteSequence<FrameExtra> frame;
    std::vector<RandomSprites> randomSprites;  ///< Coming back restarts the count, so only the first ever plays.

    void WhenLoaded() { FillInRates(frame); }
};

/// A sprite engine with events part of the way through a frame, and with interludes between an animation's loops.
class SpriteEngineExtra final : public SpriteEngineBase {
    DESCRIBED(SpriteEngineExtra);

public:
    std::vector<SpritePacketExtra> sprites;  ///< Not to be resized once the engine plays.

    void SetNewAnimation(Name newAnimation) override;
    void SetFirstAnimation() override;

    /// Starts the animation even if it is the current one.
    void SetSprite(Name newAnimation);
    /// Ends a transition.
    void SetReturnSprite();
    /// Plays an interlude, while `currentAnimation` stays as it is.
    void SetRandomSprite(Name animationName);
    SpritePacketExtra* GetSprite(Name animationName) { return FindPacket(sprites, animationName); }

private:
    void WhenCreated() override;
    void FlipAnimation(Flip direction) override { FlipRenderer(*render, direction); }
    void Animate() override;

    /// Null also for a packet without frames.
    SpritePacketExtra* Playable(std::optional<Name> name);
    void Turn();
    void Wrap();
    void CheckForRandomSprite();
    void ShowFromStart(SpritePacketExtra& packet);
    void EnterFrame(int index, bool firstFrame);
    FrameExtra& CurrentFrame() const { return sprite->frame[frameIndex]; }

    SpritePacketExtra* sprite = nullptr;  ///< What is showing. It always has frames.
    int frameIndex = 0;
    float counter = 0;
    bool justStarted = false;  ///< A packet was shown from its start during this wrap.
    bool inTransition = false;
    Name returnAnimation;
    bool randomActive = false;
    Name returnSpriteRandom;
};

}  // namespace Corvane::CorvaneSprite
