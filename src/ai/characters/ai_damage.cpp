/*
 * Turns contact with an AI's trigger into lost health and a push, using the AIDamagePack of the
 * AIBase on the same object. The pack is read at each contact, so changed damage or a pause counts
 * from the next one.
 */
#include "ai/characters/ai_damage.h"

#include "ai/characters/ai_base.h"
#include "core/utility/clock.h"
#include "world/health/damage.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(AIDamagePack, Record,
         FIELDS(layer, direction, canDealDamage, pauseTimer, damage, force, counter, damageFoldOut, pauseDamage,
                pauseDamageTimer));
DESCRIBE(AIDamage, Component);

void AIDamagePack::PauseTimer() {
    if (pauseDamageTimer && Corvane::Clock::Timer(counter, pauseTimer)) pauseDamageTimer = false;
}

void AIDamage::WhenCreated() { aiBase = Owner().Find<AIBase>(); }

void AIDamage::Hurt(const Collider& other) const {
    if (!aiBase) return;
    const AIDamagePack& pack = aiBase->damage;
    if (pack.pauseDamage || pack.pauseDamageTimer || !pack.layer.Contains(other.Owner().Layer())) return;

    Transform& target = other.GetTransform();
    const Vector2 push = Damage::Direction(GetTransform(), target, pack.direction).XY() * pack.force;
    // Negative, since the call adds to health: damage 2 at difficulty 1.5 gives -3. The push is
    // not scaled by difficulty.
    Health::IncrementHealth(GetTransform(), target, -pack.damage * difficulty, push);
}

}  // namespace Corvane::TaldorEngine::AI
