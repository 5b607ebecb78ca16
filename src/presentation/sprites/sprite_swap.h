#pragma once

#include "presentation/sprites/sprite_packet.h"

namespace Corvane::CorvaneSprite {

/// Other images for the first frames of the packet of that name.
struct Skins {
    DESCRIBED(Skins);

    Name name;
    SpriteSequence<Ref<Sprite>> sprite;
};

struct CharacterSkin {
    DESCRIBED(CharacterSkin);

    Name name;
    std::vector<Skins> skin;
};

/// The skins of a character. A swap changes the packets themselves, and lasts until the next.
class SpriteSwap final : public Asset {
    DESCRIBED(SpriteSwap);

public:
    std::vector<CharacterSkin> characterSkin;

    void Swap(Name skinName, std::vector<SpritePacket>& packets) const;
    /// Acts on the engine that was created last among those that hold this asset.
    void Swap(Name skinName);
    void Initialize(Ref<std::vector<SpritePacket>> packets) { sprites = packets; }

private:
    Ref<std::vector<SpritePacket>> sprites;
};

}  // namespace Corvane::CorvaneSprite
