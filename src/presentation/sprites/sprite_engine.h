#pragma once

#include "presentation/sprites/sprite_engine_base.h"
#include "presentation/sprites/sprite_player.h"
#include "presentation/sprites/sprite_swap.h"

namespace Corvane::CorvaneSprite {

/// Chooses among SpritePackets, with their variants and transitions, for a clock that a subclass provides.
class FrameListEngine : public SpriteEngineBase {
    DESCRIBED(FrameListEngine);

public:
    std::vector<SpritePacket> sprites;  ///< Not to be resized once the engine plays.
    Ref<CorvaneSprite::SpriteSwap> spriteSwap;

    void SetNewAnimation(Name newAnimation) override;
    void SetFirstAnimation() override;
    /// Exchanges the frames' images for those of a skin of `spriteSwap`.
    void SpriteSwap(Name skinName);

    /// The first packet of that name, or null.
    SpritePacket* GetSprite(Name animationName) { return FindPacket(sprites, animationName); }
    /// The packet named by `currentAnimation`, or null; a variant or a transition may be showing in its place.
    SpritePacket* sprite() const { return current; }
    /// What steps through the frames; whoever reads its `looped` clears it.
    FrameClock& Frames() { return GetClock(); }

protected:
    /// A subclass calls this when it is created, once its clock is ready.
    void Begin(bool playFirst);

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

/// Animates a UI image, and flips it by its own scale.
class SpriteEngineUI final : public FrameListEngine {
    DESCRIBED(SpriteEngineUI);

public:
    SpritePlayerUI player;

private:
    void WhenCreated() override;
    FrameClock& GetClock() override { return player; }
    void FlipAnimation(Flip direction) override { FlipScale(GetTransform(), direction); }
};

}  // namespace Corvane::CorvaneSprite
