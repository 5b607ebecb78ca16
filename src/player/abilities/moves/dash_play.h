#pragma once

#include "player/abilities/damage/invulnerability.h"
#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

class Dash;

/// The motion of one dash, and what it hurts and is stopped by on the way.
class DashPlay {
public:
    explicit DashPlay(Dash& owner) : dash(owner) {}

    void Initialize();
    void Reset();
    void Begin(AbilityManager& player, Vector2 velocity);
    /// One frame. False once the dash is over.
    bool Execute(AbilityManager& player, Vector2& velocity);
    /// Takes away the speed that a dash up or down has left behind.
    void RestartFall(const AbilityManager& player, Vector2& velocity);

    Vector2 Backward(const AbilityManager& player) const { return player.world.box.right * -directionX; }

private:
    int GetPlayerDirectionX(const AbilityManager& player, float velX) const;
    void SetDashDirection(const AbilityManager& player);
    void AimWithButtons(const AbilityManager& player);
    /// True if there is more to come.
    bool Advance(AbilityManager& player, Vector2& velocity);
    void Move(AbilityManager& player, Vector2& velocity, float duration, bool mayFloat);
    void DealDamage(const WorldCollision& world);
    bool IsStopped(const WorldCollision& world) const;

    Dash& dash;
    Invulnerability invulnerability;
    int directionX = 0;
    Vector2 direction;
    Vector2 distance;       ///< 0 on an axis that keeps its own velocity.
    bool dontDash = false;  ///< It is over, but there is no room to stand yet.
    bool clearYNextFrame = false;
    float dashRateCounter = 0;
    float incCounter = 0;
    ColliderList overlapped;
    std::vector<Ref<Transform>> hit;  ///< Each is hurt once a dash.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
