#pragma once

#include "combat/projectiles/projectile_base.h"

namespace Corvane::TaldorEngine {

enum class OnTriggerRelease { DeactivateSceneObject, LeaveAsIs };

/// A projectile that is its own object, and lasts for as long as it is fired in every frame.
class SustainedProjectile : public ProjectileBase {
    DESCRIBED(SustainedProjectile);

public:
    LayerMask layer;
    float hitRate = 0;  ///< Seconds of firing between two doses of damage.
    OnTriggerRelease release = OnTriggerRelease::DeactivateSceneObject;
    Event<> onFire;  ///< In every frame of firing.

    void Execute() override;
    void ResetAll() override;
    void Activate(bool value) override { Owner().SetActive(value); }

protected:
    void WhenStarted() override;
    /// One frame of firing, for `cost` units of ammunition.
    bool Sustain(Vector2 position, Quaternion rotation, int cost);
    /// Finds what it touches, once it is in place.
    virtual void Scan(Vector2 direction) = 0;
    virtual void LetGo() = 0;
    /// Advances the wait for the next dose.
    bool DoseIsDue();
    bool Hurt(Ref<Transform> target, Vector2 direction) const;

private:
    float hitCounter = 0;
    bool activated = false;  ///< It was fired since the level's last frame.
    bool wasActivated = false;
};

}  // namespace Corvane::TaldorEngine
