/*
 * Turns characters into glyphs ready to draw. `GlyphOf` picks the first face that has the
 * character, and `Rendered` looks the glyph up by face and index, rendering it only the first
 * time. Rendering goes from a FreeType bitmap to a distance field to a place in the atlas.
 * FreeType and stb_truetype both read the one copy of the file that each `Face` holds.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_truetype.h>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace Platform {
namespace {

// 12 / 64 em times 64 pixels per em is exactly 12 pixels.
constexpr int reachInPixels = Font::fieldReach * Font::pixelsPerEm;

GreyImage ToImage(const FT_Bitmap& bitmap) {
    GreyImage image{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}};
    for (int row = 0; row < image.size.y; ++row) {
        // `pitch` is the distance in bytes from row to row and may exceed the width, so the rows
        // are copied one at a time without their padding.
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        image.pixels.insert(image.pixels.end(), first, first + image.size.x);
    }
    return image;
}

}  // namespace

/// One font file.
class Font::Face {
public:
    /// Null when the file is missing or is no font.
    static std::unique_ptr<Face> Open(const std::filesystem::path& file) {
        auto opened = std::make_unique<Face>();
        try {
            opened->bytes = Files::Read(file);
        } catch (const std::system_error&) {
            return nullptr;
        }
        return opened->Load() ? std::move(opened) : nullptr;
    }

    // Closes `face` along with the library. This runs before `bytes` is destroyed, which both
    // still point into.
    ~Face() { FT_Done_FreeType(library); }

    /// 0, the "missing glyph" box, for a character the face lacks.
    int IndexOf(char32_t code) const { return static_cast<int>(FT_Get_Char_Index(face, code)); }
    float Ascent() const { return ToEms(face->ascender); }
    // FreeType gives depths below the baseline as negative numbers.
    float Descent() const { return -ToEms(face->descender); }
    /// FreeType reads only the old kerning table, which modern fonts leave out; stb reads the new one too.
    float Kerning(int left, int right) const { return ToEms(stbtt_GetGlyphKernAdvance(&tables, left, right)); }

    Glyph Render(int index, GlyphAtlas& atlas) const {
        // Hinting would fit the outline to the 64-pixel grid, though the glyph is drawn at other
        // sizes. A glyph that fails to load has no advance either.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
        const FT_GlyphSlot slot = face->glyph;
        // FreeType counts advances in 64ths of a pixel: 2048 is 32 pixels, or half an em.
        Glyph glyph{.advance = slot->advance.x / 64.f / pixelsPerEm};
        // A space ends here, with an advance and nothing to draw.
        if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return glyph;

        const GreyImage field = DistanceField(ToImage(slot->bitmap), reachInPixels);
        // With the atlas full, the glyph keeps its advance but stays invisible.
        if (const std::optional<Rect> place = atlas.Add(field)) {
            // The lower left corner from the pen, in pixels with y upwards. For a bitmap 45 high
            // with left 3 and top 45, the field is 69 high and the corner is (3 - 12, 45 + 12 -
            // 69) = (-9, -12).
            const Vector2 corner(slot->bitmap_left - reachInPixels, slot->bitmap_top + reachInPixels - field.size.y);
            glyph.quad = Rect::FromCorners(corner / pixelsPerEm, (corner + place->Size()) / pixelsPerEm);
            glyph.inAtlas = *place;
        }
        return glyph;
    }

private:
    bool Load() {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // Each step needs the one before. FreeType returns 0 for success, stb a non-zero value.
        return !FT_Init_FreeType(&library) && !FT_New_Memory_Face(library, data, bytes.size(), 0, &face) &&
               !FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) && stbtt_InitFont(&tables, data, 0);
    }

    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    // Neither library copies the data, so this must not change once `Load` has run.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    stbtt_fontinfo tables{};
};

Font& Font::Default() {
    static const std::filesystem::path files[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    static Font font(files);
    return font;
}

Font::Font(std::span<const std::filesystem::path> files) {
    for (const std::filesystem::path& file : files) {
        if (auto face = Face::Open(file)) faces.push_back(std::move(face));
    }
    if (faces.empty()) {
        Log::Error("No font could be opened, so no text is drawn. Install fonts-quicksand and fonts-dejavu-core.");
        return;
    }
    // The first face that opened sets the line's measures, even if it was not the first listed.
    ascent = faces.front()->Ascent();
    descent = faces.front()->Descent();
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t code) {
    static const Glyph blank{.advance = 0.5f};
    if (faces.empty()) return blank;
    const int last = static_cast<int>(faces.size()) - 1;
    for (int face = 0; face < last; ++face) {
        if (const int index = faces[face]->IndexOf(code)) return Rendered(face, index);
    }
    // The last face is used whether or not it has the character, so the "missing glyph" box is
    // drawn from that one.
    return Rendered(last, faces[last]->IndexOf(code));
}

const Glyph& Font::Rendered(int face, int indexInFace) {
    // The face goes in the upper 32 bits: face 1 with index 5 gives 4294967301. References to
    // entries stay valid as the map grows, so callers may hold on to them.
    const auto [entry, isNew] = glyphs.try_emplace(std::int64_t{face} << 32 | indexInFace);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph = faces[face]->Render(indexInFace, atlas);
        // Set after rendering, because the assignment above replaces the whole glyph.
        glyph.face = face;
        glyph.indexInFace = indexInFace;
    }
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // A kerning table knows only the glyphs of its own face.
    if (faces.empty() || left.face != right.face) return 0;
    return faces[left.face]->Kerning(left.indexInFace, right.indexInFace);
}

}  // namespace Platform
