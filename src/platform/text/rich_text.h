#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/maths/color.h"

namespace Platform {

/// One character with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color32> color;
    bool bold = false;
    bool italic = false;
};

/// The characters between `<link=id>` and `</link>`.
struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;

    bool operator==(const TextLink&) const = default;
};

/// Text with its tags taken out.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;

    /// Replaces the contents, keeping their memory. The tags are `<b>`, `<i>`, `<color=#rrggbb[aa]>` or a colour's
    /// name, `<size=24>` or `<size=150%>`, `<link=id>` and `<br>`. Anything else in angle brackets is ordinary text; a
    /// tag left open runs to the end, and a closing tag with nothing to close is dropped.
    void Parse(std::string_view text, float fontSize, bool readTags = true);
};

}  // namespace Platform
