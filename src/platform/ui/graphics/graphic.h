#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Something a canvas draws in its object's rectangle. An object shows one graphic.
class Graphic : public Component {
    DESCRIBED(Graphic);

public:
    bool blocksPointer = true;

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

    /// A second colour that multiplies the first, with which a control shows its state. It fades on unscaled time.
    Color Tint() const;
    void FadeTint(Color target, float seconds);

    /// Four vertices a quad, in its own space. They are built again only after a change.
    std::span<const Vertex> Quads();
    Bounds LocalBounds();
    virtual Paint GetPaint() const = 0;

protected:
    virtual void BuildQuads(std::vector<Vertex>& corners) = 0;
    virtual void WhenColorChanged() {}

    void InvalidateQuads() { builtFor.reset(); }
    /// Sets a member that the quads depend on.
    template <class T>
    void Change(T& member, const T& value) {
        if (std::exchange(member, value) != value) InvalidateQuads();
    }

private:
    Color color = Color::white;

    std::vector<Vertex> quads;
    Bounds bounds;
    std::optional<Rect> builtFor;
    Color tintFrom = Color::white;
    Color tintTo = Color::white;
    float tintStart = 0;
    float tintSeconds = 0;
};

}  // namespace Platform
