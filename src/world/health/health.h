#pragma once

#include "core/collision/world_collision.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine {

/// Makes an object something that can be hurt and healed, through IncrementHealth.
///
/// While it cannot be hurt, the object is on a layer that attacks do not look at.
class Health final : public WorldFloat, public LayerKeeper {
    DESCRIBED(Health);

public:
    static constexpr int unhittableLayer = 2;

    /// Every health that has been enabled in this level.
    static inline std::map<Ref<Transform>, Ref<Health>> health;

    float recoveryTime = 0.1f;  ///< Seconds for which it cannot be hurt again.
    bool hasShield = false;
    int shieldDirection = 1;      ///< 1 shields the front, -1 the back.
    bool readImpactOnly = false;  ///< Hits only raise `onImpact`.
    bool block = false;           ///< A hit takes its toll, but the attacker is told that it did not count.
    Platform::Name impactWE;
    EventEffect onShield;
    EventEffect onImpact;

    int originLayer = 0;
    int currentLayer = 0;  ///< Where the object belongs while it can be hurt.

    /// Hurts with a negative amount and heals with a positive one. `direction` is the push, scaled by the attacker's
    /// force. True if the hit counted.
    static bool IncrementHealth(Ref<Transform> from, Ref<Transform> to, float amount, Vector2 direction);
    /// Hits the first `hits` colliders, pushing each away from `origin`. True if any hit counted.
    static bool HitContactResults(Ref<Transform> aggressor, const ColliderList& contactResults, int hits, float damage,
                                  float damageForce, Vector2 origin);
    static bool IsDamageable(Ref<Transform> transform);
    /// Null for an object without a registered health.
    static Health* Of(Ref<Transform> transform);

    bool cantTakeDamage() const { return Owner().Layer() == unhittableLayer; }
    void CanTakeDamage(bool value) { Owner().SetLayer(value ? currentLayer : unhittableLayer); }
    bool Recovering() const { return recoveryTime > 0 && cantTakeDamage(); }
    /// One frame of recovery; true ends it at once.
    void Recover(bool gameReset);

    void HasShield(bool value) { hasShield = value; }
    void HideLayer(bool isHiding) override;
    /// Only a health that saves is refilled.
    void Reset() override;

private:
    void WhenCreated() override { originLayer = currentLayer = Owner().Layer(); }
    void Register() override;

    bool TakeHit(Ref<Transform> from, float amount, Vector2 direction);
    void ReportImpact(Ref<Transform> from, float amount, Vector2 direction);
    bool ShieldActive(Vector2 direction) const;
    void BeginRecovery();

    float counter = 0;
};

}  // namespace Corvane::TaldorEngine
