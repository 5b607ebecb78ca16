/*
 * Splits marked-up text into characters that each carry their own size, colour and style, and into
 * links that are ranges of those characters. `RichText::Parse` walks along the text: at each place
 * the parser either takes a whole tag off the front and changes its state, or adds one character
 * with the state of that moment. A tag that is unknown, too long or has an unreadable value is
 * left in the text and shown as written.
 */
#include "platform/text/rich_text.h"

#include <charconv>

#include "platform/text/utf8.h"

namespace Platform {
namespace {

/// Bounds the search for a tag's end, so that a text full of '<' is still read in linear time.
constexpr std::size_t longestTag = 128;

constexpr std::pair<std::string_view, Color32> namedColors[] = {
    {"black", {0, 0, 0}},      {"white", {255, 255, 255}}, {"grey", {128, 128, 128}},
    {"red", {255, 0, 0}},      {"green", {0, 255, 0}},     {"blue", {0, 0, 255}},
    {"yellow", {255, 255, 0}}, {"orange", {255, 128, 0}},  {"purple", {160, 32, 240}}};

std::optional<Color32> ReadColor(std::string_view text) {
    for (const auto& [name, color] : namedColors) {
        if (text == name) return color;
    }
    // Either "#RRGGBB" or "#RRGGBBAA"; names are matched exactly, with their case.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // Six digits get a full alpha: "#FF8000" becomes FF8000FF.
    if (text.size() == 7) digits = digits << 8 | 0xFF;
    return Color32(digits >> 24, digits >> 16, digits >> 8, digits);
}

std::optional<float> ReadSize(std::string_view text, float fontSize) {
    const bool relative = text.ends_with('%');
    if (relative) text.remove_suffix(1);
    float number = 0;
    const char* end = text.data() + text.size();
    // The number must take up the whole text. It stays 0 when there is nothing to read or the
    // value overflows, and the range then rejects it; the negated test turns "nan" away too.
    if (std::from_chars(text.data(), end, number).ptr != end || !(number > 0 && number < 10000)) return std::nullopt;
    // A percentage is of the base size, not of the enclosing tag's: with a base of 40, "50%" is 20
    // even inside "200%".
    return relative ? fontSize * number / 100 : number;
}

std::string_view Unquoted(std::string_view text) {
    // The length check keeps a single quote mark from counting as both ends.
    const bool quoted = text.size() >= 2 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// Without a value the stack is untouched, and the false result makes the tag plain text.
template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
void Pop(std::vector<T>& stack) {
    // A stray closing tag finds nothing to remove, but still disappears from the text.
    if (!stack.empty()) stack.pop_back();
}

class Parser {
public:
    Parser(RichText& result, float fontSize) : result(result), fontSize(fontSize) {}

    /// Removes a tag from the front of `text` if there is one.
    bool TakeTag(std::string_view& text) {
        // `text` must not be empty, which the loop in `Parse` ensures.
        if (text.front() != '<') return false;
        const std::size_t end = text.substr(0, longestTag).find('>');
        if (end == text.npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // The tag is removed only once it is accepted, so after a refusal `text` still starts with
        // '<'.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void Add(char32_t code) {
        result.characters.push_back({.code = code,
                                     .size = sizes.empty() ? fontSize : sizes.back(),
                                     .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                                     .bold = bold,
                                     .italic = italic});
        // The open link is the last one, as opening one appends it.
        if (inLink) ++result.links.back().characterCount;
    }

private:
    bool Open(std::string_view tag) {
        // Splits at the first '=', so a link's value may contain more of them.
        if (const std::size_t equals = tag.find('='); equals != tag.npos) {
            return OpenWithValue(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        }
        // The line break is a character like others: it takes the current size and counts towards
        // an open link.
        if (tag == "br") Add('\n');
        bold |= tag == "b";
        italic |= tag == "i";
        return tag == "br" || tag == "b" || tag == "i";
    }

    bool OpenWithValue(std::string_view name, std::string_view value) {
        if (name == "color") return Push(colors, ReadColor(value));
        if (name == "size") return Push(sizes, ReadSize(value, fontSize));
        if (name != "link") return false;
        // The link starts at the index of the next character to be added.
        result.links.push_back({std::string(value), static_cast<int>(result.characters.size())});
        inLink = true;
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "b") {
            bold = false;
        } else if (name == "i") {
            italic = false;
        } else if (name == "link") {
            inLink = false;
        } else if (name == "color") {
            Pop(colors);
        } else if (name == "size") {
            Pop(sizes);
        } else {
            return false;
        }
        return true;
    }

    RichText& result;
    float fontSize;
    // Colours and sizes nest, so closing one brings back the one around it. Bold and italic are
    // mere flags: in "<b><b>x</b>y" the y is not bold.
    std::vector<Color32> colors;
    std::vector<float> sizes;
    bool bold = false;
    bool italic = false;
    bool inLink = false;
};

}  // namespace

void RichText::Parse(std::string_view text, float fontSize, bool readTags) {
    characters.clear();
    links.clear();
    Parser parser(*this, fontSize);
    while (!text.empty()) {
        // With `readTags` off, tags are shown as written. Otherwise a '<' that opens no tag is
        // added as a character.
        if (!readTags || !parser.TakeTag(text)) parser.Add(TakeCharacter(text));
    }
}

}  // namespace Platform
