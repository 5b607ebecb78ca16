#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class ProjectileInventory;

enum class AmmoType {
    Discrete,    ///< Whole units a shot.
    Continuous,  ///< One unit for each second of firing.
    Infinite,
};

/// Counts and keeps what one projectile has left.
class Ammunition {
    DESCRIBED(Ammunition);

public:
    AmmoType type = AmmoType::Infinite;
    float ammunition = 10;
    float max = 100;
    bool save = false;
    std::string saveKey;
    Event<> onAmmoEmpty;
    Event<> onAmmoReload;

    float available = 0;  ///< How many bullets the last Consume granted.

    bool EnoughAmmo() const { return type == AmmoType::Infinite || ammunition > 0; }
    /// Pays for a shot of `rate` bullets. Whatever is left is enough for one more shot.
    bool Consume(int rate, ProjectileInventory* inventory);
    /// Stays between 0 and `max`, and redraws the inventory's display.
    void Change(float amount, ProjectileInventory* inventory);

    /// Without a readable record, the count stays.
    void RestoreValue();
    void Save() const;

private:
    bool IsKept() const { return save && !saveKey.empty(); }

    bool restored = false;  ///< Until then the count is the designer's, which must not replace the player's.
};

}  // namespace Corvane::TaldorEngine
