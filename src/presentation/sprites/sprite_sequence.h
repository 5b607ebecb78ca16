#pragma once

#include "platform/prelude.h"
#include "platform/render/sprite.h"

namespace Corvane::CorvaneSprite {

using Platform::Sprite;

/// A list of images, or of records that each have a `sprite`. Content may give one entry in place of the list, an image
/// in place of a record, and a run of numbered images in place of an image: "art/hero:run_0..9".
template <class Entry>
struct SpriteSequence : std::vector<Entry> {
    int Count() const { return static_cast<int>(this->size()); }
};

/// The plain list that such a shorthand stands for.
Platform::Value SpellOutSequence(const Platform::Value& shorthand, bool holdsRecords);

}  // namespace Corvane::CorvaneSprite

template <class Entry>
struct Platform::Codec<Corvane::CorvaneSprite::SpriteSequence<Entry>> : Codec<std::vector<Entry>> {
    static void Read(std::vector<Entry>& target, const Value& value, Reader& reader) {
        const Value entries = Corvane::CorvaneSprite::SpellOutSequence(value, DescribedRecord<Entry>);
        Codec<std::vector<Entry>>::Read(target, entries, reader);
    }
};
