#pragma once

#include "core/events/item_event_data.h"

namespace Platform {
class Image;
class TextLabel;
}  // namespace Platform

namespace Corvane::TaldorEngine {

class ProjectileBase;

/// The projectiles that a firearm can switch between, and the display of the current one's ammunition.
class ProjectileInventory final : public Component {
    DESCRIBED(ProjectileInventory);

public:
    std::vector<Ref<ProjectileBase>> list;
    bool enableUI = false;
    Ref<Platform::Image> image;          ///< Filled as far as the ammunition is.
    Ref<Platform::TextLabel> textLabel;  ///< Reads "7 / 100".

    void SetUI() const;
    ProjectileBase* GetCurrentProjectile() const { return currentProjectile; }

    // A name stands for the first projectile that has it. An unknown one gives null or false, and changes nothing.
    ProjectileBase* GetProjectile(Name name) const;
    /// Puts it in `slot`, and on the display.
    bool SetProjectile(Ref<ProjectileBase>& slot, Name name);
    bool ChangeProjectileAmmo(Name name, float value);
    void ChangeProjectileAmmo(ItemEventData& item);

private:
    void WhenCreated() override;

    Ref<ProjectileBase> currentProjectile;
};

}  // namespace Corvane::TaldorEngine
