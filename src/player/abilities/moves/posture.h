#pragma once

#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Whether a platform that the top of the box is already inside counts as being in the way.
enum class OverlappedPlatform { Ignored, Blocks };

/// Whether there is room above the lowered box for its full height.
bool HasHeadroom(const WorldCollision& world, OverlappedPlatform platform = OverlappedPlatform::Ignored);
/// Gives a lowered box its full height back, whatever is above it.
void StandUp(AbilityManager& player);
inline bool HasHeight(const AbilityManager& player, float height) {
    return player.world.boxCollider->Size().y == height;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
