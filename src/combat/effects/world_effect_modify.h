#pragma once

#include "core/events/impact_packet.h"

namespace Corvane::TaldorEngine {

/// What else is done to a spawned effect: its label shows the damage, with or without the sign, or its tween plays.
enum class WorldEffectType { Normal, Text, TextNoSign, LetsWiggle };

/// A point of the packet's target.
enum class EffectPosition { Bottom, Center, Top };

/// Places an effect that was just spawned, relative to the packet that asked for it.
struct WorldEffectModify {
    DESCRIBED(WorldEffectModify);

    WorldEffectType type = WorldEffectType::Normal;
    EffectPosition position = EffectPosition::Bottom;
    float yOffset = 0;
    bool useRandomX = false;  ///< The offset is multiplied by the x of the packet's direction, unless that is 0.
    bool useRandomY = false;
    bool useRandomRotation = false;
    bool flipX = false;  ///< Unless the packet faces right, adds half a turn to however the instance stood.
    float randomRotationMin = 0;
    float randomRotationMax = 0;
    float randomXOffsetMin = 0;
    float randomXOffsetMax = 0;
    float randomYOffsetMin = 0;
    float randomYOffsetMax = 0;
    bool checkForWalls = false;  ///< An effect that ends up in a wall moves to the target's centre.

    void Activate(SceneObject& sceneObject, ImpactPacket& packet) const;

private:
    void LabelOrTween(const SceneObject& sceneObject, ImpactPacket& packet) const;
    Vector2 Anchor(const ImpactPacket& packet) const;
    Vector2 Offset(const ImpactPacket& packet) const;
    void Turn(Transform& transform, const ImpactPacket& packet) const;
};

}  // namespace Corvane::TaldorEngine
