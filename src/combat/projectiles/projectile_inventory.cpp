/*
 * Keeps a list of projectiles, one of them current, and shows that one's ammunition. Creation
 * makes the first entry current and gives each projectile a link back, through which it refreshes
 * the display when it starts. Lookups by name go through GetProjectile, whose null the callers
 * turn into false.
 */
#include "combat/projectiles/projectile_inventory.h"

#include <charconv>

#include "combat/projectiles/projectile_base.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text_label.h"

namespace Corvane::TaldorEngine {
namespace {

/// The shortest form without an exponent.
std::string PlainDecimal(float value) {
    // The largest float has 39 digits before the point, so 64 characters are enough. A value of 7
    // gives "7", and 2.5 gives "2.5".
    std::array<char, 64> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

}  // namespace

DESCRIBE(ProjectileInventory, Component, FIELDS(list, enableUI, image, textLabel), METHODS(SetUI),
         OVERLOAD(ChangeProjectileAmmo, ItemEventData&));

void ProjectileInventory::WhenCreated() {
    // If the first entry is empty, nothing is current and SetUI leaves the display alone until
    // SetProjectile succeeds.
    if (!list.empty()) currentProjectile = list.front();
    for (ProjectileBase* projectile : list) {
        if (projectile) projectile->inventory = this;
    }
    SetUI();
}

void ProjectileInventory::SetUI() const {
    const ProjectileBase* shown = currentProjectile;
    if (!enableUI || !shown) return;
    if (image) image->SetFillAmount(shown->AmmoPercent());
    if (textLabel) textLabel->SetText(PlainDecimal(shown->AmmoCount()) + " / " + PlainDecimal(shown->AmmoMax()));
}

ProjectileBase* ProjectileInventory::GetProjectile(Name name) const {
    for (ProjectileBase* projectile : list) {
        if (projectile && projectile->projectileName == name) return projectile;
    }
    return nullptr;
}

bool ProjectileInventory::SetProjectile(Ref<ProjectileBase>& slot, Name name) {
    ProjectileBase* projectile = GetProjectile(name);
    if (!projectile) return false;
    slot = currentProjectile = projectile;
    SetUI();
    return true;
}

bool ProjectileInventory::ChangeProjectileAmmo(Name name, float value) {
    ProjectileBase* projectile = GetProjectile(name);
    if (projectile) projectile->ChangeAmmo(value);
    // True says that the name was found, not that the amount changed.
    return projectile != nullptr;
}

void ProjectileInventory::ChangeProjectileAmmo(ItemEventData& item) {
    item.success = ChangeProjectileAmmo(Name(item.genericString), item.genericFloat);
}

}  // namespace Corvane::TaldorEngine
