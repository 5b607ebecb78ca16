#pragma once

#include "player/abilities/walls/wall_grip.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Hangs by the hands from the bottom corner of a wall.
class CornerHang {
    DESCRIBED(CornerHang);

public:
    bool cornerHang = false;                 ///< Switches it on.
    ClimbType exitType = ClimbType::Button;  ///< Either direction lets go.
    Name climbUp = "Up"_name;
    Name climbDown = "Down"_name;
    float cornerHangOffset = 0.5f;  ///< The wall must end within this far below the top of the head.

    /// True if it took the frame.
    bool Hang(AbilityManager& player, int wallDirection, Vector2& velocity) const;

private:
    bool IsAtCorner(const WorldCollision& world, int wallDirection) const;
    bool Escape(const UserInputs& inputs) const;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
