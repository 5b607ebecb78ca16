#pragma once

#include <string_view>

namespace Platform {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Removes the first character from `text`, which must not be empty. A malformed sequence gives the replacement
/// character and never swallows the well-formed text after it.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Platform
