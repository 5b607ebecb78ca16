#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Takes the player's movement away for a moment, and sends it along a path that slows evenly to a stop.
class ForcedMove : public Ability {
    DESCRIBED(ForcedMove);

public:
    float distanceX = 2;
    float jumpForce = 5;

    bool IsRunning() const { return isRunning; }

    void Reset(AbilityManager& player) override { ResetPush(player); }
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;

protected:
    void Begin(Vector2 pushDirection, float seconds);
    void ResetPush(AbilityManager& player);

    bool IsFirstFrame() const { return counter == 0 && Time::Delta() != 0; }
    /// A move of no time has no path, and so no motion left at its end to read.
    bool HasDuration() const { return duration > 0; }
    static void Kick(AbilityManager& player, Vector2& velocity, float upwardSpeed);
    /// One frame of the sideways move. False, with the velocity untouched, once the time is up.
    bool Advance(Vector2& velocity);

    Vector2 direction;
    float speedX = 0;
    int facing = 0;  ///< The player's, as the move began.

private:
    /// The player counts as pushed while any of its forced moves runs.
    static void PublishFlags(AbilityManager& player);

    bool isRunning = false;
    bool justBegan = false;
    float duration = 0;
    float deceleration = 0;
    float counter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
