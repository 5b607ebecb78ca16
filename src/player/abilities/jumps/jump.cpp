/*
 * Runs the whole flight: the jump from the ground, its early cut, kept momentum, air jumps and the
 * glide. `IsAbilityRequired` opens the buffer and coyote windows and stays true while anything in
 * `armed` is left, and `ExecuteAbility` then either starts a jump or works through the armed
 * parts. Another ability can hand over its flight by setting `checkForAirJumps`, which
 * `EarlyExecute` picks up.
 */
#include "player/abilities/jumps/jump.h"

#include "core/maths/compute.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

// Down and jump together on an edge collider mean a drop, so the caller gives up before the press
// can be buffered or start a jump.
bool DropsThroughEdge(const AbilityManager& player) {
    return player.world.onGround && player.holdingDown && player.jumpButtonPressed &&
           As<EdgeCollider>(player.world.verticalCollider.Get());
}

void SignalAirJump(AnimationSignals& signals, int count) {
    static const std::array names{"airJump"_name, "airJump1"_name, "airJump2"_name, "airJump3"_name};
    // Count 1 sets the first name and count 4 the last. Zero or a higher count sets none.
    if (count >= 1 && count <= std::ssize(names)) signals.Set(names[count - 1]);
}

}  // namespace

DESCRIBE(Jump, Ability,
         FIELDS(buttonTrigger, jumpBuffer, coyoteTime, minJumpHeight, jumpHeight, airMomentum, airJumps, airJumpScale,
                jumpFromFall, glideButton, glideScale, glideBoost, glideImmediately, jumpWE, airJumpWE, onJump,
                onAirJump),
         METHODS(SetAirJump, SetAirJumpScale, SetAirGlide, GlideImmediately));

void Jump::Initialize(Player& player) {
    const Gravity& gravity = player.abilities.gravity;
    player.abilities.maxJumpVel = maxJumpVel = gravity.jumpVelocity();
    // The take-off speed that just reaches `minJumpHeight`, from v² = 2gh: gravity -50 and height
    // 1 give 10. A negative height counts as 0, which keeps the root valid.
    player.abilities.minJumpVel = minJumpVel =
        std::sqrt(std::abs(gravity.gravity()) * std::max(minJumpHeight, 0.f) * 2);
}

void Jump::Reset(AbilityManager& player) {
    buffer.Clear();
    coyote.Clear();
    armed = {};
    airJumpCount = 0;
    airGliding = groundFall = jumpRefreshed = checkRepress = false;
    player.airMomentumActive = false;
}

bool Jump::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    return true;
}

void Jump::EarlyExecute(AbilityManager& player, Vector2& velocity) {
    if (player.checkForAirJumps) TakeRefill(player, velocity);
    if (player.ground() || player.world.onWall()) player.dashAirJumpCheck = false;
    // Published after the refill, so other abilities see the new count in the same frame.
    player.airJumpCount = airJumpCount;
}

bool Jump::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    player.jumpButtonActive = player.inputs.Active(buttonTrigger, "Jump"_name);
    player.world.holdingJump = player.jumpButtonHold;
    // Has to be earned again in each frame by `KeepMomentum`.
    player.airMomentumActive = false;
    if (DropsThroughEdge(player)) return false;

    // Remembers a press made in the air, so that landing within `jumpBuffer` still starts a jump.
    if (player.jumpButtonActive && !player.ground()) buffer.Start(jumpBuffer);
    if (jumpFromFall) ArmAfterFall(player);
    // Opens when the player leaves the ground without rising, as in walking off a ledge. A jump
    // has upward speed and does not open it.
    if (velocity.y <= 0 && player.world.wasOnGround && !player.world.onGround) coyote.Start(coyoteTime);
    return !pause && (player.jumpButtonActive || armed.Any());
}

void Jump::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (CanStart(player)) return Start(player, velocity);
    // Landing disarms everything, so the steps below do nothing until the next take-off.
    if (player.ground()) armed = {};
    if (armed.cut && player.jumpButtonReleased) CutShort(velocity);
    if (armed.momentum) KeepMomentum(player, velocity);
    if (armed.airJumps) AirJump(player, velocity);
    Glide(player, velocity);
}

