#pragma once

#include "ai/blackboard/blackboard.h"
#include "ai/blackboard/entries.h"

// Targets answer from the scene as it is now. One that has nothing to point at gives its own position.

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Moves the point at random, by up to `reach` either way along each axis.
Vector2 Jitter(Vector2 point, Vector2 reach);

class TargetPoint final : public Blackboard {
    DESCRIBED(TargetPoint);

    Vector2 point;         ///< In the world.
    Vector2 randomOffset;  ///< See Jitter; drawn for each query.

    Vector2 GetTarget(int = 0) override { return Jitter(point, randomOffset); }
    void Set(Vector3 position) override { point = position.XY(); }
};

class TargetMouse final : public Blackboard {
    DESCRIBED(TargetMouse);

    Vector2 GetTarget(int = 0) override;
};

/// A target that lies `offset` from some transform. Setting a position moves that transform.
class OffsetTarget : public Blackboard {
public:
    Vector2 offset;

    Vector2 GetTarget(int = 0) override;
    Vector2 GetOffset() const override { return offset; }
    void Set(Vector3 position) override { Entries::MoveTo(GetTransform(), position); }
};

class TargetTransform final : public OffsetTarget {
    DESCRIBED(TargetTransform);

    Ref<Transform> target;

    Transform* GetTransform() override { return target; }
    void Set(Transform* transform) override { target = transform; }
    void Set(Vector3 position) override { OffsetTarget::Set(position + offset); }
};

/// The object that carries it.
class TargetAI final : public OffsetTarget {
    DESCRIBED(TargetAI);

    Transform* GetTransform() override { return &OwnTransform(); }
    void Set(Vector3 position) override { OffsetTarget::Set(position + offset); }
};

enum class PlayerFindType { IsSinglePlayer, FindRandomPlayer, FindNearestPlayer };

class TargetPlayer final : public OffsetTarget {
    DESCRIBED(TargetPlayer);

public:
    PlayerFindType type = PlayerFindType::IsSinglePlayer;

    Vector2 GetTarget(int = 0) override;
    Transform* GetTransform() override { return GetPlayerTransform(); }
    Transform* GetPlayerTransform();
    void ResetIndex() override { randomIndex = -1; }

private:
    Transform* RandomPlayer();

    int randomIndex = 0;  ///< The choice stands for as long as there is such a player.
};

/// The nearest other character that collides with the world.
class TargetCharacter final : public OffsetTarget {
    DESCRIBED(TargetCharacter);

public:
    LayerMask layer;
    bool ignoreInactive = false;  ///< Passes over those whose object or box is switched off.

    Transform* GetTransform() override { return GetNPCTransform(); }
    Transform* GetNPCTransform();

private:
    bool IsCandidate(const WorldCollision& body) const;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
