#pragma once

#include "combat/firearms/auto_seek.h"
#include "core/characters/character.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {

class Firearm;

/// What the holder faces.
enum class WeaponOrientation { CharacterDirection, MouseDirection, TransformDirection };

enum class RotateType { Mouse, EightDirection, AutoSeek, FixedAngle, FixedDirection, NoRotation };

/// Aims a firearm. Angles are degrees above the level, whichever way the holder faces.
class RotateWeapon {
    DESCRIBED(RotateWeapon);

public:
    RotateType rotate = RotateType::Mouse;
    WeaponOrientation orientation = WeaponOrientation::CharacterDirection;
    Ref<Transform> transformDirection;
    bool setRotationSignals = false;  ///< Raises "rotateWeapon", and the like of "rotateWeapon-30".

    // For the mouse. Limits that are both 0 limit nothing.
    float angleOffset = 0;
    float minLimit = 0;
    float maxLimit = 0;
    bool roundMouseDirection = false;
    int roundMouse = 45;

    // For eight directions.
    Ref<InputButtonSO> up, down, left, right;
    bool diagonal = false;

    AutoSeek autoSeek;
    float fixedAngle = 0;
    Vector2 fixedDirection;

    int weaponDirection = 1;  ///< 1 faces right, -1 left.
    float rotateAngle = 0;

    /// Seeking may ask to `fire`.
    void Execute(const Firearm& firearm, Character& holder, bool& fire);
    void Reset();

private:
    void Face(Character& holder, bool recoiling, Vector2 mousePosition);
    void TurnHolderTo(Character& holder, Vector2 point) const;
    float AngleTo(const Character& holder, Vector2 direction) const;
    float MouseAngle(const Character& holder, Vector2 mousePosition) const;
    float WithinLimits(float angle) const;
    float ButtonAngle() const;
    float SeekAngle(const Character& holder, bool& fire);
    void PointInFixedDirection(Transform& weapon);
    void Point(Transform& weapon, float angle) const;
    void SignalAngle(AnimationSignals& signals);

    Vector3 smoothDirection;
    Vector2 previousWeaponPosition;
    Vector2 previousCharacterPosition;
    std::optional<long> signalledAngle;
    Name angleSignal;
};

}  // namespace Corvane::TaldorEngine
