/*
 * Keeps shader values by property name in a flat list that is searched from the front. Floats and
 * colours are widened to Vector4, and a single value is stored as an array of one. Setters add a
 * missing entry, while getters leave the list alone and return an empty default.
 */
#include "platform/render/property_block.h"

namespace Platform {

void PropertyBlock::SetFloats(Name property, std::span<const float> values) {
    std::vector<Vector4>& stored = EntryFor(property).values;
    stored.resize(values.size());
    std::ranges::transform(values, stored.begin(), [](float value) { return Vector4{value}; });
}

void PropertyBlock::SetColors(Name property, std::span<const Color> values) {
    std::vector<Vector4>& stored = EntryFor(property).values;
    stored.resize(values.size());
    std::ranges::transform(values, stored.begin(), ToVector);
}

void PropertyBlock::SetVectors(Name property, std::span<const Vector4> values) {
    EntryFor(property).values.assign(values.begin(), values.end());
}

std::span<const Vector4> PropertyBlock::GetVectors(Name property) const {
    const Entry* entry = Find(property);
    // The span views the entry's own storage, so setting this property again or clearing the block
    // can invalidate it.
    return entry ? entry->values : std::span<const Vector4>();
}

Vector4 PropertyBlock::GetVector(Name property) const {
    const std::span<const Vector4> values = GetVectors(property);
    // An entry made by SetTexture alone exists but holds no values, hence the test for emptiness.
    return values.empty() ? Vector4() : values.front();
}

Ref<Texture> PropertyBlock::GetTexture(Name property) const {
    const Entry* entry = Find(property);
    return entry ? entry->texture : Ref<Texture>();
}

const PropertyBlock::Entry* PropertyBlock::Find(Name property) const {
    const auto found = std::ranges::find(entries, property, &Entry::property);
    return found == entries.end() ? nullptr : &*found;
}

// The reference holds only until another property is added, which may reallocate `entries`.
PropertyBlock::Entry& PropertyBlock::EntryFor(Name property) {
    const auto found = std::ranges::find(entries, property, &Entry::property);
    return found == entries.end() ? entries.emplace_back(Entry{property}) : *found;
}

}  // namespace Platform
