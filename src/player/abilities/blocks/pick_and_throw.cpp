/*
 * A grab runs from PickingUp to Holding, and from there to None by way of Reset, with Throwing in
 * between when the block has no `Throw` node. IsAbilityRequired looks for a block and BeginHold
 * claims it. From then on PostCollisionExecute moves the block through the handler of the current
 * state, while ExecuteAbility only sets signals. Reset restores the block's layer and collision
 * before it drops the references, and CheckPostContact then follows the released block until it
 * and the player part.
 */
#include "player/abilities/blocks/pick_and_throw.h"

#include "ai/characters/ai_base.h"
#include "ai/nodes/handled/handled_nodes.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

const Name blockTag = "Block"_name;
const Name throwState = "Throw"_name;
// Shared by the test that takes a block back and the one that decides whether a released block has
// parted from the player.
constexpr float touchMargin = 0.01f;

// A direction of 0 counts as facing right, so offsets multiplied by this never collapse to 0.
float Side(const AbilityManager& player) { return player.playerDirection < 0 ? -1.f : 1.f; }

}  // namespace

DESCRIBE(PickAndThrow, Ability,
         FIELDS(grabButton, dropButton, throwTime, pickUpTime, pickUpLerp, holdPosition, pickUpPath),
         WATCHED(state, state));

bool PickAndThrow::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    // Runs ahead of the state test, so that a block let go earlier is still followed while another
    // is in hand.
    CheckPostContact(player);
    if (state != PickState::None) return true;

    const WorldCollision& world = player.world;
    // A wall contact is remembered only while the player stands still on the ground. Moving or
    // leaving the ground forgets it, unless the wall is still there in this frame.
    if (velocity.x != 0 || !player.ground()) blockTransform = nullptr;
    if (world.onWall()) blockTransform = world.wallTransform;

    const bool empty = !block && !blockCollider;
    const bool grabbing = player.inputs.Holding(grabButton);
    if (world.onGround && player.holdingDown && grabbing && empty && HasTag(world.verticalTransform, blockTag))
        return BeginHold(world.verticalTransform, player);
    // A touching wall block is taken while the button is merely held, but a block held before
    // needs a press. CheckPreviousBlocks must come last in its condition, since it overwrites
    // blockTransform and blockCollider.
    if ((grabbing && empty && HasTag(blockTransform, blockTag)) ||
        (player.inputs.Pressed(grabButton) && !block && CheckPreviousBlocks(player)))
        return BeginHold(blockTransform, player);
    return false;
}

// Entries are never removed from the list, so those whose AI or box is gone are skipped. When
// several touch the player, the one first held wins.
bool PickAndThrow::CheckPreviousBlocks(const AbilityManager& player) {
    for (AI::AIBase* candidate : blocks) {
        if (!candidate || !candidate->world.boxCollider) continue;
        if (!player.world.box.BoxTouchingAABB(*candidate->world.boxCollider, touchMargin)) continue;
        blockCollider = candidate->world.boxCollider;
        blockTransform = candidate->world.transform;
        return true;
    }
    return false;
}

// A grab that finds no AI or no box behind the tag holds nothing, and leaves nothing behind that would stop the next.
bool PickAndThrow::BeginHold(Transform* transform, const AbilityManager& player) {
    pickUpIndex = 0;
    pickUpCounter = 0;
    block = transform ? transform->Owner().Find<AI::AIBase>() : nullptr;
    blockCollider = block ? block->world.boxCollider : nullptr;
    if (!block || !blockCollider) {
        block = nullptr;
        blockCollider = nullptr;
        currentPath = Vector2::zero;
        return false;
    }
    state = PickState::PickingUp;
    block->world.ignoreYDown = true;
    if (std::ranges::find(blocks, block) == blocks.end()) blocks.push_back(block);
    // The lift starts from the block's real offset to the player, so the first leg begins where
    // the block lies.
    currentPath = block->GetTransform().PositionXY() - player.world.position();
    return true;
}

void PickAndThrow::ExecuteAbility(AbilityManager& player, Vector2&, bool) {
    player.signals.Set("pickAndThrowBlock"_name);
    player.signals.Set("pickingUpBlock"_name, state == PickState::PickingUp);
    player.signals.Set("holdingBlock"_name, state == PickState::Holding);
    player.signals.Set("throwingBlock"_name, state == PickState::Throwing);
}

void PickAndThrow::PostCollisionExecute(AbilityManager& player, Vector2 velocity) {
    switch (state) {
        case PickState::Throwing:
            // Reached only by a block without a `Throw` node: with one, Hold has already reset the
            // state to None.
            if (Clock::Timer(throwCounter, throwTime)) Reset(player);
            break;
        case PickState::Holding: Hold(player, velocity); break;
        case PickState::PickingUp: PickUp(player); break;
        case PickState::None: break;
    }
}

bool PickAndThrow::Lost() const { return !block || !blockCollider || !block->Owner().IsActive(); }

