#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

class Passenger;

/// Makes its player a vehicle: a character that lies idle, its buttons blocked, until a passenger lands on it, and
/// then answers the passenger's buttons and carries it on a seat.
class Vehicle final : public Ability {
    DESCRIBED(Vehicle);

public:
    Vector2 passengerPosition;  ///< The seat, from the vehicle's position; mirrored while it faces left.
    float mountTime = 0.5f;     ///< Seconds that "vehicleMounted" lasts.
    bool stopOnPassengerDeath = false;
    Event<> onMounted;

    /// Every other ability of the vehicle runs beside this one.
    bool ContainsException(Name) const override { return true; }

    /// For the passenger: takes it on, and gives the vehicle its buttons.
    void Mount(Passenger& passenger, Player& rider);
    /// For the passenger: lets it go. The vehicle blocks its buttons again in its next frame.
    void Dismount();
    bool HasPassenger() const { return static_cast<bool>(passengerRef); }
    Player* Rider() const { return passengerAbility; }

private:
    void Initialize(Player& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void LateExecute(AbilityManager& player, Vector2& velocity) override;
    void PostCollisionExecute(AbilityManager& player, Vector2 velocity) override;

    void Seat(AbilityManager& player, Vector2 displacement);

    Ref<Passenger> passengerRef;
    Ref<Player> passengerAbility;  ///< The passenger's player.
    Ref<Player> playerRef;         ///< Its own.
    float counter = 0;             ///< Seconds since the passenger mounted.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
