#pragma once

#include "core/utility/deadline.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Jumps from the ground and in the air, with air momentum and gliding. The player's gravity sets how high.
class Jump final : public Ability {
    DESCRIBED(Jump);

public:
    ButtonTrigger buttonTrigger = ButtonTrigger::OnHold;  ///< For the ground; an air jump always takes a fresh press.
    float jumpBuffer = 0.25f;  ///< Seconds for which a press in the air stays good for the landing.
    float coyoteTime = 0.05f;  ///< Seconds after walking off an edge in which a jump still starts.
    float minJumpHeight = 0;   ///< How much further it rises once the button is let go; 0 never cuts it short.
    float jumpHeight = 0;      ///< Only for other components to read.
    float airMomentum = 0;     ///< Above 0: the share of its ground speed that a jump keeps.

    int airJumps = 0;
    float airJumpScale = 1;
    bool jumpFromFall = false;  ///< Walking off an edge allows air jumps and gliding too.

    Name glideButton;
    float glideScale = 0;           ///< The share of gravity that gliding cancels; 0 turns gliding off.
    float glideBoost = 0.15f;       ///< The share of a jump's speed with which a glide begins.
    bool glideImmediately = false;  ///< Without using up the air jumps first.

    Name jumpWE;
    Name airJumpWE;
    EventEffect onJump;
    EventEffect onAirJump;

    void SetAirJump(int value) { airJumps = value; }
    void SetAirJumpScale(float value) { airJumpScale = value; }
    void SetAirGlide(float value) { glideScale = value; }
    void GlideImmediately(bool value) { glideImmediately = value; }

private:
    /// What lasts from take-off to landing.
    struct Armed {
        bool cut = false;
        bool airJumps = false;
        bool glide = false;
        bool momentum = false;

        bool Any() const { return cut || airJumps || glide || momentum; }
    };

    void Initialize(Player& player) override;
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void TakeRefill(AbilityManager& player, Vector2 velocity);
    void ArmAfterFall(const AbilityManager& player);
    void ArmForFlight(int airJumpsUsed);
    void NoteTakeOff(const AbilityManager& player);
    bool CanStart(const AbilityManager& player) const;
    void Start(AbilityManager& player, Vector2& velocity);
    void CutShort(Vector2& velocity);
    void KeepMomentum(AbilityManager& player, Vector2& velocity) const;
    void AirJump(AbilityManager& player, Vector2& velocity);
    void Glide(AbilityManager& player, Vector2& velocity);

    float maxJumpVel = 0;
    float minJumpVel = 0;
    Deadline buffer;
    Deadline coyote;
    Armed armed;
    int airJumpCount = 0;
    float jumpInputXRef = 0;  ///< The direction held at take-off.
    bool groundFall = false;  ///< It has stood on the ground since it was last armed by a fall.
    bool airGliding = false;
    bool checkRepress = false;
    bool jumpRefreshed = false;  ///< The button has been let go since take-off, as gliding requires.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
