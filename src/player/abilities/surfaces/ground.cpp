#include "player/abilities/surfaces/ground.h"

#include "combat/areas/friction.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

using Interactables::FrictionType;

/// How many times faster the momentum changes while the player steers.
constexpr float steeringGrip = 4;
/// The speed at which a player who drops straight onto ice drifts off.
constexpr float firstDrift = 2;

}  // namespace

DESCRIBE(Ground, Ability, WATCHED(sliding, sliding));

// A player put back elsewhere is no longer on the surface; else a conveyor or ice would drive it until it landed.
void Ground::Reset(AbilityManager&) {
    jumping = false;
    Forget();
}

void Ground::Forget() {
    groundTransform = nullptr;
    groundRef = nullptr;
}

void Ground::EarlyExecute(AbilityManager& player, Vector2& velocity) {
    if (jumping) KeepMomentum(player, velocity);
    if (jumping || pause) return;
    if (!player.ground() && (isFriction() || velocity.y > 0)) {
        const bool hasMomentum = groundRef && !isFriction();
        Forget();
        if (hasMomentum) TakeOff(player, velocity);
        return;
    }
    FindSurface(player, velocity.x);
    if (groundRef) ApplySurface(player.signals, velocity);
}

bool Ground::isFriction() const { return groundRef && groundRef->type == FrictionType::Friction; }

void Ground::TakeOff(const AbilityManager& player, Vector2& velocity) {
    jumping = true;
    KeepMomentum(player, velocity);
}

void Ground::KeepMomentum(const AbilityManager& player, Vector2& velocity) {
    if (player.world.touchingASurface()) jumping = false;
    const float loss = speed * Time::Delta();
    sliding = Maths::MoveTowards(sliding, 0, loss);
    if (velocity.x == 0 || Compute::SameSign(velocity.x, sliding)) {
        velocity.x = sliding;
        return;
    }
    velocity.x += sliding;
    sliding = Maths::MoveTowards(sliding, 0, steeringGrip * loss);
}

void Ground::FindSurface(const AbilityManager& player, float velX) {
    const Ref<Transform> underfoot = player.world.verticalTransform;
    if (!underfoot || underfoot == groundTransform) return;
    if (!HasTag(underfoot, "Friction"_name)) {
        Forget();
        return;
    }
    if (!groundTransform) sliding = velX != 0 ? velX : firstDrift * player.playerDirection;
    groundTransform = underfoot;
    groundRef = underfoot->Owner().Find<Interactables::Friction>();
}

void Ground::ApplySurface(AnimationSignals& signals, Vector2& velocity) {
    const bool isIdle = velocity.x == 0;
    switch (groundRef->type) {
        case FrictionType::Friction:
            signals.Set("friction"_name);
            velocity.x *= groundRef->friction;
            break;
        case FrictionType::Slide:
            signals.Set("sliding"_name, isIdle);
            speed = groundRef->slideSpeed;
            sliding = Maths::MoveTowards(sliding, velocity.x, speed * Time::Delta() * (isIdle ? 1 : steeringGrip));
            velocity.x = sliding;
            break;
        case FrictionType::Auto:
            signals.Set("autoGround"_name, isIdle);
            sliding = groundRef->autoSpeed;
            // A conveyor to the left has a negative speed; the momentum it leaves must still fade, not grow.
            speed = std::abs(sliding);
            velocity.x += sliding;
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
