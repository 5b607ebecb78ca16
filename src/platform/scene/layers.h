#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// A set of layers. In content it is a layer's name, a list of names, "Everything" or a number.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    static constexpr LayerMask Everything() { return {~0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A stored layer number, which content may give by name.
struct LayerNumber {
    int value = 0;
};

/// The layers named in the settings.
namespace Layers {

inline constexpr int count = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
/// Empty for an unnamed layer.
std::string NameOf(int layer);

}  // namespace Layers
}  // namespace Platform
