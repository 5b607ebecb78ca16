/*
 * Reads and writes the position or scale that an act addresses, on a plain transform or a UI
 * rectangle. ComponentsOf and the range tests on Act decide which axes are meant and how they are
 * interpolated. A one-axis value travels in x both ways: Get packs it there, and Set unpacks it
 * through Merge. Set writes no rotation; TurnRate only works out the degrees for its caller.
 */
#include "presentation/tween/set_tween.h"

#include "platform/ui/rect_transform.h"

namespace Corvane {
namespace {

enum class Components { XY, XYZ, X, Y, Z };

// Relies on the order in which Act is declared: an enumerator inserted between first and last
// joins the range.
bool IsIn(Act act, Act first, Act last) { return act >= first && act <= last; }
bool Moves(Act act) { return IsIn(act, Act::Move2D, Act::MoveToZ); }
bool Scales(Act act) { return IsIn(act, Act::ScaleTo2D, Act::ScaleToZ); }

Components ComponentsOf(Act act) {
    using enum Act;
    // clang-format off
    switch (act) {
        case Move2D: case MoveTo2D: case ScaleTo2D: return Components::XY;
        case MoveX: case MoveToX: case ScaleToX: case RotateX: case RotateAroundX: return Components::X;
        case MoveY: case MoveToY: case ScaleToY: case RotateY: case RotateAroundY: return Components::Y;
        case MoveZ: case MoveToZ: case ScaleToZ: case RotateZ: case RotateAroundZ: return Components::Z;
        default: return Components::XYZ;
    }
    // clang-format on
}

/// `whole` with these components taken from `value`.
Vector3 Merge(Vector3 whole, Components components, Vector3 value) {
    // A single component is taken from value.x whatever its axis: (1, 2, 3) with Y and (9, 0, 0)
    // gives (1, 9, 3).
    switch (components) {
        case Components::XY: return {value.x, value.y, whole.z};
        case Components::X: return {value.x, whole.y, whole.z};
        case Components::Y: return {whole.x, value.x, whole.z};
        case Components::Z: return {whole.x, whole.y, value.x};
        default: return value;
    }
}

Vector3 PositionOf(const TweenSubject& subject) {
    if (!subject.rect) return subject.transform->LocalPosition();
    return subject.useAnchors ? Vector3(subject.rect->AnchoredPosition()) : subject.rect->Position();
}

void Move(const TweenSubject& subject, Components components, Vector3 value) {
    const Vector3 position = Merge(PositionOf(subject), components, value);
    if (!subject.rect) return subject.transform->SetLocalPosition(position);
    // A rectangle is not moved along z alone. Without anchors, a change of one or two axes also
    // writes z as 0, and only a full XYZ move keeps the z it was given.
    if (components == Components::Z) return;
    if (subject.useAnchors) return subject.rect->SetAnchoredPosition(position.XY());
    subject.rect->SetPosition(components == Components::XYZ ? position : Vector3(position.XY(), 0));
}

}  // namespace

Transform* TweenSubject::Place() const { return rect ? rect : transform; }

Interpolate SetTween::InterpolationOf(Act act) {
    if (Moves(act) || Scales(act)) return Interpolate::Float;
    if (act == Act::RotateTo) return Interpolate::Quaternion;
    if (IsIn(act, Act::RotateX, Act::RotateZ)) return Interpolate::Rotation;
    if (IsIn(act, Act::RotateAroundX, Act::RotateAroundZ)) return Interpolate::RotateAround;
    return Interpolate::None;
}

SetTween::Axis SetTween::AxisOf(Act act) {
    const Components components = ComponentsOf(act);
    return components == Components::XYZ ? Axis::Three : components == Components::XY ? Axis::Two : Axis::One;
}

bool SetTween::IsRelative(Act act) { return IsIn(act, Act::Move2D, Act::MoveZ); }

Vector3 SetTween::DirectionOf(Act act) { return Merge(Vector3::zero, ComponentsOf(act), Vector3::one); }

Vector3 SetTween::Get(Act act, const TweenSubject& subject) {
    const Transform* place = subject.Place();
    if (!place) return {};
    if (act == Act::RotateTo) return place->Euler();
    if (!Moves(act) && !Scales(act)) return {};

    const Vector3 whole = Moves(act) ? PositionOf(subject) : place->LocalScale();
    // The direction is 1 on the act's axis and 0 elsewhere, so the dot product picks that
    // component: (4, 5, 6) for MoveToY gives (5, 0, 0).
    return AxisOf(act) == Axis::One ? Vector3(Dot(whole, DirectionOf(act)), 0, 0) : whole;
}

void SetTween::Set(Act act, Vector3 value, const TweenSubject& subject) {
    Transform* place = subject.Place();
    if (!place) return;
    if (Moves(act)) Move(subject, ComponentsOf(act), value);
    if (Scales(act)) place->SetLocalScale(Merge(place->LocalScale(), ComponentsOf(act), value));
}

// Gives the degrees to turn in this frame, while memory sums the unsigned degrees turned so far
// and must start at 0 for a new turn. With turns 0.5 and seconds 2 the rate is 180 and the total
// 360: at memory 350, a frame of 0.1 s would add 18 but gets the last 10, and later frames get 0.
float SetTween::TurnRate(float& memory, float deltaTime, float turns, float seconds) {
    const float degreesPerSecond = std::abs(turns) * 360;
    const float remaining = std::max(degreesPerSecond * seconds - memory, 0.f);
    const float degrees = std::min(degreesPerSecond * deltaTime, remaining);
    memory += degrees;
    return degrees * Maths::Sign(turns);
}

}  // namespace Corvane
