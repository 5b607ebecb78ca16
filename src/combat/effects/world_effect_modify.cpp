/*
 * Fits one spawned instance to its packet: first the label or tween, then the position, from a
 * point of the target plus an offset, then the turn, and last a check for walls. Random parts are
 * drawn anew on each call, so instances spawned for the same packet can differ.
 */
#include "combat/effects/world_effect_modify.h"

#include "core/level/world_manager.h"
#include "platform/ui/graphics/text_label.h"
#include "presentation/tween/lets_wiggle.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldEffectModify, Record,
         FIELDS(type, position, yOffset, useRandomX, useRandomY, useRandomRotation, flipX, randomRotationMin,
                randomRotationMax, randomXOffsetMin, randomXOffsetMax, randomYOffsetMin, randomYOffsetMax,
                checkForWalls));

void WorldEffectModify::Activate(SceneObject& sceneObject, ImpactPacket& packet) const {
    LabelOrTween(sceneObject, packet);
    Transform& transform = sceneObject.GetTransform();
    transform.SetPosition(Anchor(packet) + Offset(packet));
    Turn(transform, packet);
    // Has to follow the placing, since it is the offset that may carry the effect into a wall. It
    // looks at the effect's position only, not at its extent.
    if (checkForWalls && Physics::OverlapPoint(transform.PositionXY(), WorldManager::collisionMask)) {
        // Drops the offset along with the anchor, and the centre is not tested in its turn.
        transform.SetPosition(packet.Center());
    }
}

void WorldEffectModify::LabelOrTween(const SceneObject& sceneObject, ImpactPacket& packet) const {
    if (type == WorldEffectType::Normal) return;
    if (type == WorldEffectType::LetsWiggle) {
        // An instance without the tween, or below without a label, is still placed and turned.
        if (auto* wiggle = sceneObject.Find<LetsWiggle>()) wiggle->Activate(packet);
    } else if (auto* label = sceneObject.Find<Platform::TextLabel>()) {
        // A value of -5 loses its sign for TextNoSign and keeps it for Text.
        const float shown = type == WorldEffectType::TextNoSign ? std::abs(packet.damageValue) : packet.damageValue;
        label->SetText(fmt::format("{}", shown));
    }
}

Vector2 WorldEffectModify::Anchor(const ImpactPacket& packet) const {
    if (position == EffectPosition::Center) return packet.Center();
    return position == EffectPosition::Top ? packet.Top() : packet.bottomPosition;
}

Vector2 WorldEffectModify::Offset(const ImpactPacket& packet) const {
    Vector2 offset(0, yOffset);
    if (useRandomX) {
        // The direction mirrors the draw: with an x of -1, a draw of 2 becomes -2. An x of 0
        // counts as 1, or it would wipe the draw out.
        offset.x =
            (packet.direction.x == 0 ? 1 : packet.direction.x) * Random::Range(randomXOffsetMin, randomXOffsetMax);
    }
    if (useRandomY) offset.y += Random::Range(randomYOffsetMin, randomYOffsetMax);
    return offset;
}

void WorldEffectModify::Turn(Transform& transform, const ImpactPacket& packet) const {
    // Adds to the rotation that the instance already has; nothing here sets that back.
    if (useRandomRotation) transform.Rotate({0, 0, Random::Range(randomRotationMin, randomRotationMax)});
    if (flipX && packet.directionX <= 0) transform.SetLocalEuler(transform.LocalEuler() + Vector3(0, 180, 0));
}

}  // namespace Corvane::TaldorEngine
