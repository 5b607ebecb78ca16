/*
 * Keeps the state of a zip line ride and passes it to the lines, which move the rider. Each time
 * the ability is asked for, the line search receives the ZipInfo and the velocity, and the ability
 * is required while some line's entry is latched. The slide and its fading after the line share
 * `counter` and `gravityMomentum`.
 */
#include "player/abilities/climbing/ziplining.h"

#include "combat/verlet/zipline.h"
#include "core/maths/compute.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(ZipInfo, Record,
         FIELDS(yOffset, zipSpeed, jumpForce, canRelatch, exitButton, useGravity, exit, onEndWE, onStartWE, onEnd,
                onStart, zipIndex, counter, playerDirection, gravityMomentum, exitMomentum),
         WATCHED(active, Active));
DESCRIBE(Ziplining, Ability, FIELDS(zip));

bool ZipInfo::Active() const {
    return std::ranges::any_of(state, [](const auto& entry) { return entry.second == PlankState::Latched; });
}

void ZipInfo::Reset() {
    state.clear();
    gravityMomentum = 0;
    exitMomentum = false;
}

void ZipInfo::Enter(const AbilityManager& player, Interactables::Zipline& line, int segment) {
    // Clearing the map first leaves the new line as its only entry, so two are not latched at
    // once.
    Reset();
    zipIndex = segment;
    state[line] = PlankState::Latched;
    onStart.Raise(player.Effect(onStartWE, player.world.box.up));
}

void ZipInfo::OnEndEvent(const AbilityManager& player) {
    gravityMomentum = 0;
    onEnd.Raise(player.Effect(onEndWE, player.world.box.up));
}

bool ZipInfo::AutoSlideToCenter(int slopeUp, float slideSpeed, Vector2& velocity) {
    const bool goingUp = Compute::SameSign(static_cast<float>(slopeUp), playerDirection);
    if (!useGravity) return goingUp;
    // Facing uphill rewinds the slide to its slow start, while moving downhill under the rider's
    // own speed sets it to the end, so that letting go slides on at full speed. At a slide speed
    // of 10, a rest start goes from 1 to 10.
    if (goingUp || velocity.x != 0) {
        gravityMomentum = 0;
        counter = goingUp ? 0 : 1;
    } else {
        const float fullSpeed = playerDirection * slideSpeed;
        gravityMomentum = velocity.x = Compute::Lerp(fullSpeed * 0.1f, fullSpeed, 1, counter);
    }
    return goingUp;
}

void ZipInfo::StartExitMomentum() {
    // Without a slide there is nothing to fade. OnEndEvent zeroes the momentum, so a call made
    // after it has no effect.
    if (gravityMomentum == 0) return;
    exitMomentum = true;
    counter = 0;
}

void ZipInfo::FadeExitMomentum(const AbilityManager& player, Vector2& velocity) {
    if (!exitMomentum) return;
    if (counter >= 1 || player.world.touchingASurface()) {
        exitMomentum = false;
        gravityMomentum = 0;
    } else {
        velocity.x = Compute::Lerp(gravityMomentum, 0, 1, counter);
    }
}

void Ziplining::Initialize(Player& player) { zip.inputs = &player.inputs; }

void Ziplining::Reset(AbilityManager&) {
    zip.Reset();
    cancelled = 0;
}

bool Ziplining::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    // Reset zeroes `cancelled`, so the quarter second's block has to be set after it.
    cancelled = Time::Now() + 0.25f;
    return true;
}

bool Ziplining::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) zip.Reset();
    if (pause || cancelled >= Time::Now()) return false;
    // The lines see the rider's direction through `zip`, so it is refreshed before the search.
    zip.playerDirection = static_cast<float>(player.playerDirection);
    Interactables::Zipline::Find(player, player.world.box.center(), zip, velocity);
    return zip.Active();
}

void Ziplining::ExecuteAbility(AbilityManager& player, Vector2&, bool) {
    player.world.hitInteractable = true;
    player.signals.Set("zipline"_name);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
