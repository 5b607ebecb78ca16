#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::AI {
class AIBase;
}

namespace Corvane::TaldorEngine::ThePlayer {

/// Lifts a block over the player's head, carries it and throws or drops it. A block is an AI character tagged
/// "Block": the player takes one that it pushes against, or one it stands on while holding down. A thrown block is
/// handed to its `Throw` node, in its state "Throw". Until the player and a released block part, they pass through
/// each other.
class PickAndThrow final : public ResettingAbility {
    DESCRIBED(PickAndThrow);

public:
    enum class PickState { None, PickingUp, Holding, Throwing };

    Name grabButton;  ///< Grabs, and throws what it holds.
    Name dropButton;
    float throwTime = 0.5f;    ///< Seconds the throw lasts, for a block without a `Throw` node.
    float pickUpTime = 0.25f;  ///< Seconds along the whole lifting path.
    bool pickUpLerp = true;    ///< It glides from point to point, rather than jumping.
    Vector2 holdPosition{0, 2};
    std::vector<Vector2> pickUpPath;  ///< The lifting path. Like `holdPosition`, from the player, x the way it faces.

    PickState State() const { return state; }

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;
    void PostCollisionExecute(AbilityManager& player, Vector2 velocity) override;

    bool BeginHold(Transform* transform, const AbilityManager& player);
    /// Takes back a block that lies in or against the player, where neither the walls nor the feet find it.
    bool CheckPreviousBlocks(const AbilityManager& player);
    void HoldBlock(const AbilityManager& player);
    void CheckPostContact(const AbilityManager& player);

    void PickUp(AbilityManager& player);
    void Hold(AbilityManager& player, Vector2 displacement);
    void Release(AbilityManager& player);
    bool Lost() const;
    void Place(Vector2 position);

    Ref<AI::AIBase> block;  ///< In hand.
    PickState state = PickState::None;
    int pickUpIndex = 0;  ///< The next point of the path.
    float throwCounter = 0;
    float pickUpCounter = 0;
    Vector2 currentPath;  ///< Where this leg of the path starts.
    Ref<BoxCollider> blockCollider;
    Ref<BoxCollider> postBlockCollider;   ///< Of the block last let go.
    Ref<Transform> blockTransform;        ///< A block beside the player, that it may take.
    bool postContact = false;             ///< The block let go may still overlap the player.
    std::vector<Ref<AI::AIBase>> blocks;  ///< Every one held, in the order first held.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
