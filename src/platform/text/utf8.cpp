/*
 * Decodes one character at a time from UTF-8, taking its length from the leading one bits of the
 * first byte.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace Platform {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so a cut-off sequence before "A" gives the
        // replacement character and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }

    // Rejects codes written with more bytes than they need.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < smallestOfLength[length] || code > 0x10FFFF || surrogate ? replacementCharacter : code;
}

}  // namespace Platform
