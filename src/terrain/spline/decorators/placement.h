#pragma once

// What the two decorators share.

#include "terrain/spline/decoration/decoration.h"
#include "terrain/spline/decoration/render_range.h"

namespace Zephrin2d {

/// One decoration, ready to be placed.
struct SplineDecorationData {
    const Decoration* decoration = nullptr;  ///< Null when there is nothing to place.
    Vector3 vecScale = Vector3::one;
    bool flipX = false;
    float length = 0;        ///< Along the spline.
    float halfLength01 = 0;  ///< As shares of the spline's length.
    float halfLength01PlusMargin = 0;
    Vector3 pos;      ///< In the world.
    float angle = 0;  ///< Of the spline there, as Utils::GetAngleFromDir gives it.

    /// Degrees about z that stand it upright on the spline.
    float Tilt() const { return 90 - angle; }
    /// The same, within the decoration's own limit if it has one.
    float LimitedTilt() const;
};

/// The fractions of a span at which the three "evenly" distributions place: `step * i` for i from `first` up to `end`.
struct EvenSpread {
    EvenSpread(DecorationGroupData::DistributionType type, int amount);

    int first = 0;
    int end = 0;
    float step = 0;
};

/// The orders and depths that decorations are spread over.
struct OrderRule {
    DecorationGroupData::RenderOrderType type = DecorationGroupData::RenderOrderType::NONE;
    RenderRange range;
    Name sortingLayer;
    bool stepsFromTheBack = false;  ///< Steps of depth count from the far end of the range.
};

/// Hands out each step of depth, or of order where the depth is fixed, once before any comes again, so that neighbours
/// never share one.
class OrderPool {
public:
    void Reset(const OrderRule& newRule);
    /// Gives the object the remaining step that `choice` (0..1) falls on. A reversed range has none to give.
    void Apply(SceneObject& object, float choice);

private:
    float DepthSpan() const;
    std::optional<float> TakeDepth(float choice);
    std::optional<int> Take(float choice);

    OrderRule rule;
    int last = -1;
    std::vector<int> remaining;
};

namespace Placement {

/// Both make a root object, so that it can be posed in the world before it gets its parent.
SpriteRenderer& CreateSprite(Sprite& sprite);
SceneObject& CreateInstance(SceneObject& original);

/// Keeps a density within the range in which placement ends.
inline float ValidDensity(float density) { return Maths::Clamp(density, 0.001f, 20.f); }

}  // namespace Placement
}  // namespace Zephrin2d
