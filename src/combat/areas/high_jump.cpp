/*
 * Tells a character which area it is in and what push that gives. Find takes the first enabled
 * area that holds the character, and the area's type decides whether it acts, how the push is
 * reckoned and which event is raised. Wind and slowdown act on every call but raise their events
 * at intervals; the timers belong to the area, so all characters in it share them.
 */
#include "combat/areas/high_jump.h"

namespace Corvane::TaldorEngine::Interactables {
DESCRIBE(HighJump, Component,
         FIELDS(type, force, timer, windRate, slowRate, trampolineWE, windWE, speedBoostWE, slowDownWE, moveWithParent,
                windDirection, onTrampoline, onWind, onSlowDown, onSpeedBoost, collider2DRef, bounds),
         METHODS(WindTimer, SlowTimer));

bool HighJump::Find(WorldCollision& character, float characterVelocityY, std::optional<HighJumpType>& kind,
                    float& boostTime, Vector2& push, Ref<Transform>& oldBoost) {
    HighJump* area = Holding(character);
    // Only the first holder is asked: when it declines, an overlapping area behind it is not
    // tried.
    if (!area) return false;
    switch (area->type) {
        case HighJumpType::Trampoline:
            // A character that is still rising is not launched again on its way out of the area.
            if (characterVelocityY > 0) return false;
            [[fallthrough]];
        case HighJumpType::Wind: character.hitInteractable = true; break;
        case HighJumpType::SpeedBoost:
            if (oldBoost.Get() == &area->GetTransform()) return false;
            boostTime = area->timer;
            oldBoost = area->GetTransform();
            break;
        case HighJumpType::SlowDown: break;
    }
    kind = area->type;
    push = area->Push();
    area->Announce(character.position());
    return true;
}

bool HighJump::IsDue(float& lastTime, float rate) {
    // With a rate of 0.25 and the last event at 2, calls before 2.25 give false. The one that
    // passes counts on from its own time, so a late event delays the next.
    if (Time::Now() < lastTime + rate) return false;
    lastTime = Time::Now();
    return true;
}

bool HighJump::DetectCharacter(const WorldCollision& character) const {
    if (collider2DRef && character.boxCollider) return collider2DRef->IsTouching(*character.boxCollider);
    // The old position counts too, so a character that left the bounds with its last move is still
    // caught.
    return bounds.ContainsRaw(character.position()) || bounds.ContainsRaw(character.oldPosition);
}

HighJump* HighJump::Holding(const WorldCollision& character) {
    for (HighJump& area : highJumps) {
        if (area.DetectCharacter(character)) return &area;
    }
    return nullptr;
}

Vector2 HighJump::Push() const {
    if (type == HighJumpType::SlowDown) return {force, force};
    const Vector2 push = GetTransform().Up().XY() * force;
    // Wind pushes on every frame, so it is scaled by the frame's length: a force of 30 gives 6 in
    // a frame of 0.02 seconds, where a trampoline gives all 30 at once.
    return type == HighJumpType::Wind ? push * Time::Delta() * 10 : push;
}

void HighJump::Announce(Vector2 position) {
    const auto raise = [&](EventEffect& event, Name worldEffect) {
        event.Raise(ImpactPacket::impact.Set(worldEffect, position, Vector2::zero));
    };
    if (type == HighJumpType::Trampoline) raise(onTrampoline, trampolineWE);
    if (type == HighJumpType::SpeedBoost) raise(onSpeedBoost, speedBoostWE);
    if (type == HighJumpType::Wind && WindTimer()) raise(onWind, windWE);
    if (type == HighJumpType::SlowDown && SlowTimer()) raise(onSlowDown, slowDownWE);
}

}  // namespace Corvane::TaldorEngine::Interactables
