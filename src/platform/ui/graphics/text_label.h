#pragma once

#include "platform/text/text_layout.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {

/// UTF-8 text with tags (see RichText). It lets the pointer through unless `blocksPointer` is set.
class TextLabel : public Graphic, public LayoutDriver {
    DESCRIBED(TextLabel);

public:
    /// Which sides of its rectangle follow the text.
    enum class Fit { None, Height, Both };

    TextLabel() { blocksPointer = false; }

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    void SetAlignment(Alignment value);
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int value);
    /// Takes over the other's size, colours, alignment, outline and shadow.
    void CopyStyle(const TextLabel& other);

    /// The room that its text needs when lines are broken at `maxWidth`.
    Vector2 PreferredSize(float maxWidth = Maths::infinity);

    const TextMesh& Mesh();
    /// Changes to positions and colours show in the next draw, and last until the text changes or the mesh is
    /// regenerated. Setting the label's colour paints all characters anew.
    TextMesh& EditMesh();
    /// Lays the text out at once in its final rectangle, dropping all edits.
    void RegenerateMesh();

    Paint GetPaint() const override;

private:
    /// One copy of the glyphs: the shadow, the outline or the text itself.
    struct Layer {
        std::optional<Color> color;
        Vector2 offset;
        float growth = 0;
        float blur = 0;
    };

    void BuildQuads(std::vector<Vertex>& corners) override;
    void WhenColorChanged() override;
    void Arrange() override;

    void InvalidateMesh();
    const RichText& Parsed();
    void LayOut();
    void LayOutKeepingEdits();
    void AppendLayer(std::vector<Vertex>& corners, const Layer& layer) const;

    std::string text;
    float fontSize = 40;  ///< The height of an em.
    Alignment alignment = Alignment::Center;
    bool wrap = true;  ///< A rectangle without a width never wraps.
    float lineSpacing = 1;
    bool richText = true;
    int maxVisibleCharacters = std::numeric_limits<int>::max();
    Fit fit = Fit::None;
    float outline = 0;  ///< Ems, up to 0.15.
    Color outlineColor = Color::black;
    Vector2 shadow;  ///< Its offset in ems.
    Color shadowColor{0, 0, 0, 0.5f};

    RichText parsed;
    bool isParsed = false;
    TextMesh mesh;
    std::optional<Rect> laidOutIn;
    std::vector<Vector3> uneditedPositions;  ///< Empty unless the mesh was handed out for editing.
};

}  // namespace Platform
