#pragma once

#include "core/platforms/moving_platform.h"

/// Carries riders along the world's axes, outside their own move. Walls stop them and slopes guide them, but one-way
/// edges are as solid as anything else.
namespace Corvane::TaldorEngine::MovingPlatformMove {

/// Each rider goes with the platform it is latched to, or was launched from.
void MovePassengers(const Registry<WorldCollision>& passengers);

/// `platform` never stops the rider, and is blamed if it is crushed.
void MovePassenger(WorldCollision& rider, Vector2 displacement, LatchMPType latch, Ref<Transform> platform);

}  // namespace Corvane::TaldorEngine::MovingPlatformMove
