#pragma once

#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// A hop in an arc from a wall onto its top.
class CornerGrabJump {
public:
    bool isJumping() const { return inFlight; }

    void Reset() { inFlight = false; }
    void StartJump(AbilityManager& player, int wallDirection, float topCornerY, Vector2& velocity);
    /// Holds the course, until the player lands or steers away.
    void AutoJumpToCorner(const AbilityManager& player, Vector2& velocity);

private:
    bool inFlight = false;
    int wallDirRef = 0;
    Vector2 jumpToVelocity;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
