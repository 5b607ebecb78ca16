#pragma once

#include "ai/tree/node.h"

// The nodes that the player's abilities reach into, and so the only ones that other folders see.

namespace Corvane::TaldorEngine::AI {

/// Flies off along an arc, as a block does that the player throws. It succeeds once it lands or meets a wall.
class Throw final : public Action {
    DESCRIBED(Throw);

public:
    Vector2 velocity{5, 5};  ///< Units a second; x goes the way the character faces.

    /// The next throw adds half of the thrower's speed: all of it sideways, and upwards only.
    void SetForce(Vector2 boost);

private:
    void WhenCreated() override { origin = velocity; }
    NodeState RunNodeLogic(Root& root) override;

    Vector2 origin;  ///< As configured, so that throws never add up.
    float velocityXReference = 0;
};

/// Marks a character that the player's tongue can catch, and what swallowing it gives.
class CapturedByGulpa final : public Action {
    DESCRIBED(CapturedByGulpa);

public:
    int weapon = 0;  ///< Of the tongue's weapons, the one it may then fire; none below 0.

private:
    NodeState RunNodeLogic(Root&) override { return Success; }
};

}  // namespace Corvane::TaldorEngine::AI
