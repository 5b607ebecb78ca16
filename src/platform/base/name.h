#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

/// An interned string: copying and comparing cost what they do for an integer.
///
/// Making one from text looks it up in a table, so code that runs every frame writes `"jump"_name`, which looks its
/// text up once. Main thread only.
class Name {
public:
    constexpr Name() = default;
    explicit Name(std::string_view text);

    const std::string& Text() const;
    constexpr bool IsEmpty() const { return index == 0; }
    /// Small and dense, so it can index a table. It depends on the order of interning: never sort by it or store it.
    constexpr std::uint32_t Index() const { return index; }

    bool operator==(const Name&) const = default;
    /// Alphabetical.
    bool operator<(Name other) const { return Text() < other.Text(); }

private:
    std::uint32_t index = 0;
};

namespace Detail {
template <std::size_t size>
struct NameText {
    constexpr NameText(const char (&text)[size]) {
        for (std::size_t i = 0; i < size; ++i) letters[i] = text[i];
    }
    char letters[size]{};
};
}  // namespace Detail

}  // namespace Platform

template <Platform::Detail::NameText text>
Platform::Name operator""_name() {
    static const Platform::Name name(text.letters);
    return name;
}

template <>
struct std::hash<Platform::Name> {
    std::size_t operator()(Platform::Name name) const { return name.Index(); }
};

template <>
struct fmt::formatter<Platform::Name> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(Platform::Name name, Context& context) const {
        return fmt::formatter<fmt::string_view>::format(name.Text(), context);
    }
};
