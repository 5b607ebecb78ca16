#pragma once

#include "platform/render/sprite_renderer.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine {
class Firearm;
}

namespace Corvane::TaldorEngine::AI {
class AIBase;
class CapturedByGulpa;
}  // namespace Corvane::TaldorEngine::AI

namespace Corvane::TaldorEngine::ThePlayer {

/// A tongue that shoots out the way the player faces, catches the first character it touches that carries a
/// `CapturedByGulpa`, drags it back and swallows it. A catch that names a weapon waits in the mouth until the button
/// is pressed again, and then fires that one of `weapons`. The tongue and its tip are children that it stretches.
class GulpaTongue final : public ResettingAbility {
    DESCRIBED(GulpaTongue);

public:
    enum class State { Wait, Start, Extract, Retract, End, Shoot, ShootRelease };

    LayerMask layer;   ///< What the tongue touches.
    Name button;       ///< Licks, and fires what it swallowed.
    float speed = 20;  ///< Units a second, out and back.
    float tongueLength = 5;
    float closingLength = 1;      ///< On the way back, a catch is swallowed at this length.
    float animationTimer = 0.2f;  ///< Seconds of the wind-up, of the pause once it is back, and of the shot.
    bool stopVelX = false;
    bool deactivateTarget = true;  ///< A swallowed character's object.
    float targetOffset = 0.5f;     ///< How far below the tip a catch hangs.
    std::vector<Ref<Firearm>> weapons;
    Ref<Transform> tongueTip;
    Ref<Transform> tongue;  ///< Its sprite's pivot is where it leaves the mouth.
    Event<> onBegin;
    Event<> onEnd;
    Event<> onClose;  ///< A catch is swallowed.
    Event<> onFail;   ///< It touched what cannot be caught.
    Event<> onShoot;

    State GetState() const { return state; }

private:
    void WhenCreated() override;
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    /// What the mouth does between licks; true when a new lick starts.
    bool Mouth(AbilityManager& player);
    bool Fire(AbilityManager& player);
    void Begin();
    void Extract(int direction);
    void Retract(int direction);
    void End(AbilityManager& player);
    void Catch(const Hit& hit);
    void Drag();
    /// Lets a catch go that was not swallowed, as it was before.
    void Free();
    bool HoldsWeapon() const;

    void SetLength(float newLength, int direction);
    Vector3 TonguePosition(float directionX);
    void Show(bool visible);

    Ref<Platform::SpriteRenderer> tongueSprite;
    Ref<Collider> targetCollider;
    Ref<Transform> targetTransform;
    Ref<AI::CapturedByGulpa> gulpaTarget;  ///< Its `weapon` is the one to fire.
    Ref<AI::AIBase> aiTarget;
    State state = State::Wait;
    float length = 0;
    float counter = 0;
    float spriteWidth = 1;  ///< Of the tongue's sprite at a scale of 1.
    bool closedTriggered = false;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
