#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {

/// A sprite, or without one a plain colour, stretched over its rectangle. A sprite with a border is sliced.
class Image final : public Graphic {
    DESCRIBED(Image);

public:
    /// The way in which the part shown grows with the fill amount.
    enum class Fill { Right, Left, Up, Down, Clockwise };

    Ref<Material> material;  ///< Empty for the default.

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { Change(sprite, value); }
    /// Shown in place of the sprite while it is set; a control shows its state with it.
    void SetStandIn(Ref<Sprite> value) { Change(standIn, value); }
    /// What is drawn: the stand-in while there is one, else the sprite.
    const Sprite* Shown() const { return standIn ? standIn : sprite; }

    float FillAmount() const { return fillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? std::min(value, 1.f) : 0); }

    Paint GetPaint() const override;

private:
    void BuildQuads(std::vector<Vertex>& corners) override;

    Rect Area() const;
    void CutToFill(std::vector<Vertex>& corners, const Rect& area) const;

    Ref<Sprite> sprite;
    bool preserveAspect = false;
    float borderScale = 1;  ///< Units that one pixel of a sliced border takes.
    Fill fill = Fill::Right;
    float fillAmount = 1;

    Ref<Sprite> standIn;
};

}  // namespace Platform
