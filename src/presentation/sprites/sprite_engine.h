#pragma once

#include "presentation/sprites/sprite_engine_base.h"
#include "presentation/sprites/sprite_player.h"

namespace Corvane::CorvaneSprite {

/// Chooses among SpritePackets, with their variants and transitions, for a clock that a subclass provides.
class FrameListEngine : public SpriteEngineBase {
    DESCRIBED(FrameListEngine);

public:
    std::vector<SpritePacket> sprites;  ///< Not to be resized once the engine plays.

    void SetNewAnimation(Name newAnimation) override;
    void SetFirstAnimation() override;

    /// The first packet of that name, or null.
    SpritePacket* GetSprite(Name animationName) { return FindPacket(sprites, animationName); }
    /// The packet named by `currentAnimation`, or null; a variant or a transition may be showing in its place.
    SpritePacket* sprite() const { return current; }

private:
    virtual FrameClock& GetClock() = 0;

    void Animate() override;
    SpritePacket& GetRandom(SpritePacket& packet);
    /// False if there is no such transition.
    bool PlayTransition(std::optional<Name> transition, const SpritePacket& following);

    SpritePacket* current = nullptr;
};

/// Animates a sprite renderer.
class SpriteEngine final : public FrameListEngine {
    DESCRIBED(SpriteEngine);

public:
    SpritePlayer player;

private:
    void WhenCreated() override;
    FrameClock& GetClock() override { return player; }
    void FlipAnimation(Flip direction) override { FlipRenderer(*player.renderer, direction); }
};

}  // namespace Corvane::CorvaneSprite
