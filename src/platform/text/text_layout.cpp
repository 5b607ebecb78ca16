/*
 * Turns parsed text into lines and the lines into a mesh of quads. MeasureText and LayOutText run
 * the same three passes over one shared typesetter: a glyph and advance for each character, then
 * the line breaks, then baselines and total size. The next call overwrites that shared result, so
 * it is read at once and not kept. A character has the same index in the parsed text, the sorts
 * and the mesh, which lets ColorText run later as a pass of its own.
 */
#include "platform/text/text_layout.h"

namespace Platform {
namespace {

constexpr float boldWeight = 0.02f;
constexpr float italicSlant = 0.2f;
constexpr int spacesPerTab = 4;
constexpr char32_t noBreakSpace = 0xA0;

bool IsBlank(char32_t code) { return code <= ' '; }

/// A run of characters, `first` up to but not including `end`.
struct Line {
    int first = 0;
    int end = 0;
    float width = 0;  ///< Without the blanks at its end.
    float fontSize = 0;
};

/// Breaks a text into lines. It keeps its memory from one text to the next, as a counter changes every frame.
class Typesetter {
public:
    // The passes depend on each other in this order: breaking needs the advances, and measuring
    // needs the lines. Without wrapping the limit is infinite, so only a newline ends a line.
    static const Typesetter& Set(const RichText& text, Font& font, const TextFormat& format, float maxWidth) {
        static Typesetter shared;
        shared.FindGlyphs(text, font);
        shared.BreakLines(text, format.wrap ? maxWidth : Maths::infinity);
        shared.Measure(font, format);
        return shared;
    }

    struct Sort {
        const Glyph* glyph = nullptr;
        float advance = 0;
        float kerning = 0;  ///< Towards the next character, so it does not count at the end of a line.
    };

    std::vector<Sort> sorts;
    std::vector<Line> lines;
    std::vector<float> baselines;  ///< Of each line, down from the top of the text.
    Vector2 size;

private:
    void FindGlyphs(const RichText& text, Font& font) {
        sorts.clear();
        for (const StyledCharacter& character : text.characters) {
            const char32_t code = character.code;
            // Control characters borrow the space's glyph. So does a no-break space, but IsBlank
            // rejects it, so no line is broken after it.
            const Glyph& glyph = font.GlyphOf(IsBlank(code) || code == noBreakSpace ? ' ' : code);
            // A newline and other control characters repeat the advance 0 times yet still get a
            // sort, which keeps indices in step with the text.
            const int repeats = code == '\t' ? spacesPerTab : code < ' ' ? 0 : 1;
            // Bold widens the advance by the weight on both sides: 0.5 em at size 20 gives (0.5 +
            // 0.04) * 20 = 10.8.
            const float ems = glyph.advance * repeats + (character.bold ? 2 * boldWeight : 0);
            if (!sorts.empty()) sorts.back().kerning = font.Kerning(*sorts.back().glyph, glyph) * character.size;
            sorts.push_back({&glyph, ems * character.size});
        }
    }

    void BreakLines(const RichText& text, float maxWidth) {
        // A box sized to the measured text must not wrap it for a rounding error.
        const float limit = maxWidth * 1.0001f;
        lines.clear();
        // LineFrom takes at least one character, so each round moves on. Empty text gives no
        // lines, and a newline at the very end starts no further one.
        for (int first = 0; first < std::ssize(sorts); first = lines.back().end) {
            Line& line = lines.emplace_back(LineFrom(text, first, limit));
            for (int i = first; i < line.end; ++i) line.fontSize = std::max(line.fontSize, text.characters[i].size);
        }
    }

