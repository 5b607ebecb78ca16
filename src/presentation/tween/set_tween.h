#pragma once

#include "platform/prelude.h"

namespace Platform {
class RectTransform;
}

namespace Corvane {

// clang-format off
/// What a tween step changes. `Move` goes by an offset; `MoveTo`, `ScaleTo` and `RotateTo` go to a value.
enum class Act {
    Move2D, Move3D, MoveX, MoveY, MoveZ,
    MoveTo2D, MoveTo3D, MoveToX, MoveToY, MoveToZ,
    ScaleTo2D, ScaleTo3D, ScaleToX, ScaleToY, ScaleToZ,
    RotateTo, RotateX, RotateY, RotateZ, RotateAroundX, RotateAroundY, RotateAroundZ,
    Wait,
};
// clang-format on

/// How a step works out its value. `Color` and `None` only take their time.
enum class Interpolate { Float, Rotation, RotateAround, Quaternion, Color, None };

/// What a step moves. A plain transform's position is its local one; a rectangle's is anchored or in the world.
struct TweenSubject {
    Transform* transform = nullptr;
    Platform::RectTransform* rect = nullptr;
    bool useAnchors = false;

    /// The rectangle if there is one, else the transform; may be null.
    Transform* Place() const;
};

/// Reads and writes what each act changes. An act on a single component keeps its value in x, whichever it changes.
namespace SetTween {

/// How many components a `Float` step interpolates.
enum class Axis { One, Two, Three };

/// The only ways in which the act can be written.
Interpolate InterpolationOf(Act act);
Axis AxisOf(Act act);
bool IsRelative(Act act);
/// The unit vector of an act on a single component.
Vector3 DirectionOf(Act act);

Vector3 Get(Act act, const TweenSubject& subject);
/// For the acts that move and scale.
void Set(Act act, Vector3 value, const TweenSubject& subject);

/// This frame's signed share, in degrees, of `turns` a second for `seconds`. `memory` holds the degrees turned so far.
float TurnRate(float& memory, float deltaTime, float turns, float seconds);

}  // namespace SetTween
}  // namespace Corvane
