#pragma once

#include "core/input/input_button.h"
#include "world/overworld/a_star_algorithm.h"

namespace Corvane::TaldorEngine {

class OverworldMap;

/// The marker's way from where it stands to a neighbouring node.
class MarkerLeg {
public:
    bool movingTarget = false;

    void Begin(const OverworldMap& map, const OverworldNode& to);
    /// One frame. True once the marker is there.
    bool Advance(OverworldMap& map) const;
    float DistanceLeft(const OverworldMap& map) const;

private:
    Vector2 start;
    Vector2 destination;
    float startTime = 0;
};

/// Steps to the neighbour in the direction of a released arrow. That is the current node from the start of the step.
class MoveTargetManually {
    DESCRIBED(MoveTargetManually);

public:
    Ref<InputButtonSO> left;
    Ref<InputButtonSO> right;
    Ref<InputButtonSO> down;
    Ref<InputButtonSO> up;

    void RegisterInputs() const;
    /// True if a step began.
    bool WaitForInput(OverworldMap& map);
    /// One frame. True while it takes no input; near its end it does, so that steps can be chained.
    bool Moving(OverworldMap& map);
    void Cancel() { leg.movingTarget = false; }

private:
    Vector2 ReleasedDirection() const;

    MarkerLeg leg;
};

/// Walks along a path to a node that was tapped. The current node changes only at the end.
class MoveTargetAutomatically {
public:
    void WaitForInput(OverworldMap& map);
    void AutomaticSetNext(OverworldMap& map, OverworldNode& target);
    /// One frame. True while the walk goes on.
    bool Moving(OverworldMap& map);
    void Cancel() { leg.movingTarget = false; }

private:
    /// False at the end of the path, or where it is barred.
    bool BeginNextLeg(const OverworldMap& map);

    MarkerLeg leg;
    AStarAlgorithm aStar;
    AStarAlgorithm::Path path;    ///< Still to walk.
    Ref<OverworldNode> lastPath;  ///< Where the present leg ends.
};

}  // namespace Corvane::TaldorEngine