    /// Takes whole words while they fit; a word wider than the line is cut, leaving at least one character.
    Line LineFrom(const RichText& text, int first, float maxWidth) const {
        Line line{first, first};
        // The line as it stood after the last place where it may be broken.
        Line wholeWords = line;
        float pen = 0;
        for (int i = first; i < std::ssize(sorts); ++i) {
            const char32_t code = text.characters[i].code;
            if (!IsBlank(code)) {
                const float right = pen + sorts[i].advance;
                // Blanks are not tested, so they may hang over the edge. With a limit of 50 and
                // advances of 12, "ab cd" overflows at d (60), and the saved "ab " is returned
                // with width 24. A saved width of 0 means that no earlier word can be kept, so the
                // word is cut here.
                if (right > maxWidth && i > first) return wholeWords.width > 0 ? wholeWords : line;
                line.width = right;
            }
            line.end = i + 1;
            if (code == '\n') break;
            // The blank or hyphen stays on this line, and the next one starts after it.
            if (IsBlank(code) || code == '-') wholeWords = line;
            pen += sorts[i].advance + sorts[i].kerning;
        }
        return line;
    }

    void Measure(const Font& font, const TextFormat& format) {
        baselines.clear();
        size = {};
        float top = 0;
        for (const Line& line : lines) {
            const float height = (font.Ascent() + font.Descent()) * line.fontSize;
            baselines.push_back(top + font.Ascent() * line.fontSize);
            // Spacing stretches the step between lines but not the last line's height: two lines
            // of height 20 at spacing 1.5 need 30 + 20 = 50.
            size = {std::max(size.x, line.width), top + height};
            top += height * format.lineSpacing;
        }
    }
};

void AddQuad(const StyledCharacter& character, const Glyph& glyph, Vector2 pen, TextMesh& mesh) {
    const float weight = character.bold ? boldWeight : 0;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        Vector2 ems = glyph.quad.Min() + glyph.quad.Size() * corner;
        // The weight shifts a bold glyph into the middle of its widened advance. The slant grows
        // with the height above the baseline, so points on the baseline stay put.
        ems.x += weight + (character.italic ? ems.y * italicSlant : 0);
        mesh.positions.push_back(pen + ems * character.size);
        mesh.atlasPixels.push_back(glyph.inAtlas.Min() + glyph.inAtlas.Size() * corner);
        mesh.weights.push_back(weight);
    }
}

}  // namespace

Vector2 MeasureText(const RichText& text, Font& font, const TextFormat& format, float maxWidth) {
    return Typesetter::Set(text, font, format, maxWidth).size;
}

void LayOutText(const RichText& text, Font& font, const TextFormat& format, const Rect& box, TextMesh& mesh) {
    const Typesetter& set = Typesetter::Set(text, font, format, box.width);
    mesh.characters.clear();
    mesh.positions.clear();
    mesh.atlasPixels.clear();
    mesh.weights.clear();
    mesh.links = text.links;
    mesh.lineCount = static_cast<int>(set.lines.size());

    const Vector2 place = ToFractions(format.alignment);
    // The upper edge of the text, with y growing upwards. A text of height 40 centred in a box
    // from 0 to 100 gets 30 + 40 = 70.
    const float top = box.y + (box.height - set.size.y) * place.y + set.size.y;
    for (int row = 0; row < mesh.lineCount; ++row) {
        const Line& line = set.lines[row];
        Vector2 pen(box.x + (box.width - line.width) * place.x, top - set.baselines[row]);
        for (int i = line.first; i < line.end; ++i) {
            const Typesetter::Sort& sort = set.sorts[i];
            const bool visible = sort.glyph->quad.width > 0 && i < format.maxVisibleCharacters;
            // The vertex count is taken before AddQuad appends, so it is the index of this
            // character's first vertex.
            mesh.characters.push_back({text.characters[i].code, visible, static_cast<int>(mesh.positions.size()), row});
            if (visible) AddQuad(text.characters[i], *sort.glyph, pen, mesh);
            // Hidden characters move the pen too, so showing more of them later does not shift the
            // rest.
            pen.x += sort.advance + sort.kerning;
        }
    }
}

void ColorText(const RichText& text, Color color, TextMesh& mesh) {
    // The mesh must have been laid out from this same text, as the tags are looked up by character
    // index.
    mesh.colors.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.characters.size(); ++i) {
        if (!mesh.characters[i].visible) continue;
        const std::optional<Color32>& tag = text.characters[i].color;
        const Color32 shown = tag ? tag->ToColor() * Color(1, 1, 1, color.a) : color;
        std::fill_n(&mesh.colors[mesh.characters[i].firstVertex], 4, shown);
    }
}

}  // namespace Platform
