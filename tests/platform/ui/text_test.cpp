/*
 * Checks text from its raw bytes to its vertices: parsing tags and UTF-8, measuring, breaking
 * lines, aligning and colouring. The helpers run the same stages in order, parse, lay out, then
 * colour, with the default font at one size, and no scene is needed.
 */
#include <gtest/gtest.h>

#include "platform/text/text_layout.h"

namespace Platform {
namespace {

constexpr float fontSize = 20;
constexpr float lineHeight = 1.25f * fontSize;

RichText Parsed(std::string_view text) {
    RichText result;
    result.Parse(text, fontSize);
    return result;
}

std::u32string Codes(std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : Parsed(text).characters) codes += character.code;
    return codes;
}

// With no width given, lines break only where the text says so.
Vector2 Measured(std::string_view text, float maxWidth = Maths::infinity) {
    return MeasureText(Parsed(text), Font::Default(), {}, maxWidth);
}

TextMesh LaidOut(std::string_view text, Rect box = {0, 0, 1000, 100}, TextFormat format = {}) {
    TextMesh mesh;
    LayOutText(Parsed(text), Font::Default(), format, box, mesh);
    // Colouring is a pass of its own over vertices that layout has made, so it has to come second.
    // The alpha of 0.2 shows up as 0.2 * 255 = 51.
    ColorText(Parsed(text), Color(1, 1, 1, 0.2f), mesh);
    return mesh;
}

TEST(RichText, ReadsBrokenTextAndBrokenTagsSensibly) {
    // A broken byte sequence gives one U+FFFD as a whole, whether it is cut short, overlong, a
    // surrogate or beyond U+10FFFF. Stray closing tags vanish, while unknown tags and tags with
    // bad values stay as text.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"é€😀", U"é€😀"},
        {"a\x80z", U"a\uFFFDz"},
        {"\xE2\x82z", U"\uFFFDz"},
        {"\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|\xF0", U"\uFFFD|\uFFFD|\uFFFD|\uFFFD"},
        {"<b>a<br>b", U"a\nb"},
        {"</color></size></link>a", U"a"},
        {"1 < 2 <what> <b", U"1 < 2 <what> <b"},
        {"<color=#12><size=nan><>", U"<color=#12><size=nan><>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_TRUE(Codes(text) == expected) << text;
}

TEST(TextLayout, CountsSpacesButNotTagsAndGivesQuadsOnlyToWhatShows) {
    const TextMesh mesh = LaidOut("a <link=\"wave\"><color=red>b</color> c</link>d<link=pause2>e");
    // The seven characters are a, space, b, space, c, d and e. The first link covers "b c", and
    // the unclosed one runs to the end.
    EXPECT_EQ(mesh.links, (std::vector<TextLink>{{"wave", 2, 3}, {"pause2", 6, 1}}));
    ASSERT_EQ(mesh.characters.size(), 7u);
    EXPECT_FALSE(mesh.characters[1].visible);
    // Spaces get no vertices, so c follows the four each of a and b.
    EXPECT_EQ(mesh.characters[4].firstVertex, 8);
    ASSERT_EQ(mesh.positions.size(), 20u);
    EXPECT_EQ(mesh.colors[4], Color32(255, 0, 0, 51));
    EXPECT_EQ(mesh.colors[8], Color32(255, 255, 255, 51));

    // The space counts towards the three, which leaves quads for a and b.
    EXPECT_EQ(LaidOut("a bc", {0, 0, 100, 100}, {.maxVisibleCharacters = 3}).positions.size(), 8u);
    EXPECT_EQ(LaidOut("\xFFЖ\U0010FFFD").positions.size(), 12u) << "a fallback face or a box stands in";
}

TEST(TextLayout, WrapsAtWordsAndCutsOnlyWordsWiderThanTheLine) {
    const float word = Measured("word").x;
    // The spaces at a break add nothing to the width.
    EXPECT_EQ(Measured("word word  word", word * 1.5f), Vector2(word, 3 * lineHeight));
    EXPECT_EQ(Measured("word\n\nword"), Vector2(word, 3 * lineHeight));
    // A box of exactly the measured width must not wrap through rounding.
    EXPECT_EQ(LaidOut("word word", {0, 0, Measured("word word").x, 10}).lineCount, 1);
    // Even without any width each line takes one character, so layout always ends.
    EXPECT_EQ(LaidOut("word", {0, 0, 0, 0}).lineCount, 4);
    EXPECT_EQ(Measured("<size=200%>word"), Vector2(word, lineHeight) * 2);
    EXPECT_LT(Measured("To").x, Measured("T").x + Measured("o").x - 1) << "kerning";
}

TEST(TextLayout, AlignsWithinTheBox) {
    const Rect box{0, 0, 300, 100};
    const auto corner = [&](Alignment alignment) { return LaidOut("Hi ", box, {alignment}).positions[0].XY(); };
    // The trailing space in "Hi " must not push the text left, so the room is measured without it.
    const Vector2 room = box.Size() - Measured("Hi");
    EXPECT_LT(Distance(corner(Alignment::TopRight) - corner(Alignment::BottomLeft), room), 0.001f);
    EXPECT_LT(Distance(corner(Alignment::Center) - corner(Alignment::BottomLeft), room / 2), 0.001f);
}

}  // namespace
}  // namespace Platform
