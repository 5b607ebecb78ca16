#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/text/glyph_atlas.h"

namespace Platform {

/// Lengths are in ems, so they are multiplied by the font size.
struct Glyph {
    float advance = 0;
    Rect quad;     ///< From the pen on the baseline, with room for an outline. Empty when there is nothing to draw.
    Rect inAtlas;  ///< In pixels.
    int face = 0;
    int indexInFace = 0;
};

/// A typeface, and others behind it for the characters it lacks. Glyphs are kept as signed distance fields, so one
/// image of each is crisp at any size and also gives its outline.
class Font {
public:
    static constexpr int pixelsPerEm = 64;  ///< In the atlas.
    /// How far, in ems, a distance field reaches on either side of the glyph's edge.
    static constexpr float fieldReach = 12.f / pixelsPerEm;

    /// The game's font.
    static Font& Default();

    /// Files that cannot be read are passed over. With none left, text takes up room but draws nothing.
    explicit Font(std::span<const std::filesystem::path> files);
    ~Font();

    /// Renders the glyph on first use. A character that no face has gives the "missing glyph" box.
    const Glyph& GlyphOf(char32_t code);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(const Glyph& left, const Glyph& right) const;

    float Ascent() const { return ascent; }
    /// Below the baseline, as a positive length.
    float Descent() const { return descent; }
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    class Face;

    const Glyph& Rendered(int face, int indexInFace);

    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<std::int64_t, Glyph> glyphs;  ///< By face and index, so that all missing characters share one.
    GlyphAtlas atlas;
    float ascent = 1;
    float descent = 0.25f;
};

}  // namespace Platform
