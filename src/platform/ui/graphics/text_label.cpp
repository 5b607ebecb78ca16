/*
 * Turns tagged text into quads through cached stages: parsed text, a mesh laid out in one
 * rectangle, then a layer of quads each for shadow, outline and text. Each stage asks for the one
 * before it, from BuildQuads() through Mesh() to Parsed(). InvalidateMesh() drops them all, while
 * a new colour only repaints the mesh and rebuilds the quads. Edits made through EditMesh()
 * survive a new layout as offsets from the unedited positions.
 */
#include "platform/ui/graphics/text_label.h"

#include "platform/reflect/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/text_paint.h"

namespace Platform {

DESCRIBE(TextLabel, Graphic,
         FIELDS(text, fontSize, alignment, wrap, lineSpacing, richText, maxVisibleCharacters, fit, outline,
                outlineColor, shadow, shadowColor),
         PROPERTY(text, Text, SetText), PROPERTY(fontSize, FontSize, SetFontSize),
         PROPERTY(maxVisibleCharacters, MaxVisibleCharacters, SetMaxVisibleCharacters));

void TextLabel::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // Edits belong to the old characters. The other setters leave them, so Mesh() carries them
    // over to the new layout.
    uneditedPositions.clear();
    InvalidateMesh();
}

void TextLabel::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value) InvalidateMesh();
}

void TextLabel::SetAlignment(Alignment value) {
    if (std::exchange(alignment, value) != value) InvalidateMesh();
}

void TextLabel::SetMaxVisibleCharacters(int value) {
    if (std::exchange(maxVisibleCharacters, value) != value) InvalidateMesh();
}

void TextLabel::CopyStyle(const TextLabel& other) {
    fontSize = other.fontSize;
    alignment = other.alignment;
    outline = other.outline;
    outlineColor = other.outlineColor;
    shadow = other.shadow;
    shadowColor = other.shadowColor;
    InvalidateMesh();
    SetColor(other.GetColor());
}

Vector2 TextLabel::PreferredSize(float maxWidth) {
    return MeasureText(Parsed(), Font::Default(), {.wrap = wrap && maxWidth > 0, .lineSpacing = lineSpacing}, maxWidth);
}

const TextMesh& TextLabel::Mesh() {
    if (laidOutIn != GetRectTransform().LocalRect()) uneditedPositions.empty() ? LayOut() : LayOutKeepingEdits();
    return mesh;
}

TextMesh& TextLabel::EditMesh() {
    Mesh();
    // Only the first call records the positions, since later ones would take edited positions for
    // the originals.
    if (uneditedPositions.empty()) uneditedPositions = mesh.positions;
    // The caller writes after this returns, so the quads must be built again. Once they are,
    // further writes need a new call to show.
    InvalidateQuads();
    return mesh;
}

void TextLabel::RegenerateMesh() {
    uneditedPositions.clear();
    if (Canvas* canvas = Canvas::RootOf(Owner())) canvas->Update();
    // Called directly because Mesh() does nothing while the rectangle is the same, which would
    // leave the edited mesh in place.
    LayOut();
    InvalidateQuads();
}

Paint TextLabel::GetPaint() const { return TextPaint(); }

void TextLabel::BuildQuads(std::vector<Vertex>& corners) {
    constexpr float shadowBlur = 0.04f;
    Mesh();
    // The shadow grows with the outline, so that it matches the outlined glyphs. Its offset scales
    // with the font: 0.05 ems at size 40 is 2 units.
    if (shadow != Vector2::zero) AppendLayer(corners, {shadowColor, shadow * fontSize, outline, shadowBlur});
    if (outline > 0) AppendLayer(corners, {.color = outlineColor, .growth = outline});
    AppendLayer(corners, {});
}

void TextLabel::WhenColorChanged() {
    if (laidOutIn) ColorText(parsed, GetColor(), mesh);
}

void TextLabel::Arrange() {
    RectTransform& rectangle = GetRectTransform();
    if (fit == Fit::Both) rectangle.SetSize(PreferredSize());
    // Keeps the width and breaks lines at it, so only the height follows the text.
    if (fit == Fit::Height) rectangle.SetSize({rectangle.Size().x, PreferredSize(rectangle.Size().x).y});
}

void TextLabel::InvalidateMesh() {
    isParsed = false;
    laidOutIn.reset();
    InvalidateQuads();
    if (fit != Fit::None) GetRectTransform().InvalidateLayout();
}

const RichText& TextLabel::Parsed() {
    if (!std::exchange(isParsed, true)) parsed.Parse(text, fontSize, richText);
    return parsed;
}

void TextLabel::LayOut() {
    const Rect& box = GetRectTransform().LocalRect();
    const TextFormat format{alignment, wrap && box.width > 0, lineSpacing, maxVisibleCharacters};
    LayOutText(Parsed(), Font::Default(), format, box, mesh);
    ColorText(parsed, GetColor(), mesh);
    laidOutIn = box;
}

void TextLabel::LayOutKeepingEdits() {
    const TextMesh edited = mesh;
    LayOut();
    // `before` takes the old unedited positions while the new ones replace them for the next
    // layout. A vertex moved from 10 to 13 and now laid out at 50 ends at 53. Vertices are matched
    // by index, and those beyond the shorter mesh stay as laid out.
    const std::vector<Vector3> before = std::exchange(uneditedPositions, mesh.positions);
    for (std::size_t i = 0; i < std::min(before.size(), mesh.positions.size()); ++i) {
        mesh.positions[i] += edited.positions.at(i) - before[i];
        mesh.colors[i] = edited.colors.at(i);
    }
}

void TextLabel::AppendLayer(std::vector<Vertex>& corners, const Layer& layer) const {
    for (std::size_t i = 0; i < mesh.atlasPixels.size(); ++i) {
        const Color32 own = mesh.colors.at(i);
        // A layer with its own colour still takes the alpha of the glyph, so a character faded by
        // an edit fades its shadow and outline too.
        const Color32 shown = layer.color ? Color32(*layer.color * Color(1, 1, 1, own.a / 255.f)) : own;
        corners.push_back({mesh.positions.at(i) + layer.offset, mesh.atlasPixels[i], shown,
                           GlyphEdge(mesh.weights[i] + layer.growth, layer.blur)});
    }
}

}  // namespace Platform
