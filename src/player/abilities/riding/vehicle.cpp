#include "player/abilities/riding/vehicle.h"

#include "core/utility/clock.h"
#include "player/abilities/riding/passenger.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Vehicle, Ability, FIELDS(passengerPosition, mountTime, stopOnPassengerDeath, onMounted),
         WATCHED(hasPassenger, HasPassenger));

void Vehicle::Initialize(Player& player) {
    playerRef = player;
    player.isVehicle = true;
    player.BlockInput(true);
}

void Vehicle::Mount(Passenger& passenger, Player& rider) {
    passengerRef = passenger;
    passengerAbility = rider;
    counter = 0;
    playerRef->BlockInput(false);
    onMounted.Raise();
}

void Vehicle::Dismount() {
    passengerRef = nullptr;
    passengerAbility = nullptr;
}

// Only an empty vehicle blocks its buttons, so that a ridden one still heeds the blocks of a pause or a dialogue.
bool Vehicle::IsAbilityRequired(AbilityManager&, Vector2&) {
    if (pause) return false;
    if (!HasPassenger()) playerRef->BlockInput(true);
    return HasPassenger();
}

void Vehicle::LateExecute(AbilityManager&, Vector2& velocity) {
    if (stopOnPassengerDeath && passengerRef && passengerRef->isDead()) velocity = Vector2::zero;
}

void Vehicle::PostCollisionExecute(AbilityManager& player, Vector2 velocity) {
    if (!HasPassenger() || !passengerAbility) return;
    if (!Clock::TimerExpired(counter, mountTime)) player.signals.Set("vehicleMounted"_name);
    Seat(player, velocity);
}

void Vehicle::Seat(AbilityManager& player, Vector2 displacement) {
    const Vector3 position = GetTransform().Position();
    const float side = player.signals.characterDirection <= 0 ? -1.f : 1.f;
    const Vector2 seat = position.XY() + Vector2(passengerPosition.x * side, passengerPosition.y);
    passengerAbility->GetTransform().SetPosition(Vector3(seat, position.z));

    // Whichever of the two steps first, the rider shows the vehicle's motion rather than its own stillness.
    AnimationSignals& signals = passengerAbility->signals;
    signals.SetSignals(displacement, player.ground(), player.world.onWallStop());
    signals.forcedVelocity = displacement;
    signals.Set("onVehicle"_name);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
