#pragma once

#include <span>
#include <vector>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace Platform {

/// Shader values for one renderer or one instanced draw, which take precedence over the material's. Never stored.
class PropertyBlock {
public:
    void SetFloat(Name property, float value) { SetVector(property, {value}); }
    void SetColor(Name property, Color value) { SetVector(property, ToVector(value)); }
    void SetVector(Name property, Vector4 value) { SetVectors(property, {&value, 1}); }
    void SetTexture(Name property, Ref<Texture> texture) { EntryFor(property).texture = texture; }

    /// One value for each instance.
    void SetFloats(Name property, std::span<const float> values);
    void SetColors(Name property, std::span<const Color> values);
    void SetVectors(Name property, std::span<const Vector4> values);

    /// Empty when the property is not set.
    std::span<const Vector4> GetVectors(Name property) const;
    /// Zero or empty when the property is not set.
    float GetFloat(Name property) const { return GetVector(property).x; }
    Vector4 GetVector(Name property) const;
    Ref<Texture> GetTexture(Name property) const;

    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        Name property;
        std::vector<Vector4> values;
        Ref<Texture> texture;
    };

    const Entry* Find(Name property) const;
    Entry& EntryFor(Name property);

    std::vector<Entry> entries;
};

}  // namespace Platform
