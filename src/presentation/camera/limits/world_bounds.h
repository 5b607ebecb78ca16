#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// The side of the view that a wall stops.
enum class BoundsType { Left, Right, Top, Bottom };
/// Whether a wall lets the camera follow a target that has crossed it.
enum class ClampType { CanBreakClamp, ClampRestrict };

/// A one-sided wall for the view. It engages once the view is wholly inside it; until then it only holds the camera
/// back from going further out.
class WorldBound {
    DESCRIBED(WorldBound);

public:
    BoundsType boundsType = BoundsType::Left;
    ClampType clampType = ClampType::CanBreakClamp;
    Vector2 a;  ///< The wall runs through this point,
    Vector2 b;  ///< upright or level, as far as this one.
    bool pause = false;

    /// Whether the wall has a say for a target there.
    bool Applies(Vector2 target) const;
    void Release(Follow& follow);
    void Reset() { canClamp = clamping = holding = false; }
    /// Where the wall lets the camera stand.
    Vector2 Limit(Vector2 target, Vector2 center, Vector2 previousCenter, Vector2 halfView, bool targetIsMoving);

private:
    bool IsHorizontal() const { return boundsType == BoundsType::Left || boundsType == BoundsType::Right; }
    /// The coordinate that the wall limits.
    float Across(Vector2 point) const { return IsHorizontal() ? point.x : point.y; }
    float Along(Vector2 point) const { return IsHorizontal() ? point.y : point.x; }
    /// The sign of a step from the wall into the level.
    float Inward() const { return boundsType == BoundsType::Left || boundsType == BoundsType::Bottom ? 1 : -1; }
    /// How far inside `line` a coordinate lies; negative beyond it.
    float Inside(float coordinate, float line) const { return (coordinate - line) * Inward(); }
    bool IsOnInnerSide(Vector2 point) const { return Inside(Across(point), Across(a)) >= 0; }

    // `rest` is where the camera stands when its view touches the wall.
    float Hold(float center, float previous, float rest);
    float Clamp(float center, float previous, float rest, bool targetIsMoving);

    bool canClamp = false;  ///< Engaged.
    bool clamping = false;
    bool holding = false;
};

class WorldBounds {
    DESCRIBED(WorldBounds);

public:
    bool enable = false;
    std::vector<WorldBound> bounds;

    void Reset();
    /// An index outside the list does nothing.
    void Pause(int index, bool value);
    /// Before the follow: lets go of the walls that the target has left.
    void Exit(Follow& follow);
    void Clamp(const Camera& camera, Vector2 previousCamera, const Follow& follow);

private:
    float previousTargetX = 0;
};

}  // namespace Corvane::Vantrel2DCamera
