/*
 * Keeps a graphic's quads and bounds until its rectangle or something they depend on changes. An
 * empty `builtFor` differs from any rectangle, so InvalidateQuads() makes the next Quads() build
 * again. The tint stays out of the quads, so a fade rebuilds nothing.
 */
#include "platform/ui/graphics/graphic.h"

#include "platform/frame/time.h"
#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"

namespace Platform {

DESCRIBE(Graphic, Component, FIELDS(color, blocksPointer), PROPERTY(color, GetColor, SetColor),
         PROPERTY(alpha, Alpha, SetAlpha), REQUIRES(RectTransform));

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) == value) return;
    InvalidateQuads();
    WhenColorChanged();
}

Color Graphic::Tint() const {
    return tintSeconds > 0 ? Lerp(tintFrom, tintTo, (Time::UnscaledNow() - tintStart) / tintSeconds) : tintTo;
}

void Graphic::FadeTint(Color target, float seconds) {
    // Read before the other fields change, so that a fade which interrupts another starts from the
    // tint shown now.
    tintFrom = Tint();
    tintTo = target;
    tintStart = Time::UnscaledNow();
    tintSeconds = seconds;
}

std::span<const Vertex> Graphic::Quads() {
    if (const Rect& rect = GetRectTransform().LocalRect(); builtFor != rect) {
        quads.clear();
        BuildQuads(quads);
        bounds = BoundsAround(quads, &Vertex::position);
        builtFor = rect;
    }
    return quads;
}

Bounds Graphic::LocalBounds() {
    Quads();
    return bounds;
}

}  // namespace Platform
