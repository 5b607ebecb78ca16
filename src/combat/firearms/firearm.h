#pragma once

#include "combat/firearms/charged_projectile.h"
#include "combat/firearms/default_projectile.h"
#include "combat/firearms/line_of_sight.h"
#include "combat/firearms/rotate_weapon.h"
#include "core/characters/tool.h"

namespace Corvane::TaldorEngine {

enum class StopType { OnShoot, Always };

/// A ranged weapon. It aims and fires by itself, late in the frame; a player needs the Firearms ability to use it.
class Firearm final : public Tool {
    DESCRIBED(Firearm);

public:
    Ref<Transform> firePoint;
    DefaultProjectile defaultProjectile;
    ChargedProjectile chargedProjectile;
    Ref<ProjectileInventory> projectileInventory;
    RotateWeapon rotate;
    LineOfSight lineOfSight;
    bool turnOffNearWall = false;  ///< It does not fire while its barrel is in a wall.
    bool stopVelocity = false;     ///< Roots a holder that is on the ground.
    StopType stopType = StopType::OnShoot;
    float stopTime = 0.25f;
    Event<> onActivated;

    /// Fires in this frame as if the button were down.
    void Shoot() { fireNow = true; }
    void ChangeDefaultProjectile(ProjectileBase* projectile) { defaultProjectile.projectile = projectile; }
    void ChangeChargeProjectile(ProjectileBase* projectile) { chargedProjectile.projectile = projectile; }
    void ChangeAmmo(float value);
    Vector2 Aim() const { return GetTransform().Right().XY(); }

    /// For its two kinds of shot: advances their fire-rate `counter`, and says whether a shot left.
    bool FireProjectile(ProjectileBase* projectile, TaldorEngine::Recoil& recoil, bool fire, float& counter);

    void ResetAll() override;
    bool ToolActive() override;
    float ToolValue() const override;
    bool ChangeProjectile(Name name) override;
    void Recoil(Vector2& velocity, AnimationSignals& signals) override;
    bool IsRecoiling() const override;
    void TurnOff(ThePlayer::AbilityManager& player) override;
    void LateExecute(ThePlayer::AbilityManager& player, Vector2& velocity) override;
    void AnimationComplete() override { TellGates(&WaitForAnimation::AnimationComplete); }
    void ShootAndAnimationComplete() override { TellGates(&WaitForAnimation::ShootAndAnimationComplete); }
    void ShootAndWaitForAnimation() override { TellGates(&WaitForAnimation::ShootAndWaitForAnimation); }

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void ToolOnEnable() override;
    void EachLateFrame() override;

    bool CanUseWeapon(const ProjectileBase& projectile);
    bool IsInWall() const;
    void StopHolder(ThePlayer::AbilityManager& player, Vector2& velocity);
    void TellGates(void (WaitForAnimation::*cue)());

    bool fireNow = false;
    bool canStop = false;
    float startStopCount = 0;
};

}  // namespace Corvane::TaldorEngine
