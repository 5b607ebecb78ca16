#include "player/abilities/moves/dash_play.h"

#include "core/utility/clock.h"
#include "core/utility/util.h"
#include "player/abilities/moves/dash.h"
#include "player/abilities/moves/posture.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {

void DashPlay::Initialize() { invulnerability.Initialize(dash.Owner()); }

void DashPlay::Reset() {
    clearYNextFrame = dontDash = false;
    dashRateCounter = Maths::infinity;
    incCounter = 0;
    invulnerability.End();
}

void DashPlay::Begin(AbilityManager& player, Vector2 velocity) {
    hit.clear();
    directionX = GetPlayerDirectionX(player, velocity.x);
    SetDashDirection(player);
    if (dash.crouch) player.world.box.ChangeColliderHeight(dash.crouchHeight);
    if (!dash.canTakeDamage) invulnerability.Begin();
}

bool DashPlay::Execute(AbilityManager& player, Vector2& velocity) {
    // An instant dash needs a frame with some time in it.
    if (dash.type == DashType::Instant && Time::Delta() == 0) return true;
    if (!dontDash && Advance(player, velocity) && !IsStopped(player.world)) return true;

    if (dash.crouch && player.crouching()) {
        dontDash = !HasHeadroom(player.world, OverlappedPlatform::Blocks);
        if (dontDash) {
            player.signals.Set("crouch"_name);
            return true;
        }
        StandUp(player);
    }
    invulnerability.End();
    return false;
}

void DashPlay::RestartFall(const AbilityManager& player, Vector2& velocity) {
    if (std::exchange(clearYNextFrame, false)) velocity.y = player.gravityEffect();
}

int DashPlay::GetPlayerDirectionX(const AbilityManager& player, float velX) const {
    if (velX == 0 && dash.dashInPlace) return 0;
    if (player.world.onWall()) return player.world.leftWall ? 1 : -1;
    if (velX == 0) return player.playerDirection;
    return velX > 0 ? 1 : -1;
}

void DashPlay::SetDashDirection(const AbilityManager& player) {
    switch (dash.directionType) {
        case DashDirection::HorizontalAxis:
            direction = Vector2(directionX, 0);
            distance = {dash.dashDistance, 0};
            break;
        case DashDirection::MultiDirectional: AimWithButtons(player); break;
        case DashDirection::Mouse: {
            const Vector2 head = player.world.box.topCenter();
            direction = (Util::MousePosition(head) - head).Normalized();
            distance = Vector2::one * dash.dashDistance;
        }
    }
}

void DashPlay::AimWithButtons(const AbilityManager& player) {
    const UserInputs& inputs = player.inputs;
    Vector2 aim(inputs.Holding(dash.right) - inputs.Holding(dash.left),
                inputs.Holding(dash.up) - inputs.Holding(dash.down));
    if (aim == Vector2::zero || (aim.x != 0 && player.world.onWall())) aim.x = directionX;
    direction = aim * Vector2(player.world.box.right.x, player.world.box.up.y);
    distance = Vector2(std::abs(aim.x), std::abs(aim.y)).Normalized() * dash.dashDistance;
}

bool DashPlay::Advance(AbilityManager& player, Vector2& velocity) {
    if (dash.type == DashType::Instant) {
        Move(player, velocity, Time::Delta(), dash.directionType == DashDirection::HorizontalAxis);
        return false;
    }
    if (dash.time == 0 || !Clock::TimerInverse(incCounter, dash.time)) return false;
    Move(player, velocity, dash.time, true);
    return true;
}

void DashPlay::Move(AbilityManager& player, Vector2& velocity, float duration, bool mayFloat) {
    const bool movesX = distance.x != 0;
    const bool movesY = distance.y != 0;
    if (movesX) velocity.x = distance.x / duration * direction.x * player.dashBoost;
    if (movesY) {
        velocity.y = distance.y / duration * direction.y;
        clearYNextFrame = true;
    } else if (mayFloat && dash.nullifyGravity && !player.world.onGround) {
        velocity.y = std::max(velocity.y, 0.f);
    }
    player.signals.Set("dashing"_name);
    player.signals.Set("dashX"_name, movesX);
    player.signals.Set("dashY"_name, movesY);
    player.signals.Set("dashDiagonal"_name, movesX && movesY);

    if (dash.canDealDamage) DealDamage(player.world);
    if (direction.x != 0) {
        player.playerDirection = direction.x > 0 ? 1 : -1;
        player.signals.SetDirection(player.playerDirection);
    }
    if (Clock::Every(dashRateCounter, dash.onDashRate))
        dash.onDash.Raise(dash.EffectHere(player, dash.worldEffect, direction));
}

void DashPlay::DealDamage(const WorldCollision& world) {
    Physics::OverlapCollider(*world.boxCollider, ContactFilter::WithTriggers(dash.damageLayer), overlapped);
    for (const Collider* collider : overlapped) {
        if (!collider) continue;
        const Ref<Transform> target = collider->GetTransform();
        if (std::ranges::find(hit, target) != hit.end()) continue;
        hit.push_back(target);
        Health::IncrementHealth(world.transform, target, -dash.damage, direction);
    }
}

bool DashPlay::IsStopped(const WorldCollision& world) const {
    const bool facesWall = (world.leftWall && direction.x < 0) || (world.rightWall && direction.x > 0);
    if (facesWall && direction.y == 0) return true;
    if (world.onCeiling && direction.x == 0 && direction.y > 0) return true;
    if (!dash.exitOnContact) return false;
    if (world.onWall()) return true;
    const Bounds bounds = world.boxCollider->WorldBounds();
    return static_cast<bool>(Physics::CastBox(bounds.center.XY(), bounds.Size().XY(), world.box.angle(), direction,
                                              dash.dashDistance * Time::Delta(), dash.exitLayer));
}

}  // namespace Corvane::TaldorEngine::ThePlayer
