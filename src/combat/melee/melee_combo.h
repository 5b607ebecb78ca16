#pragma once

#include "core/characters/animation_signals.h"
#include "core/events/impact_packet.h"
#include "platform/physics/collider.h"

namespace Corvane::TaldorEngine {

/// When an attack's condition fails, the combo either ends or goes on to the next attack.
enum class AttackCondition {
    Anytime,
    MustBeOnGroundOrExit,
    MustBeInAirOrExit,
    MustBeOnGroundOrSkip,
    MustBeInAirOrSkip,
    MustBeCrouchingOrExit,
    MustBeCrouchingOrSkip,
};

enum class MeleeVelocityX { NoVelocity, AdditiveVelocity, AbsoluteVelocity, EventVelocity, ScaleVelocity };

enum class MeleeVelocityY {
    NoVelocity,
    AdditiveVelocity,
    AbsoluteVelocity,
    JumpVelocity,
    HoldGravity,
    EventVelocity,
    ScaleVelocity,
};

/// The character that holds a melee weapon, in this frame.
struct Wielder {
    AnimationSignals& signals;
    int direction = 1;
    bool onGround = false;
    bool crouching = false;
    Vector2 position;
    Vector2& velocity;
};

/// One attack of a combo.
class MeleeCombo {
    DESCRIBED(MeleeCombo);

public:
    /// What lasts for one playing of the attack.
    struct Progress {
        bool firstFrame = true;
        bool recoil = false;      ///< It touched something.
        bool readHitBox = false;  ///< It hurt something.
        bool recoilYApplied = false;
        bool alreadyJumped = false;
        // The animation has called for the EventVelocity.
        bool beginVelX = false;
        bool beginVelY = false;
        bool earlyFlag = false;  ///< The next attack has been asked for.
        bool goToFirstAirAttack = false;
        float earlyCounter = 0;
    };

    Name animationSignal;
    float damage = 1;
    Vector2 forceDirection{1, 0};  ///< Of the blow, facing right.
    bool keepInitialDirection = false;
    bool isLocked = false;
    AttackCondition condition = AttackCondition::Anytime;
    bool exitOnStateChange = false;
    bool earlyNext = false;  ///< After `earlyTime`, a press cuts it short.
    float earlyTime = 0.5f;

    MeleeVelocityX velXType = MeleeVelocityX::NoVelocity;
    MeleeVelocityY velYType = MeleeVelocityY::NoVelocity;
    float velX = 0;
    float velY = 0;

    bool canRecoilX = false;
    bool canRecoilY = false;
    float recoilX = 5;
    float recoilY = 15;

    Name meleeWE;
    Name hitWE;
    EventEffect onMeleeBegin;
    EventEffect onHit;

    Progress progress;

    void Reset() { progress = {}; }
    void ResetBeginVelocity() { progress.beginVelX = progress.beginVelY = false; }

    bool isAirAttack() const;
    bool Skip(const Wielder& wielder) const { return SkipsWhenUnfit() && !Fits(wielder); }
    bool Exit(const Wielder& wielder) const { return !SkipsWhenUnfit() && !Fits(wielder); }
    /// Stricter than the test for starting it.
    bool StateChanged(const Wielder& wielder) const;

    void PlayAnimation(Platform::Collider* collider, const Wielder& wielder, int originalDirection);
    void OnHit(Platform::Collider& collider, int direction) const;
    Vector2 Blow(int direction) const { return {forceDirection.x * direction, forceDirection.y}; }

private:
    bool isCrouchAttack() const;
    bool SkipsWhenUnfit() const;
    bool Fits(const Wielder& wielder) const;
    float MoveX(float speed, int direction) const;
    float MoveY(float speed, bool onGround);
    void ApplyRecoil(const Wielder& wielder, int direction);
};

}  // namespace Corvane::TaldorEngine
