/*
 * Finds the health of a struck object in a table keyed by transform and decides what the hit does.
 * TakeHit asks in a fixed order: report only, still recovering, shielded, and only then a change
 * of the value. Recovery has no flag of its own: the object's layer is the state, and the world's
 * update calls Recover until the time is up.
 */
#include "world/health/health.h"

#include <memory_resource>

#include "core/characters/character.h"
#include "core/level/world_manager.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Health, WorldFloat,
         FIELDS(recoveryTime, hasShield, readImpactOnly, shieldDirection, impactWE, onShield, onImpact, block),
         METHODS(CanTakeDamage, HasShield, Recover, HideLayer), WATCHED(cantTakeDamage, cantTakeDamage));

Health* Health::Of(Ref<Transform> transform) {
    const auto found = health.find(transform);
    return found == health.end() ? nullptr : found->second.Get();
}

bool Health::IsDamageable(Ref<Transform> transform) {
    const Health* target = Of(transform);
    return target && !target->readImpactOnly;
}

bool Health::IncrementHealth(Ref<Transform> from, Ref<Transform> to, float amount, Vector2 direction) {
    Health* target = Of(to);
    return target && target->TakeHit(from, amount, direction);
}

bool Health::HitContactResults(Ref<Transform> aggressor, const ColliderList& contactResults, int hits, float damage,
                               float damageForce, Vector2 origin) {
    // A hit can set off another blast, which fills the same list; so this one works on a copy.
    const auto struck = std::span(contactResults).first(Maths::Clamp(hits, 0, static_cast<int>(contactResults.size())));
    // Short lists stay on the stack; a longer one spills to the heap. The buffer is declared
    // before `targets`, so it outlives them.
    std::array<std::byte, 64 * sizeof(Ref<Collider>)> room;
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    const std::pmr::vector<Ref<Collider>> targets(struck.begin(), struck.end(), &memory);

    bool counted = false;
    for (const Collider* collider : targets) {
        if (!collider) continue;
        Transform& target = collider->GetTransform();
        // With `|=` each target is still hit after one has counted; a short-circuiting `||` would
        // stop there.
        counted |=
            IncrementHealth(aggressor, target, damage, (target.PositionXY() - origin).Normalized() * damageForce);
    }
    return counted;
}

// With a `maxValue` of 5, an amount of -2 is dropped during recovery, while -5 goes through. A
// shielded hit returns before BeginRecovery, so it starts no recovery.
bool Health::TakeHit(Ref<Transform> from, float amount, Vector2 direction) {
    if (readImpactOnly) {
        ReportImpact(from, amount, direction);
        return true;
    }
    // What kills outright, such as a pit, does not wait for the recovery.
    if (Recovering() && std::abs(amount) < maxValue) return false;
    if (hasShield && ShieldActive(direction)) {
        onShield.Raise(BasicImpact(from, direction, 0));
        return false;
    }
    if (amount < 0) BeginRecovery();
    return IncrementValue(from, amount, direction) && !block;
}

void Health::ReportImpact(Ref<Transform> from, float amount, Vector2 direction) {
    onImpact.Raise(ImpactPacket::impact.Set(impactWE, GetTransform(), OwnCollider(), GetTransform().PositionXY(), from,
                                            direction, direction.x >= 0 ? 1 : -1, amount));
}

bool Health::ShieldActive(Vector2 direction) const {
    // Only 1 and -1 name a side; any other value shields nothing.
    if (shieldDirection != 1 && shieldDirection != -1) return false;
    const Character* character = Owner().Find<Character>();
    // A front shield on a character with direction 1 stops a push of x -2, as -2 x 1 x 1 is below
    // 0. A push straight up has x 0 and gets through.
    return character && direction.x * character->signals.characterDirection * shieldDirection < 0;
}

void Health::BeginRecovery() {
    // Without a world manager nothing would call Recover, and the object would stay unhittable.
    if (recoveryTime <= 0 || !WorldManager::get) return;
    counter = 0;
    CanTakeDamage(false);
    WorldManager::get->update.Add(this, &Health::Recover);
}

void Health::Recover(bool gameReset) {
    if (!gameReset && !Clock::Timer(counter, recoveryTime)) return;
    counter = 0;
    CanTakeDamage(true);
    if (WorldManager::get) WorldManager::get->update.Remove(this, &Health::Recover);
}

void Health::HideLayer(bool isHiding) {
    const int target = isHiding ? WorldManager::hideLayer : originLayer;
    if (Owner().Layer() != target) currentLayer = target;
    // During recovery only `currentLayer` changes; CanTakeDamage(true) moves the object there
    // afterwards.
    if (!cantTakeDamage() && Owner().Layer() != currentLayer) Owner().SetLayer(currentLayer);
}

void Health::Register() {
    // The first health registered for a transform keeps its place.
    if (!Of(GetTransform())) health[GetTransform()] = this;
    WorldFloat::Register();
}

void Health::Reset() {
    counter = 0;
    // Must come before CanTakeDamage, which puts the object on this layer.
    currentLayer = originLayer;
    CanTakeDamage(true);
    if (save && initialized) SetRefreshValue();
}

}  // namespace Corvane::TaldorEngine
