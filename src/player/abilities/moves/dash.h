#pragma once

#include "player/abilities/moves/dash_play.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

enum class DashType { Instant, Incremental };
/// How the direction buttons start a dash.
enum class DashTaps { SingleTap, DoubleTap, None };
enum class DashDirection { HorizontalAxis, MultiDirectional, Mouse };

/// Decides when a dash starts; its DashPlay carries it out.
class Dash final : public Ability {
    DESCRIBED(Dash);

public:
    DashType type = DashType::Instant;
    DashDirection directionType = DashDirection::HorizontalAxis;
    float dashDistance = 5;
    float time = 0.25f;  ///< Seconds that an incremental dash takes.
    bool nullifyGravity = false;
    bool dashInPlace = false;  ///< Started from a standstill, it has no sideways part.
    bool crouch = false;
    float crouchHeight = 0.5f;

    DashTaps taps = DashTaps::SingleTap;
    float tapThreshold = 0.35f;  ///< The most seconds between the presses of a double tap.
    Name up, down, left, right;
    Name extraDashButton;  ///< Dashes whatever `taps` says.
    bool mustBeOnGround = false;
    int airDashLimit = 1;  ///< Between touches of ground or a wall; 0 for none. Each but the first needs an air jump.
    float coolDown = 0;

    bool exitOnJump = false;
    bool exitOnContact = false;  ///< With any wall, or with `exitLayer`.
    LayerMask exitLayer;

    bool canTakeDamage = true;
    bool canDealDamage = false;
    float damage = 1;
    LayerMask damageLayer;

    Name onStartWE;
    Name onEndWE;
    Name worldEffect;      ///< Of `onDash`.
    float onDashRate = 0;  ///< Seconds between `onDash` events; 0 for none.
    EventEffect onStart;
    EventEffect onEnd;  ///< Not for a dash that is cancelled.
    EventEffect onDash;

    void DashInPlace(bool value) { dashInPlace = value; }

private:
    void Initialize(Player&) override { dash.Initialize(); }
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;
    bool IsAbilityRequired(AbilityManager&, Vector2&) override { return !pause && isDashing; }
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool IsCoolingDown();
    bool IsAllowed(const AbilityManager& player) const;
    bool IsAskedFor(const UserInputs& inputs);
    Vector2Int PressedDirection(const UserInputs& inputs) const;
    bool DoubleTap(Vector2Int pressed);
    void ForgetTaps();
    void SetDash(AbilityManager& player, Vector2 velocity);
    void CountAirDash(AbilityManager& player);
    bool IsCancelledByJump(const AbilityManager& player) const;
    void ForgetAirDash(AbilityManager& player);

    DashPlay dash{*this};
    bool isDashing = false;
    bool startedOnGround = false;
    int airDashCount = 0;
    bool checkAirDash = false;  ///< The last dash was in the air, so the next needs an air jump first.
    bool useCoolDown = false;
    float coolDownCounter = 0;
    std::optional<Vector2Int> pressedOld;  ///< The first press of a double tap.
    float doubleTapCounter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
