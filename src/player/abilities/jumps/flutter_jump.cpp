/*
 * Replaces the vertical speed with a sine wave while the button is held in mid-air. `counter`
 * measures one flutter, and `mustReset` blocks the next after a full one until the player touches
 * ground.
 */
#include "player/abilities/jumps/flutter_jump.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/abilities/jumps/jump.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(FlutterJump, Ability, FIELDS(flutterButton, duration, amplitude, frequency),
         WATCHED(isFluttering, isFluttering));

void FlutterJump::Initialize(Player&) { jumpAbility = Owner().Find<Jump>(); }

void FlutterJump::Reset(AbilityManager&) {
    counter = 0;
    isFluttering = false;
}

bool FlutterJump::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    if (player.world.onGround) mustReset = false;
    if (!player.inputs.Holding(flutterButton)) {
        // Letting go early clears `counter` without setting `mustReset`, so another press can
        // start a full flutter in the same flight.
        Reset(player);
    } else if (!player.ground() && !mustReset && !IsEndingAJump(player, velocity.y)) {
        isFluttering = true;
    }
    return isFluttering;
}

void FlutterJump::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    velocity.y = Compute::SineWave(0, frequency, amplitude);
    player.signals.Set("flutter"_name);
    if (!Clock::Timer(counter, duration)) return;
    mustReset = true;
    Reset(player);
}

bool FlutterJump::IsEndingAJump(const AbilityManager& player, float velY) const {
    // Delays only the start: a flutter under way keeps `isFluttering` even as its wave passes
    // through these speeds.
    return jumpAbility && jumpAbility->minJumpHeight != 0 && Compute::Between(velY, 0, player.minJumpVel);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
