/*
 * Aims a weapon once per call: settles which way holder and weapon face, gets one angle for the
 * chosen mode and writes it to the weapon's local rotation. Angles are taken from the side faced,
 * and the left is reached by a half turn about y. Mouse and seeking modes measure from the weapon
 * position stored at the end of the last full call, so the order of steps in Execute matters.
 */
#include "combat/firearms/rotate_weapon.h"

#include "combat/firearms/firearm.h"
#include "core/maths/compute.h"
#include "core/utility/util.h"

namespace Corvane::TaldorEngine {
namespace {

bool IsHeld(const InputButtonSO* button) { return button && button->Holding(); }

// A step of 0 degrees means no rounding, and is caught before it reaches Compute::Round.
Vector2 RoundToNearest(Vector2 direction, int degrees) {
    if (degrees == 0) return direction;
    const float angle = Compute::Round(SignedAngle(Vector2::right, direction), static_cast<float>(degrees));
    return Compute::RotateVector(Vector2::right, angle);
}

}  // namespace

DESCRIBE(RotateWeapon, Record,
         FIELDS(rotate, orientation, transformDirection, setRotationSignals, angleOffset, minLimit, maxLimit,
                roundMouseDirection, roundMouse, up, down, left, right, diagonal, autoSeek, fixedAngle, fixedDirection),
         WATCHED(rotateAngle, rotateAngle), WATCHED(weaponDirection, weaponDirection));

// NoRotation and FixedDirection leave early, so they neither turn the holder nor touch the stored
// positions.
void RotateWeapon::Execute(const Firearm& firearm, Character& holder, bool& fire) {
    Transform& weapon = firearm.GetTransform();
    if (rotate == RotateType::NoRotation) return;
    if (rotate == RotateType::FixedDirection) return PointInFixedDirection(weapon);

    const Vector2 mousePosition = Util::MousePosition(Vector2::zero);
    // Comes before the rest because it refreshes weaponDirection, which the position flip, the
    // angle modes and Point all read.
    Face(holder, firearm.IsRecoiling(), mousePosition);
    weapon.SetLocalPosition(Util::FlipXSign(weapon.LocalPosition(), static_cast<float>(weaponDirection)));

    switch (rotate) {
        case RotateType::Mouse: rotateAngle = MouseAngle(holder, mousePosition); break;
        case RotateType::EightDirection: rotateAngle = ButtonAngle(); break;
        case RotateType::AutoSeek: rotateAngle = SeekAngle(holder, fire); break;
        default: rotateAngle = fixedAngle; break;
    }
    // The offset is added after the limits, so it can carry the weapon past them: a limit of 60
    // with an offset of 10 gives 70. rotateAngle, and the signals made from it, leave the offset
    // out.
    Point(weapon, rotateAngle + (rotate == RotateType::Mouse ? angleOffset : 0));
    if (setRotationSignals) SignalAngle(holder.signals);
    previousWeaponPosition = weapon.PositionXY();
}

void RotateWeapon::Reset() {
    autoSeek.Reset();
    previousWeaponPosition = previousCharacterPosition = Vector2::zero;
}

// With CharacterDirection the holder leads and the weapon copies it; otherwise the holder is first
// turned to the target. During recoil the holder gets the weapon's direction back, so that the
// kick does not turn both. TransformDirection without a transform follows the mouse.
void RotateWeapon::Face(Character& holder, bool recoiling, Vector2 mousePosition) {
    if (recoiling) holder.signals.characterDirection = weaponDirection;
    if (orientation != WeaponOrientation::CharacterDirection) {
        const bool follows = orientation == WeaponOrientation::TransformDirection && transformDirection;
        TurnHolderTo(holder, autoSeek.Position(follows ? transformDirection->PositionXY() : mousePosition));
    }
    previousCharacterPosition = holder.GetTransform().PositionXY();
    weaponDirection = holder.signals.characterDirection;
}

// The cross product with the holder's own up tells the side, so this also works for a tilted
// holder. A point straight above gives 0 and counts as right.
void RotateWeapon::TurnHolderTo(Character& holder, Vector2 point) const {
    AnimationSignals& signals = holder.signals;
    const bool toLeft =
        Compute::CrossSign(holder.GetTransform().Up().XY(), (point - previousCharacterPosition).Normalized()) > 0;
    // Both signals compare with the old direction, so they must be set before it is overwritten.
    // Each is true only on a call that turns the holder.
    signals.Set("mouseDirectionLeft"_name, toLeft && signals.characterDirection > 0);
    signals.Set("mouseDirectionRight"_name, !toLeft && signals.characterDirection < 0);
    signals.characterDirection = toLeft ? -1 : 1;
}

// Facing is applied twice: to mirror the axis measured from, and to make upwards positive on both
// sides. For a level holder facing left, a target at 150 degrees lies -30 from the axis at 180,
// which becomes 30.
float RotateWeapon::AngleTo(const Character& holder, Vector2 direction) const {
    const auto facing = static_cast<float>(weaponDirection);
    return Compute::AngleDirection(holder.GetTransform().Right().XY() * facing, direction) * facing;
}

float RotateWeapon::MouseAngle(const Character& holder, Vector2 mousePosition) const {
    const Vector2 direction = (mousePosition - previousWeaponPosition).Normalized();
    return WithinLimits(AngleTo(holder, roundMouseDirection ? RoundToNearest(direction, roundMouse) : direction));
}

// Outside the limits the nearer one wins, measured the short way round the circle. With -30 to 60,
// an angle of -170 is 140 from the minimum but 130 from the maximum, so it gives 60. A tie goes to
// the maximum when facing right and to the minimum when facing left.
float RotateWeapon::WithinLimits(float angle) const {
    if ((minLimit == 0 && maxLimit == 0) || (minLimit <= angle && angle <= maxLimit)) return angle;
    const float toMin = std::abs(Maths::DeltaAngle(angle, minLimit));
    const float toMax = std::abs(Maths::DeltaAngle(angle, maxLimit));
    if (toMin == toMax) return weaponDirection > 0 ? maxLimit : minLimit;
    return toMin < toMax ? minLimit : maxLimit;
}

// Up wins over down, and left or right alone stay level. They matter only with `diagonal`, where
// up and right give 45 instead of 90.
float RotateWeapon::ButtonAngle() const {
    const float steepness = diagonal && (IsHeld(left) || IsHeld(right)) ? 45 : 90;
    return IsHeld(up) ? steepness : IsHeld(down) ? -steepness : 0;
}

float RotateWeapon::SeekAngle(const Character& holder, bool& fire) {
    autoSeek.Seek(holder.GetTransform().PositionXY(), fire);
    const Vector2 ahead = previousWeaponPosition + Vector2::right * static_cast<float>(weaponDirection);
    const Vector2 direction = (autoSeek.Position(ahead) - previousWeaponPosition).Normalized();
    smoothDirection = Compute::LerpConditional(smoothDirection, direction, autoSeek.newTarget, 0.999999f);
    return AngleTo(holder, smoothDirection.XY());
}

// The sign of x becomes the facing and only its size enters the angle, or the left would be
// mirrored twice: (-1, 1) gives direction -1 and 45 degrees. An x of 0 counts as left.
void RotateWeapon::PointInFixedDirection(Transform& weapon) {
    weaponDirection = fixedDirection.x > 0 ? 1 : -1;
    Point(weapon, SignedAngle(Vector2::right, {std::abs(fixedDirection.x), fixedDirection.y}));
}

void RotateWeapon::Point(Transform& weapon, float angle) const {
    weapon.SetLocalEuler({0, weaponDirection < 0 ? 180.f : 0.f, angle});
}

// The name is formatted again only when the whole degree changes: 29.6 and 30.2 share
// "rotateWeapon30". signalledAngle starts empty, so even a first angle of 0 builds its name.
void RotateWeapon::SignalAngle(AnimationSignals& signals) {
    const long whole = std::lround(rotateAngle);
    if (std::exchange(signalledAngle, whole) != whole) angleSignal = Name(fmt::format("rotateWeapon{}", whole));
    signals.Set(angleSignal);
    signals.Set("rotateWeapon"_name);
}

}  // namespace Corvane::TaldorEngine
