#pragma once

#include <limits>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/rich_text.h"

namespace Platform {

/// A place in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place from (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vector2 ToFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

struct TextFormat {
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;  ///< Times the font's own line height.
    int maxVisibleCharacters = std::numeric_limits<int>::max();
};

struct TextCharacter {
    char32_t code = 0;
    bool visible = false;  ///< It has a quad: it is no blank, and lies within the limit of visible characters.
    int firstVertex = 0;   ///< Of its four, when it is visible.
    int line = 0;
};

/// Laid-out text. Characters are counted without tags and with blanks. A visible one has four vertices: bottom left,
/// top left, top right, bottom right.
struct TextMesh {
    std::vector<TextCharacter> characters;
    std::vector<TextLink> links;
    int lineCount = 0;

    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> atlasPixels;
    std::vector<float> weights;  ///< Ems by which a vertex's glyph is thickened.
};

/// The room that the text needs when lines are broken at `maxWidth`.
Vector2 MeasureText(const RichText& text, Font& font, const TextFormat& format, float maxWidth);

/// Fills `mesh`, keeping its memory, with everything but the colours. Text that does not fit runs out of `box`.
void LayOutText(const RichText& text, Font& font, const TextFormat& format, const Rect& box, TextMesh& mesh);

/// Gives a mesh of `text` its colours. A colour tag replaces `color`, but is still faded by its alpha.
void ColorText(const RichText& text, Color color, TextMesh& mesh);

}  // namespace Platform
