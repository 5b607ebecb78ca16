/*
 * Two separate actions. CarryAIFSM switches another AI off, moves it along with its own object
 * each frame and switches it on again when CarryObject turns false or the node is reset. SavePoint
 * never finishes: it keeps running and adds the position of its object to a short list whenever
 * the player stands on suitable ground far enough from the last entry.
 */
#include "ai/characters/ai_fsm.h"
#include "ai/tree/root.h"
#include "player/player.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

/// Carries another state-machine AI, which does nothing of its own meanwhile.
class CarryAIFSM final : public Action {
    DESCRIBED(CarryAIFSM);

public:
    Ref<AIFSM> otherAIFSM;
    Vector3 Offset;
    bool CarryObject = false;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!otherAIFSM) return Failure;
        if (IsFirstFrame()) {
            otherAIFSM->SetEnabled(false);
            // Remembered apart from otherAIFSM, so that LetGo wakes the AI that was switched off
            // even if the field has been pointed at another since.
            carried = otherAIFSM;
        }
        if (!CarryObject) {
            LetGo();
            return Success;
        }
        // Offset is added in world axes and does not turn with the carrier: from (2, 1, 0), an
        // offset of (0, 1.5, 0) gives (2, 2.5, 0).
        otherAIFSM->GetTransform().SetPosition(GetTransform().Position() + Offset);
        return Running;
    }

    void LetGo() {
        if (carried && !carried->IsEnabled()) carried->SetEnabled(true);
        carried = nullptr;
    }

    // Cut off while carrying, it must not leave the other AI switched off.
    void OnReset(bool, bool) override { LetGo(); }

    Ref<AIFSM> carried;
};
DESCRIBE(CarryAIFSM, Action, FIELDS(otherAIFSM, Offset, CarryObject));

/// Keeps the player's last safe places on the ground, oldest first.
class SavePoint final : public Action {
    DESCRIBED(SavePoint);

public:
    static constexpr std::size_t kept = 8;

    // Both are taken from its own object when it wakes.
    Ref<Player> player;
    Ref<Health> health;
    std::vector<Vector2> SavePoints;
    float RecordDistance = 5;
    Vector3 lastSavedPosition;
    LayerMask LayerMaskGround;

    // lastSavedPosition stays, so the next entry must still be more than RecordDistance away from
    // it.
    void CleanupRecordPositions() { SavePoints.clear(); }

private:
    void WhenCreated() override {
        player = Owner().Find<Player>();
        health = Owner().Find<Health>();
    }

    NodeState RunNodeLogic(Root&) override {
        if (player && IsSafe(*player)) Record(GetTransform().Position());
        return Running;
    }

    bool IsSafe(const Player& standing) const {
        const Collider* ground = standing.world.verticalCollider;
        // A player without a Health passes; one whose health is 0 does not.
        return standing.abilities.ground() && ground && LayerMaskGround.Contains(ground->Owner().Layer()) &&
               (!health || health->GetValue() != 0);
    }

    void Record(Vector3 position) {
        if ((position - lastSavedPosition).Length() <= RecordDistance) return;
        // The oldest goes first to make room, so a ninth point leaves the second to the ninth.
        if (SavePoints.size() >= kept) SavePoints.erase(SavePoints.begin());
        SavePoints.push_back(position.XY());
        lastSavedPosition = position;
    }
};
DESCRIBE(SavePoint, Action, FIELDS(player, health, SavePoints, RecordDistance, lastSavedPosition, LayerMaskGround),
         METHODS(CleanupRecordPositions));

}  // namespace Corvane::TaldorEngine::AI
