/*
 * Casts a ray down from the character in the late step of the frame, and places, tilts and shrinks
 * a shadow sprite by what it hits. WhenCreated settles the length of the ray, and WhenStarted the
 * colour, sorting and full size of the sprite. The component disables itself when it has no sprite
 * or no visibility helper.
 */
#include "shell/visibility/drop_shadow.h"

#include "ai/characters/ai_fsm.h"
#include "player/abilities/jumps/jump.h"

namespace TovaleeAdventure {

namespace {

using namespace Corvane::TaldorEngine;

constexpr float enemyReach = 4;
constexpr float rayLift = 0.15f;  ///< Keeps the ray's start out of the ground.

}  // namespace

DESCRIBE(DropShadow, Component,
         FIELDS(RendererHelper, CharacterRender, ShadowRenderer, ShadowLayerMask, offset, distance, DrawDebug),
         METHODS(SetEnableSpriteRender, SetPosition, SetScale));

void DropShadow::WhenCreated() {
    health = Owner().Find<Health>();
    if (Owner().Find<AI::AIFSM>()) distance = enemyReach;
    // Comes second, so a jump height wins over the enemy reach. The shadow has then shrunk to
    // almost nothing near the top of a jump.
    if (const auto* jump = Owner().Find<ThePlayer::Jump>()) distance = jump->jumpHeight;
    if (!Owner().Find<Platform::Renderer>()) Log::Warning("{} has a drop shadow, but no renderer", Owner().Path());
}

void DropShadow::WhenStarted() {
    if (!ShadowRenderer) return SetEnabled(false);
    ShadowRenderer->color = SemiTransparentBlack;
    // SetScale multiplies this stored size; working from the current one would shrink the shadow
    // further every frame.
    startScale = ShadowRenderer->GetTransform().LocalScale();
    if (CharacterRender) {
        ShadowRenderer->sortingLayer = CharacterRender->sortingLayer;
        // One step behind the character in the same sorting layer.
        ShadowRenderer->sortingOrder = CharacterRender->sortingOrder - 1;
    }
    SetEnableSpriteRender(true);
}

void DropShadow::EachLateFrame() {
    if (!RendererHelper) {
        Log::Warning("Setup Shadow If Enemy Really needs a shadow. Disable the Component.");
        return SetEnabled(false);
    }
    if (!RendererHelper->Visible()) return;

    const bool isDead = health && health->GetValue() <= 0;
    // An empty hit tests false, so the dead take the same path as those with no ground in reach:
    // the sprite goes off. A character without health counts as alive.
    const Hit ground = isDead ? Hit() : FindGround();
    SetEnableSpriteRender(static_cast<bool>(ground));
    if (!ground) return;
    SetPosition(ground.distance);
    SetRotation(ground);
    SetScale(ground.fraction);
}

Hit DropShadow::FindGround() const {
    return Physics::CastRay(GetTransform().PositionXY() + Vector2(0, rayLift), Vector2::down, distance,
                            ShadowLayerMask);
}

void DropShadow::SetPosition(float hitDistance) {
    ShadowRenderer->GetTransform().SetLocalPosition(offset + Vector3(0, -hitDistance, 0));
}

void DropShadow::SetRotation(const Hit& hit) {
    // A flat normal {0, 1} gives 0 degrees; a slope that falls to the right, with normal {0.7,
    // 0.7}, gives -45.
    ShadowRenderer->GetTransform().SetEuler({0, 0, -std::atan2(hit.normal.x, hit.normal.y) * Maths::radiansToDegrees});
}

// A hit a quarter of the way down leaves the shadow at three quarters of its size.
void DropShadow::SetScale(float fraction) { ShadowRenderer->GetTransform().SetLocalScale(startScale * (1 - fraction)); }

}  // namespace TovaleeAdventure
