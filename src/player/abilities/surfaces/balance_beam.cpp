/*
 * Stops the player on ground that carries the beam's tag and lets it move only in timed steps.
 * ExecuteAbility swings the meter and reports it; a press then picks a step or a fall from the
 * meter's value. A step lasts several frames, and presses during it are ignored. Reset closes the
 * game and raises onEnd if it had begun.
 */
#include "player/abilities/surfaces/balance_beam.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Far enough to take the feet below the beam.
constexpr float drop = 0.1f;

}  // namespace

DESCRIBE(BalanceBeam, Ability,
         FIELDS(button, beamTag, difficultySpeed, moveTime, onBegin, onEnd, sliderValue, safeZone, dangerZone),
         WATCHED(isBalancing, isBalancing), WATCHED(meter, timer));

void BalanceBeam::Reset(AbilityManager&) {
    if (isBalancing) onEnd.Raise();
    isBalancing = false;
    step = Step::None;
    counter = timer = 0;
    sign = 1;
}

bool BalanceBeam::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    // A step under way skips the ground test, so it runs its full time even if the beam ends
    // beneath it.
    if (step != Step::None) return true;
    if (!player.world.onGround || beamTag.IsEmpty() || !HasTag(player.world.verticalTransform, beamTag)) {
        Reset(player);
    } else if (!isBalancing) {
        // Its listeners read the state from before the balancing.
        Reset(player);
        onBegin.Raise();
        isBalancing = true;
        beamDirection = player.playerDirection < 0 ? -1 : 1;
    }
    return isBalancing;
}

bool BalanceBeam::TurnOffAbility(AbilityManager& player) {
    FallThrough(player);
    // FallThrough returns early above solid ground, so the state is cleared here too. After a real
    // fall this second Reset does not raise onEnd again.
    Reset(player);
    return true;
}

void BalanceBeam::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    velocity.x = 0;
    const float meter = PingPong();
    sliderValue.Raise(meter);
    player.signals.Set("balanceBeam"_name);
    if (step == Step::None && player.inputs.Pressed(button)) Press(player, meter);
    if (step != Step::None) TakeStep(player, velocity);
}

float BalanceBeam::PingPong() {
    timer = Maths::Clamp01(timer + Time::Delta() * difficultySpeed * sign);
    // The clamp yields exactly 0 or 1 at the ends, so these equality tests are sure to turn the
    // meter round.
    if (timer == 0) sign = 1;
    if (timer == 1) sign = -1;
    return timer;
}

void BalanceBeam::Press(AbilityManager& player, float meter) {
    // With a safeZone of 0.4 and a dangerZone of 0.3 this is 0.15. Measured from the nearer end,
    // less than 0.15 falls, from there to 0.3 steps back, and the rest steps forward: a meter of
    // 0.8 is 0.2 from its end, so it steps back.
    const float fallZoneLeft = (1 - Maths::Clamp01(safeZone + dangerZone)) / 2;
    const float fromEnd = std::min(meter, 1 - meter);
    if (fromEnd < fallZoneLeft) return FallThrough(player);
    counter = 0;
    step = fromEnd < fallZoneLeft + dangerZone / 2 ? Step::Backward : Step::Forward;
}

void BalanceBeam::TakeStep(AbilityManager& player, Vector2& velocity) {
    const bool isForward = step == Step::Forward;
    player.signals.Set(isForward ? "balanceBeamForward"_name : "balanceBeamBackward"_name);
    // Keeps the player facing along the beam while it moves the other way.
    if (!isForward) player.signals.ForceDirection(beamDirection);
    velocity.x = std::abs(player.walk.speed) * (isForward ? beamDirection : -beamDirection);
    if (Clock::Timer(counter, moveTime)) step = Step::None;
}

void BalanceBeam::FallThrough(AbilityManager& player) {
    WorldCollision& world = player.world;
    if (!isBalancing || IsRealGround(world.box)) return;
    GetTransform().Move(world.box.down * drop);
    world.onGround = false;
    // The transform has just been moved, so the box must catch up before more rays are cast from
    // it.
    world.box.Update();
    Reset(player);
}

bool BalanceBeam::IsRealGround(const BoxInfo& box) {
    const ContactFilter filter = ContactFilter::WithTriggers(WorldManager::collisionMask);
    // An edge collider is taken for the beam itself; a hit on another kind means ground that the
    // drop would push the player into.
    const auto isSolid = [](const Hit& hit) { return !As<EdgeCollider>(hit.collider.Get()); };
    for (int ray = 0; ray < box.rays.y; ++ray) {
        Physics::CastRay(box.VerticalRayOrigin(-1, ray, 0), box.down, box.skin.y + drop, filter, results);
        if (std::ranges::any_of(results, isSolid)) return true;
    }
    return false;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
