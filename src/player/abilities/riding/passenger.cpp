/*
 * Puts a falling player onto a vehicle beneath it, then holds it still with its buttons blocked
 * until it gets off. IsAbilityRequired runs the cycle in order: it ends the wait after an exit,
 * notices a lost vehicle, checks for a wish to leave, and only then searches. Leaving goes through
 * ExitVehicle, which releases both the vehicle and the input block.
 */
#include "player/abilities/riding/passenger.h"

#include "player/abilities/riding/vehicle.h"
#include "player/player.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// How far beneath its feet a rider that got off still finds the vehicle.
constexpr float exitReach = 0.1f;
constexpr int maxExitHits = 10;

}  // namespace

DESCRIBE(Passenger, Ability, FIELDS(vehicleLayer, exit, exitOnDeath, onExit), METHODS(ExitVehicle),
         WATCHED(riding, Riding), WATCHED(isExiting, isExiting));

// A player without a Health never counts as dead.
bool Passenger::isDead() const { return health && health->GetValue() <= 0; }

void Passenger::Initialize(Player& playerRef) {
    player = playerRef;
    health = Owner().Find<Health>();
    filter2D = ContactFilter::WithTriggers(vehicleLayer);
    results.reserve(maxExitHits);
}

void Passenger::ExitVehicle() {
    if (vehicle) vehicle->Dismount();
    vehicle = nullptr;
    // Lifts the block only if the ride had set it, so that calling this without a ride leaves
    // other blocks in place.
    if (std::exchange(blockedInput, false)) player->BlockInput(false);
    player->abilities.onVehicle = false;
}

void Passenger::Reset(AbilityManager&) {
    ExitVehicle();
    isExiting = false;
}

bool Passenger::IsAbilityRequired(AbilityManager& manager, Vector2& velocity) {
    // Stands before the pause test, so that the wait can end while the ability is paused.
    if (isExiting && (manager.ground() || ExitCollider(manager))) isExiting = false;
    if (pause) return false;
    // A destroyed vehicle reads as empty, so without this step the rider's buttons would stay
    // blocked.
    if (LostVehicle()) Reset(manager);
    if (vehicle && WantsToExit(manager)) {
        Reset(manager);
        onExit.Raise();
        // Set after Reset, which clears it. Until the player lands or gets clear, Search refuses
        // the collider it has just left.
        isExiting = true;
        return false;
    }
    return vehicle || Search(manager, velocity);
}

// The button is not heeded while the game stands still, for a pause would give the rider back the block it had.
bool Passenger::WantsToExit(const AbilityManager& manager) const {
    return (Time::Delta() != 0 && manager.inputs.PressedUnblocked(exit)) || (exitOnDeath && isDead());
}

bool Passenger::Search(const AbilityManager& manager, Vector2 velocity) {
    if (vehicle || manager.ground() || velocity.y > 0) return false;
    const BoxInfo& box = manager.world.box;
    const float deltaTime = Time::Delta();
    const Vector2 origin = box.bottomCenter() + box.right * (velocity.x * deltaTime);
    // The ray starts where this frame's sideways motion takes the feet and reaches as far as the
    // fall: at a speed of -10 and a frame of 0.02 seconds, 0.2 plus the skin. A fast fall thus
    // does not skip a thin vehicle.
    const Hit hit = Physics::CastRay(origin, -box.up, std::abs(velocity.y * deltaTime) + box.skin.y, vehicleLayer);
    if (!hit) return false;
    Vehicle* found = hit.collider->Owner().Find<Vehicle>();
    if (!found || (isExiting && hit.collider == vehicleCollider)) return false;

    vehicle = found;
    found->Mount(*this, *player);
    isExiting = false;
    vehicleCollider = hit.collider;
    if (auto* ridden = found->Owner().Find<Player>()) manager.signals.SetDirection(ridden->signals.characterDirection);
    return true;
}

bool Passenger::ExitCollider(const AbilityManager& manager) {
    const BoxInfo& box = manager.world.box;
    const int hits = Physics::CastRay(box.bottomCenter(), -box.up, exitReach, filter2D, results);
    for (int i = 0; i < std::min(hits, maxExitHits); ++i) {
        if (results[i].collider == vehicleCollider) return false;
    }
    return true;
}

void Passenger::ExecuteAbility(AbilityManager& manager, Vector2& velocity, bool) {
    manager.onVehicle = true;
    // Repeated each frame of the ride; the flag tells ExitVehicle that there is a block to lift.
    player->BlockInput(blockedInput = true);
    velocity = Vector2::zero;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
