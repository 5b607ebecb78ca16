#pragma once

#include "ai/blackboard/blackboard.h"
#include "ai/blackboard/entries.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Which entry of a list is the target. The last two take the one that the node asks for.
enum class TargetFindType { FindNearest, GetRandom, FollowSequence, None };

/// Several targets, or a route through them. The place on the route belongs to the node that follows it.
class TargetList : public Blackboard {
    DESCRIBED(TargetList);

public:
    TargetFindType findType = TargetFindType::FindNearest;
    bool loopSequence = true;      ///< Off, the route runs back and forth.
    bool resetOnComplete = false;  ///< At the end, the mover is put back on the first entry.

    Vector2 GetTarget(int index = 0) final;
    NodeState NextTarget(Vector3& target, bool& reversing, int& index, Transform& mover) final;

protected:
    /// A random index into a list that is not empty; never the same twice running, if there is a choice.
    int Randomize();

private:
    /// Where an entry that exists is; empty if it has died.
    virtual std::optional<Vector3> EntryPosition(int index) const = 0;
    std::optional<Vector3> PositionAt(int index) const;

    int previousRandom = -1;
};

class TargetPoints final : public TargetList {
    DESCRIBED(TargetPoints);

public:
    Vector2 randomOffset;        ///< See Jitter; drawn for each query.
    std::vector<Vector2> point;  ///< In the world.

    int ListCount() const override { return static_cast<int>(point.size()); }
    Vector2 GetNearestTarget(Vector2 position) override;
    Vector2 GetRandomTarget() override;
    Vector3 GetVector() const override { return point.empty() ? Vector2::zero : point.back(); }
    bool AddToList(Vector3 entry) override;
    bool RemoveFromList(Vector3 entry) override { return Entries::RemoveFirst(point, entry.XY()); }

private:
    std::optional<Vector3> EntryPosition(int index) const override;
};

class TargetTransforms final : public TargetList {
    DESCRIBED(TargetTransforms);

public:
    std::vector<Ref<Transform>> transforms;

    int ListCount() const override { return static_cast<int>(transforms.size()); }
    Vector2 GetNearestTarget(Vector2 position) override { return GetNearestTransformTarget(position)->PositionXY(); }
    Transform* GetNearestTransformTarget(Vector2 position) override;
    Vector2 GetRandomTarget() override;
    Transform* GetRandomTransformTarget() override;
    Transform* GetTransform() override { return transforms.empty() ? nullptr : transforms.back().Get(); }
    bool AddToList(Transform* entry) override { return Entries::Add(transforms, entry); }
    bool RemoveFromList(Transform* entry) override { return Entries::RemoveFirst(transforms, entry); }

private:
    std::optional<Vector3> EntryPosition(int index) const override;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
