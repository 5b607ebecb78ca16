/*
 * Pays for shots out of a limited count, and keeps that count in storage under `saveKey`.
 */
#include "combat/projectiles/ammunition.h"

#include "combat/projectiles/projectile_inventory.h"
#include "core/save/storage.h"
#include "world/variables/save_records.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Ammunition, Record, FIELDS(type, ammunition, max, save, saveKey, onAmmoEmpty, onAmmoReload));

bool Ammunition::Consume(int rate, ProjectileInventory* inventory) {
    const auto wanted = static_cast<float>(rate);
    // With 2 units left, a discrete shot of 5 grants 2, and the clamp in `Change` then leaves 0.
    // The other types grant the full rate.
    available = type == AmmoType::Discrete ? std::min(ammunition, wanted) : wanted;
    if (!EnoughAmmo()) {
        onAmmoEmpty.Raise();
        return false;
    }
    // Continuous fire pays for the frame's time, whatever the rate.
    if (type != AmmoType::Infinite) Change(type == AmmoType::Discrete ? -wanted : -Time::Delta(), inventory);
    return true;
}

void Ammunition::Change(float amount, ProjectileInventory* inventory) {
    ammunition = Maths::Clamp(ammunition + amount, 0.f, max);
    if (inventory) inventory->SetUI();
}

void Ammunition::RestoreValue() {
    if (!IsKept()) return;
    // The present count goes in as the value to fall back on.
    ammunition = Storage::Load(SaveFloat{ammunition}, Storage::CurrentFolder(), saveKey).value;
    restored = true;
}

void Ammunition::Save() const {
    // Nothing is written before `RestoreValue` has run.
    if (IsKept() && restored) Storage::Save(SaveFloat{ammunition}, Storage::CurrentFolder(), saveKey);
}

}  // namespace Corvane::TaldorEngine