void Jump::TakeRefill(AbilityManager& player, Vector2 velocity) {
    if (player.checkForMomentum && airMomentum > 0 && velocity.x != 0) armed.momentum = true;
    // This flight is another ability's, so letting go of an earlier jump must not cut it short.
    armed.cut = false;
    // `setAirJump` is the number already used: 1 with `airJumps` 2 leaves one. Taking it resets it
    // to 0 for the next refill.
    ArmForFlight(std::exchange(player.setAirJump, 0));
    NoteTakeOff(player);
    player.checkForAirJumps = player.checkForMomentum = false;
}

void Jump::ArmAfterFall(const AbilityManager& player) {
    if (player.ground()) {
        groundFall = true;
    } else if (groundFall && !armed.cut && !armed.airJumps && !armed.glide) {
        ArmForFlight(0);
        airGliding = groundFall = false;
    }
}

void Jump::ArmForFlight(int airJumpsUsed) {
    airJumpCount = airJumpsUsed;
    armed.airJumps = true;
    armed.glide = glideScale > 0;
}

void Jump::NoteTakeOff(const AbilityManager& player) {
    jumpInputXRef = player.inputX;
    // The glide waits until the jump button has been let go after take-off, so holding it through
    // the jump does not run into a glide.
    jumpRefreshed = false;
    checkRepress = true;
}

bool Jump::CanStart(const AbilityManager& player) const {
    return (player.ground() || coyote.IsOpen()) && (player.jumpButtonActive || buffer.IsOpen());
}

void Jump::Start(AbilityManager& player, Vector2& velocity) {
    velocity.y = maxJumpVel * player.jumpBoost;
    player.hasJumped = player.world.hasJumped = true;
    buffer.Clear();
    coyote.Clear();
    airGliding = false;
    // Replaces every flag, so it must come before `ArmForFlight`, which adds air jumps and glide.
    armed = {.cut = true, .momentum = airMomentum > 0 && velocity.x != 0};
    ArmForFlight(0);
    NoteTakeOff(player);
    onJump.Raise(Effect(player, jumpWE, player.world.box.down));
}

void Jump::CutShort(Vector2& velocity) {
    // Lowers a rise of 15 to a `minJumpVel` of 10, but leaves a slower rise or a fall alone. The
    // flag is spent on the first release, so a later one in the same flight cuts nothing.
    if (minJumpHeight > 0) velocity.y = std::min(velocity.y, minJumpVel);
    armed.cut = false;
}

void Jump::KeepMomentum(AbilityManager& player, Vector2& velocity) const {
    const bool steersBack = player.inputX != 0 && !Compute::SameSign(player.inputX, jumpInputXRef);
    // The momentum stays armed, so it returns once the player stops steering back or leaves the
    // wall.
    if (steersBack || player.world.onWall()) return;
    player.airMomentumActive = true;
    velocity.x = player.velocityOnGround * airMomentum;
}

void Jump::AirJump(AbilityManager& player, Vector2& velocity) {
    if (player.jumpButtonPressed && airJumpCount < airJumps) {
        ++airJumpCount;
        airGliding = false;
        player.dashAirJumpCheck = true;
        // Sets the speed instead of adding to it, so an air jump rises equally from a fast fall.
        velocity.y = maxJumpVel * airJumpScale;
        onAirJump.Raise(Effect(player, airJumpWE, player.world.box.down));
    }
    // Outside the condition, so the signal lasts beyond the frame of the press.
    SignalAirJump(player.signals, airJumpCount);
}

void Jump::Glide(AbilityManager& player, Vector2& velocity) {
    if (checkRepress && !player.jumpButtonHold) jumpRefreshed = true;
    const float boost = maxJumpVel * glideBoost;
    // A glide begins only in a fall. Once begun, it may also rise, as long as it stays slower than
    // its opening boost.
    const bool isSlowEnough = velocity.y < 0 || (airGliding && velocity.y < boost);
    // Without `glideImmediately` the air jumps must be used up first: with `airJumps` 2, the glide
    // waits for the second.
    const bool isAllowed = armed.glide && jumpRefreshed && (glideImmediately || airJumpCount >= airJumps);
    if (!isSlowEnough || !isAllowed || !player.inputs.Holding(glideButton)) return;

    // The first frame sets the boost, and later ones take back a `glideScale` share of gravity.
    velocity.y = airGliding ? velocity.y - player.gravityEffect() * glideScale : boost;
    airGliding = true;
    player.signals.Set("airGlide"_name);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
