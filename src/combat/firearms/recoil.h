#pragma once

#include "core/characters/character.h"

namespace Corvane::TaldorEngine {

enum class RecoilType {
    SlideBack,
    Shake,  ///< Jerks back, and later forward again.
};

enum class RecoilCondition { VelocityZero, Anytime };

/// The kick that a shot gives the holder.
class Recoil {
    DESCRIBED(Recoil);

public:
    bool recoil = false;
    RecoilType type = RecoilType::SlideBack;
    RecoilCondition condition = RecoilCondition::VelocityZero;
    float recoilDistance = 0.125f;
    float recoilTime = 0.1f;
    bool hasGravity = false;  ///< The holder's fall then neither counts as moving nor is replaced.

    bool canRecoil = true;  ///< For the next shot.
    bool isRecoiling = false;

    /// A shot has left along `aim`.
    void Set(Vector2 aim, const Character& holder);
    void Execute(Vector2& velocity, AnimationSignals& signals);
    /// Once after each shake: cancels its return in the displacement that a shot inherits.
    Vector2 Offset();
    void Reset();

private:
    void Shake(Vector2& velocity, AnimationSignals& signals);
    void SlideBack(Vector2& velocity, AnimationSignals& signals);
    void SignalSideways(AnimationSignals& signals, Name kind) const;
    void SignalVertical(AnimationSignals& signals, Name kind) const;

    bool startRecoil = false;
    bool offsetX = false;
    float recoilCounter = 0;
    float acceleration = 0;
    Vector2 velOffset;
    Vector2 appliedForce;
    Vector2 weaponDirection;
    Vector2 characterDown;
};

}  // namespace Corvane::TaldorEngine
