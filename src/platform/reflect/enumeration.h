#pragma once

#include <optional>
#include <utility>

#include "platform/reflect/type_info.h"

namespace Platform {

/// The names of an enumeration's values. They come from the compiler, so an enumeration needs no description.
struct EnumInfo {
    std::string name;  ///< Qualified, with dots.
    std::vector<std::pair<std::string, int>> values;

    std::optional<int> Find(std::string_view valueName) const;
    /// Empty for a number that has no name.
    std::string_view NameOf(int value) const;

    /// The enumeration of that full name among those that some described member holds or takes; or null.
    static const EnumInfo* Named(std::string_view fullName);
};

/// Names are looked for from -1 up to below this. Specialise it for an enumeration with larger values.
template <class E>
inline constexpr int enumLimit = 64;

namespace Detail {

template <auto... values>
const char* SpelledValues() {
    return __PRETTY_FUNCTION__;
}

EnumInfo ParseEnum(const char* spelledType, std::string_view spelledValues);

template <class E, int... offsets>
EnumInfo ScanEnum(std::integer_sequence<int, offsets...>) {
    return ParseEnum(SpelledType<E>(), SpelledValues<static_cast<E>(offsets - 1)...>());
}

}  // namespace Detail

template <class E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info = Detail::ScanEnum<E>(std::make_integer_sequence<int, enumLimit<E> + 1>());
    return info;
}

template <class E>
std::string_view NameOf(E value) requires std::is_enum_v<E> {
    return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

/// The value with that number, if the enumeration has one.
template <class E>
std::optional<E> EnumFromNumber(int number) {
    return EnumInfoOf<E>().NameOf(number).empty() ? std::nullopt : std::optional(static_cast<E>(number));
}

}  // namespace Platform
