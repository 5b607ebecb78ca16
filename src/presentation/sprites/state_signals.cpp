/*
 * Turns a fixed table of signal names into the packets that a new StateSignals starts with. The
 * table is constant text, and Standard makes a Name of each entry only when it runs, which is
 * whenever the default value of `all` is used. The packets follow the table's order, and nothing
 * removes duplicates, so a name entered twice would be listed twice.
 */
#include "presentation/sprites/state_signals.h"

namespace Corvane::CorvaneSprite {
namespace {

// clang-format off
constexpr std::string_view standardNames[] = {
    "alwaysTrue", "alwaysFalse", "airGlide", "airJump", "autoGround", "autoCornerJump", "cannonBlast", "ceilingClimb",
    "changedDirection", "crouch", "crouchSlide", "crouchWalk", "dashing", "dashDiagonal", "dashX", "dashY", "flutter",
    "floating", "friction", "highJump", "highFallDamage", "holdingBlock", "hover", "inWater", "jumping",
    "ladderClimb", "meleeCombo", "meleeLeft", "meleeRight", "mouseDirectionLeft", "mouseDirectionRight", "onGround",
    "onGroundWall", "onVehicle", "onRail", "pickAndThrowBlock", "pickingUpBlock", "pushBack", "pushBackLeft",
    "pushBackRight", "pushBlock", "pullBlock", "recoil", "recoilDown", "recoilLeft", "recoilRight", "recoilUp",
    "recoilShake", "recoilSlide", "rope", "ropeClimbing", "ropeHanging", "ropeHolding", "ropeSwinging", "running",
    "sameDirection", "slamOnEnemy", "slamRecover", "sliding", "slopeSlide", "slopeSlideAuto", "staticFlying",
    "swimming", "throwingBlock", "vehicleMounted", "wall", "wallLeft", "wallRight", "wallClimb", "wallHold",
    "wallSlide", "wallHang", "wallSlideJump", "wallCornerGrab", "windJump", "velX", "velXLeft", "velXRight",
    "velXZero", "velY", "velYUp", "velYDown", "velYZero", "zipline",
};
// clang-format on

}  // namespace

DESCRIBE(SignalPacket, Record, FIELDS(name, use, canDelete));
DESCRIBE(StateSignals, Record, FIELDS(all, extra));

std::vector<SignalPacket> StateSignals::Standard() {
    std::vector<SignalPacket> packets;
    // Only the name is given, so `use` and `canDelete` keep their default of false in every
    // standard packet.
    for (const std::string_view name : standardNames) packets.push_back({Name(name)});
    return packets;
}

}  // namespace Corvane::CorvaneSprite
