#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine {
class Health;
}

namespace Corvane::TaldorEngine::ThePlayer {

class Vehicle;

/// Rides a vehicle that the player falls onto. Its buttons then drive the vehicle, which carries it on a seat, until
/// the exit button or its death lets it off. It may not climb straight back on: first it must leave the vehicle or
/// touch the ground.
class Passenger final : public ResettingAbility {
    DESCRIBED(Passenger);

public:
    LayerMask vehicleLayer;  ///< Where vehicles are looked for.
    Name exit;               ///< The button; it is read although the rider's buttons are blocked.
    bool exitOnDeath = false;
    Event<> onExit;  ///< By the button, or by death.

    bool isDead() const;
    bool Riding() const { return static_cast<bool>(vehicle); }
    /// Gets off without a word, as a scene event may ask.
    void ExitVehicle();

private:
    void Initialize(Player& playerRef) override;
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool WantsToExit(const AbilityManager& manager) const;
    /// Mounts a vehicle just beneath the falling player.
    bool Search(const AbilityManager& manager, Vector2 velocity);
    /// Nothing of the vehicle it left lies right beneath it.
    bool ExitCollider(const AbilityManager& manager);
    /// The vehicle it rode has been destroyed.
    bool LostVehicle() const { return vehicle != Ref<Vehicle>() && !vehicle; }

    Ref<Player> player;
    Ref<Health> health;
    Ref<Vehicle> vehicle;
    Ref<Collider> vehicleCollider;  ///< Kept after a dismount, so as not to remount it at once.
    bool isExiting = false;
    bool blockedInput = false;  ///< The ride blocked the rider's buttons, and must give them back.
    HitList results;
    ContactFilter filter2D;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
