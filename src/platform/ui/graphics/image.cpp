/*
 * Builds an image's quads in steps: choose the area, fill it with a sliced sprite or one plain
 * quad, then cut away what the fill amount leaves out. Cutting keeps the sprite at its full scale
 * while it fills.
 */
#include "platform/ui/graphics/image.h"

#include "platform/reflect/describe.h"
#include "platform/render/sprite_geometry.h"
#include "platform/ui/graphics/quad_clipping.h"

namespace Platform {
namespace {

/// Keeps the sector from twelve o'clock clockwise. Beyond half a turn it is not convex, so each half is cut alone.
void CutToSector(std::vector<Vertex>& corners, Vector2 center, float turns) {
    const float angle = 2 * Maths::pi * turns;
    const HalfPlane behindHand{center, Vector2(std::sin(angle), std::cos(angle)).Perpendicular()};

    // Copied before the first cut, which removes the left half from `corners`. Up to half a turn
    // the right half and the hand are enough. At 0.75 turns the right half stays whole, and the
    // hand cuts only the left half.
    std::vector<Vertex> left = corners;
    ClipQuads(corners, {center, Vector2::right});
    if (turns <= 0.5f) return ClipQuads(corners, behindHand);
    ClipQuads(left, {center, Vector2::left});
    ClipQuads(left, behindHand);
    corners.insert(corners.end(), left.begin(), left.end());
}

}  // namespace

DESCRIBE(Image, Graphic, FIELDS(sprite, material, preserveAspect, borderScale, fill, fillAmount),
         PROPERTY(sprite, GetSprite, SetSprite), PROPERTY(fillAmount, FillAmount, SetFillAmount));

Paint Image::GetPaint() const { return {Shown() ? Shown()->texture.Get() : nullptr, material}; }

void Image::BuildQuads(std::vector<Vertex>& corners) {
    const Rect area = Area();
    if (area.width <= 0 || area.height <= 0 || fillAmount <= 0) return;
    if (const Sprite* shown = Shown()) {
        AppendSlicedSprite(corners, *shown, area, borderScale, SpriteFill::Stretch, GetColor());
    } else {
        std::ranges::copy(QuadCorners(area, {0, 0, 1, 1}, GetColor()), std::back_inserter(corners));
    }
    if (fillAmount < 1) CutToFill(corners, area);
}

Rect Image::Area() const {
    const Rect& whole = GetRectTransform().LocalRect();
    if (!preserveAspect || !Shown()) return whole;
    // The smaller ratio lets the whole sprite fit. A 50 by 50 sprite in a 200 by 100 rectangle has
    // ratios 4 and 2, so it is drawn at 100 by 100 around the centre.
    const Vector2 ratio = whole.Size() / Shown()->rect.Size();
    const Vector2 half = Shown()->rect.Size() * std::min(ratio.x, ratio.y) / 2;
    return Rect::FromCorners(whole.Center() - half, whole.Center() + half);
}

void Image::CutToFill(std::vector<Vertex>& corners, const Rect& area) const {
    // Each straight cut uses only the axis of its normal. With a width of 200 and an amount of
    // 0.25, `Right` keeps the first 50 units from the left edge.
    const Vector2 reach = area.Size() * fillAmount;
    switch (fill) {
        case Fill::Right: return ClipQuads(corners, {area.Min() + reach, Vector2::left});
        case Fill::Left: return ClipQuads(corners, {area.Max() - reach, Vector2::right});
        case Fill::Up: return ClipQuads(corners, {area.Min() + reach, Vector2::down});
        case Fill::Down: return ClipQuads(corners, {area.Max() - reach, Vector2::up});
        case Fill::Clockwise: return CutToSector(corners, area.Center(), fillAmount);
    }
}

}  // namespace Platform