// The displacement is the player's movement in this frame, not a speed, which is why the throw
// divides it by the frame time: 0.1 units in 0.02 seconds give a force of 5.
void PickAndThrow::Hold(AbilityManager& player, Vector2 displacement) {
    if (Lost()) return Reset(player);
    block->velocity.y = 0;
    HoldBlock(player);

    const float deltaTime = Time::Delta();
    if (player.inputs.Pressed(grabButton) && deltaTime != 0) {
        player.signals.Set("throwingBlock"_name);
        state = PickState::Throwing;
        throwCounter = 0;
        auto* node = block->Owner().Find<AI::Throw>();
        // Without the node the block stays referenced but is no longer placed over the player; the
        // Throwing state lets go of it after throwTime.
        if (!node) return;
        block->ChangeState(throwState);
        node->SetForce(displacement / deltaTime);
        Release(player);
    } else if (player.inputs.Pressed(dropButton)) {
        throwCounter = 0;
        Release(player);
    }
}

void PickAndThrow::Release(AbilityManager& player) {
    // Must come before Reset, which clears the block reference.
    block->signals.characterDirection = player.playerDirection;
    Reset(player);
}

void PickAndThrow::PickUp(AbilityManager& player) {
    if (Lost()) return Reset(player);
    SceneObject& carried = blockCollider->Owner();
    // With no path or no time the block goes straight to its hold position. This also keeps the
    // divisions by the number of points and by the leg's length below from meeting a 0.
    if (pickUpPath.empty() || pickUpTime == 0) {
        HoldBlock(player);
        carried.SetLayer(ContactFilter::unseenLayer);
        state = PickState::Holding;
        return;
    }
    carried.SetLayer(ContactFilter::unseenLayer);

    const int points = static_cast<int>(pickUpPath.size());
    // The points share the time equally, however far apart they lie: 0.25 seconds over 2 points
    // give 0.125 for each leg.
    const float leg = pickUpTime / static_cast<float>(points);
    const Vector2 origin = player.world.position();
    const float side = Side(player);
    if (pickUpLerp) {
        // The clamp keeps the fraction of the leg at 1 or below, so the block lands exactly on the
        // point. Time left over in that frame is not carried into the next leg.
        pickUpCounter = std::clamp(pickUpCounter + Time::Delta(), 0.f, leg);
        const Vector2 point = Compute::LerpNormal(currentPath, pickUpPath[pickUpIndex], pickUpCounter / leg);
        // Only the size of x counts, and the facing gives its sign: an x of -1 becomes 1 for a
        // player facing right. The block therefore changes sides when the player turns during the
        // lift.
        Place(origin + Vector2(std::abs(point.x) * side, point.y));
        if (pickUpCounter >= leg) {
            currentPath = pickUpPath[pickUpIndex++];
            pickUpCounter = 0;
        }
    } else {
        if (Clock::Timer(pickUpCounter, leg)) currentPath = pickUpPath[pickUpIndex++];
        currentPath.x = std::abs(currentPath.x) * side;
        Place(origin + currentPath);
    }
    // Leaving PickingUp as soon as the index reaches the number of points keeps it from being read
    // past the end of the path. From the next frame Hold uses holdPosition, so a last point that
    // differs from it shows as a jump.
    if (pickUpIndex >= points) {
        pickUpCounter = 0;
        state = PickState::Holding;
        pickUpIndex = 0;
    }
}

void PickAndThrow::HoldBlock(const AbilityManager& player) {
    // The pause is renewed with each placing in the hand, and Reset ends it.
    if (block->root) block->root->pauseCollision = true;
    Place(player.world.position() + Vector2(holdPosition.x * Side(player), holdPosition.y));
}

void PickAndThrow::Place(Vector2 position) { block->GetTransform().SetPosition(Vector3(position, 0)); }

void PickAndThrow::Reset(AbilityManager& player) {
    state = PickState::None;
    // Set even when no block was held. The CheckPostContact call at the end clears it again if
    // nothing touches the player.
    postContact = true;
    blockTransform = nullptr;
    pickUpIndex = 0;
    pickUpCounter = 0;
    // A block that has lost its box collides again all the same, or it would fall through the world.
    if (block && block->root) block->root->pauseCollision = false;
    if (block && blockCollider) {
        // Copied before blockCollider is cleared below, as CheckPostContact needs the box after
        // the block itself has been let go.
        postBlockCollider = blockCollider;
        blockCollider->Owner().SetLayer(WorldManager::platformLayer);
        block->world.ResetCollisionInfo();
        block->world.Reset();
        block->world.box.Update();
    }
    block = nullptr;
    blockCollider = nullptr;
    CheckPostContact(player);
}

// The flags are set anew in each frame of contact. Once the two have parted the collider is
// forgotten, so touching the same block later counts as an ordinary contact.
void PickAndThrow::CheckPostContact(const AbilityManager& player) {
    if (!postContact) return;
    if (postBlockCollider && player.world.box.BoxTouchingAABB(*postBlockCollider, touchMargin)) {
        player.world.mp.detected = true;
        player.world.mp.ignoreBlockCollision = true;
        return;
    }
    postBlockCollider = nullptr;
    postContact = false;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
