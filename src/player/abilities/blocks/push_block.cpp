/*
 * Each frame IsAbilityRequired decides whether a hold lasts or a new one begins, and
 * ExecuteAbility then moves the held block. Whether that is a push or a pull depends on the player
 * still having a wall in front: with one the block is pushed, without one it is pulled along.
 * OppositeWall is consulted only for the pull.
 */
#include "player/abilities/blocks/push_block.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

const Name blockTag = "Block"_name;

/// How far ahead a pull looks for a wall, in frames of its own speed.
constexpr float pullLookAhead = 1.75f;

}  // namespace

DESCRIBE(PushBlock, Ability, FIELDS(type, pushButton, pushSpeed, pullSpeed), WATCHED(active, active));

void PushBlock::Reset(AbilityManager&) { active = false; }

bool PushBlock::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    if (active) {
        if (!HoldEnds(player, velocity)) return true;
        // A hold that ends falls through to HoldBegins, so the player can pass from one block to
        // another within the same frame.
        active = false;
    }
    return HoldBegins(player);
}

bool PushBlock::HoldEnds(const AbilityManager& player, Vector2 velocity) const {
    const WorldCollision& world = player.world;
    if (!block || player.tryingToJump()) return true;
    if (!automatic() && !player.inputs.Holding(pushButton)) return true;
    // Away from the wall an automatic hold ends at once. A button hold goes on, since that is how
    // a pull looks, until a wall blocks the way.
    if (!world.onWall()) return automatic() || (velocity.x != 0 && OppositeWall(world, velocity));
    // Another wall than the held block ends the hold, except just after an upward slope.
    return world.wallTransform != &block->GetTransform() && !world.wasOnSlopeUp;
}

bool PushBlock::HoldBegins(const AbilityManager& player) {
    const WorldCollision& world = player.world;
    if (!world.onGround || !world.onWall() || player.tryingToJump() || !HasTag(world.wallTransform, blockTag))
        return false;
    if (!automatic() && !player.inputs.Holding(pushButton)) return false;
    block = world.wallTransform->Owner().Find<Character>();
    // The tag alone is not enough: without a Character behind it the hold does not begin.
    return active = static_cast<bool>(block);
}

void PushBlock::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (!block) {
        active = false;
        return;
    }
    if (player.world.onWall()) {
        // The player's own velocity is left as it is here. At a speed of 6 and a pushSpeed of 0.5
        // the block gets 3.
        block->externalVelocity.x = velocity.x * pushSpeed;
        block->Execute();
        player.signals.Set("pushBlock"_name, velocity.x != 0);
        return;
    }
    // The player is slowed first and the block gets the result, so both move at the same speed: 6
    // becomes 3 for each with a pullSpeed of 0.5.
    velocity.x *= pullSpeed;
    block->externalVelocity.x = velocity.x;
    block->Execute();
    player.signals.Set("pullBlock"_name, velocity.x != 0);
}

bool PushBlock::OppositeWall(const WorldCollision& world, Vector2 velocity) const {
    const BoxInfo& box = world.box;
    if (box.rays.x <= 0) return false;
    const float sign = velocity.x >= 0 ? 1.f : -1.f;
    const Vector2 origin = box.BottomCorner(sign) - box.skinX() * sign;
    // A speed of 6 over a frame of 0.02 seconds covers 0.12, so the rays reach 0.21 plus two skin
    // widths.
    const float length = std::abs(velocity.x * Time::Delta()) * pullLookAhead + 2 * box.skin.x;
    for (int ray = 0; ray < box.rays.x; ++ray) {
        const Hit hit =
            Physics::CastRay(origin + box.up * (box.spacing.y * ray), box.right * sign, length, world.collisionLayer);
        if (!hit) continue;
        // Only the lowest ray may meet a slope the player can climb. The loop then goes on,
        // because a higher ray can still find a wall.
        const bool climbable = ray == 0 && world.climbSlopes && hit.distance > 0 &&
                               Compute::Between(Compute::Angle(hit.normal, box.up), 0, world.maxSlopeAngle);
        if (!climbable) return true;
    }
    return false;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
