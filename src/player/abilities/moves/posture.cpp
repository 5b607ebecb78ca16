/*
 * Casts rays up from a lowered box to see whether it may rise, and gives it back its height.
 */
#include "player/abilities/moves/posture.h"

#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

bool HasHeadroom(const WorldCollision& world, OverlappedPlatform platform) {
    const BoxInfo& box = world.box;
    // The height missing from the box, scaled to the world: 2 lowered to 1.2 at a scale of 1.5
    // gives rays of 1.2.
    const float reach = std::abs(box.boxSize.y - world.boxCollider->Size().y) * world.transform->LocalScale().y;
    for (int ray = 0; ray < box.rays.y; ++ray) {
        const Hit hit = Physics::CastRay(box.VerticalRayOrigin(1, ray, 0), box.up, reach, WorldManager::collisionMask);
        if (!hit) continue;
        // A distance of 0 means that the ray began inside the collider.
        const bool isInsidePlatform = hit.distance == 0 && hit.collider->Owner().Layer() == WorldManager::platformLayer;
        if (!isInsidePlatform || platform == OverlappedPlatform::Blocks) return false;
    }
    return true;
}

void StandUp(AbilityManager& player) {
    if (player.crouching()) player.world.box.ColliderReset();
}

}  // namespace Corvane::TaldorEngine::ThePlayer
