/*
 * Puts the images of a named skin into the frames of packets with matching names; an unknown skin
 * name changes nothing.
 */
#include "presentation/sprites/sprite_swap.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(Skins, Record, FIELDS(name, sprite));
DESCRIBE(CharacterSkin, Record, FIELDS(name, skin));
DESCRIBE(SpriteSwap, Asset, FIELDS(characterSkin), OVERLOAD(Swap, Name));

void SpriteSwap::Swap(Name skinName, std::vector<SpritePacket>& packets) const {
    const auto chosen = std::ranges::find(characterSkin, skinName, &CharacterSkin::name);
    if (chosen == characterSkin.end()) return;
    for (const Skins& images : chosen->skin) {
        SpritePacket* packet = FindPacket(packets, images.name);
        // Three images for a packet of five frames change frames 0 to 2, and the last two keep
        // what they had, even from an earlier swap. A name without a packet counts as 0.
        const int count = packet ? std::min(images.sprite.Count(), packet->frame.Count()) : 0;
        for (int i = 0; i < count; ++i) packet->frame[i].sprite = images.sprite[i];
    }
}

void SpriteSwap::Swap(Name skinName) {
    if (sprites) Swap(skinName, *sprites);
}

}  // namespace Corvane::CorvaneSprite
