/*
 * Spawns pooled effects in a pattern around its object, one round every rate seconds, and
 * deactivates the object when its time is up. Enabling it copies the current impact, if there is
 * one, and clears the counters, so that a reused instance starts afresh. Each spawn then writes a
 * name and a position into that copy and hands it to the controller. For the fan, sums that grow
 * each frame carry the spawn points outwards, bend them down and turn them.
 */
#include "combat/effects/area_effect.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(AreaEffect, Component,
         FIELDS(type, time, rate, radius, size, directions, speed, angle, offset, gravity, frequency, amplitude,
                rotationSpeed, offOnComplete, controller, effect, fixedPosition),
         METHODS(Activate, Circle, Box, Directional, Fixed, RotateToObjDirection));

void AreaEffect::WhenEnabled() {
    if (WorldEffectPool::currentImpact) impact.Copy(*WorldEffectPool::currentImpact);
    counterTime = counterLength = gravityEffect = rotationAngle = sineAngle = 0;
    // Starts full and not at zero, so that the first round does not wait.
    counterRate = rate;
    nextFixed = 0;
}

void AreaEffect::EachLateFrame() {
    if (type == AreaEffectType::Directional) {
        sineAngle += Time::Delta() * frequency;
        counterLength += Time::Delta() * speed;
        gravityEffect += Time::Delta() * gravity;
        rotationAngle += Time::Delta() * rotationSpeed;
    }
    // Comes before the check of the lifetime, so a round that falls due in the last frame still
    // spawns.
    if (Clock::Timer(counterRate, rate)) Activate();
    if (Clock::Timer(counterTime, time)) Owner().SetActive(false);
}

void AreaEffect::Activate() {
    WorldEffects* effects = WorldEffects::Choose(controller);
    if (!effects || effect.empty()) return;
    // Picked once a round, so all rays of a fan show the same effect.
    impact.name = WorldEffects::PickName(effect);
    switch (type) {
        case AreaEffectType::Circle: return Circle(effects);
        case AreaEffectType::Box: return Box(effects);
        case AreaEffectType::Directional: return Directional(effects);
        case AreaEffectType::Fixed: return Fixed(effects);
    }
}

void AreaEffect::Circle(WorldEffects* effects) {
    if (!effects) return;
    const Vector2 direction = Compute::RotateVector(Vector2::right, Random::Range(0.f, 360.f));
    // The distance is at least a quarter of the radius, which keeps the very centre free: a radius
    // of 3 gives 0.75 to 3.
    effects->Activate(ImpactAt(direction * (Random::Range(0.25f, 1.f) * radius)));
}

void AreaEffect::Box(WorldEffects* effects) {
    if (!effects) return;
    const float x = Random::Range(-size.x / 2, size.x / 2);
    const float y = Random::Range(-size.y / 2, size.y / 2);
    effects->Activate(ImpactAt({x, y}));
}

void AreaEffect::Directional(WorldEffects* effects) {
    if (!effects) return;
    // Centres the fan on its offset: three rays 15 degrees apart start at -15 and go on to 0 and
    // 15.
    const float firstAngle = offset - angle * (directions - 1) / 2 + rotationAngle;
    const float wave = amplitude > 0 ? std::sin(sineAngle) * amplitude : 0;
    for (int ray = 0; ray < directions; ++ray) {
        const Vector2 straight = RotateToObjDirection(Compute::RotateVector(Vector2::right, firstAngle + angle * ray));
        impact.direction = straight + Vector2::down * gravityEffect;
        // Outwards by the distance so far, and sideways by the wave. The bend is part of the
        // direction and is multiplied by the distance too; as both grow with time, the drop grows
        // with its square.
        effects->ActivateWithDirection(
            ImpactAt(impact.direction * counterLength + impact.direction.Perpendicular() * wave));
    }
}

void AreaEffect::Fixed(WorldEffects* effects) {
    if (!effects) return;
    if (nextFixed >= fixedPosition.size()) {
        // Reached only on the round after the last point, so that point has had its effect. An
        // empty list has to end here, as there is nothing to index below.
        if (offOnComplete || fixedPosition.empty()) return Owner().SetActive(false);
        nextFixed = 0;
    }
    effects->Activate(ImpactAt(RotateToObjDirection(fixedPosition[nextFixed++])));
}

// The result is the one shared packet and not a copy: the next call moves it, so it has to be used
// before that.
const ImpactPacket& AreaEffect::ImpactAt(Vector2 fromCentre) {
    impact.bottomPosition = GetTransform().PositionXY() + fromCentre;
    return impact;
}

Vector2 AreaEffect::RotateToObjDirection(Vector2 direction) const {
    const Vector3 euler = GetTransform().Euler();
    if (euler.z != 0) direction = Compute::RotateVector(direction, euler.z + 90);
    return Maths::Approximately(euler.y, 180) ? -direction : direction;
}

}  // namespace Corvane::TaldorEngine
