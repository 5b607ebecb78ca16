#pragma once

#include "platform/render/sprite_renderer.h"
#include "presentation/sprites/sprite_packet.h"

namespace Platform {
class Image;
}

namespace Corvane::CorvaneSprite {

/// Steps through a packet's frames, at most one a played frame. The packets belong to the engine that owns it.
class FrameClock {
public:
    bool looped = false;  ///< Set whenever a packet runs past its last frame. Readers clear it.

    /// These two ignore a packet without frames.
    void SetAnimation(const SpritePacket& newSprite) { Start(newSprite, 0); }
    /// Goes on one frame after where the last packet was.
    void SetAnimationSync(const SpritePacket& newSprite) { Start(newSprite, frameIndex + 1); }
    /// Starts when the current packet reaches its end.
    void SetNextAnimation(const SpritePacket& packet) { nextSprite = packet.frame.empty() ? nullptr : &packet; }

    void Play();

protected:
    ~FrameClock() = default;

private:
    virtual void Draw(Ref<Sprite> image) = 0;

    void Start(const SpritePacket& packet, int index);
    /// False when the packet ended, and stopped or gave way to another.
    bool Advance();
    void EnterFrame(int index, bool firstFrame);

    const SpritePacket* currentSprite = nullptr;
    const SpritePacket* nextSprite = nullptr;
    int frameIndex = 0;
    bool hasPlayedOneFrame = false;  ///< Every packet shows its first frame at least once.
    float counter = 0;
};

class SpritePlayer final : public FrameClock {
    DESCRIBED(SpritePlayer);

public:
    Ref<Platform::SpriteRenderer> renderer;  ///< Defaults to the one beside the engine.

    void Initialize(const Transform& transform);

private:
    void Draw(Ref<Sprite> image) override { renderer->SetSprite(image); }
};

class SpritePlayerUI final : public FrameClock {
    DESCRIBED(SpritePlayerUI);

public:
    Ref<Platform::Image> renderer;  ///< Defaults to the one beside the engine.

    void Initialize(const Transform& transform);

private:
    void Draw(Ref<Sprite> image) override;
};

}  // namespace Corvane::CorvaneSprite
