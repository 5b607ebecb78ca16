/*
 * Applies a dash's changes to the AI's box and health, remembering what to give back.
 */
#include "ai/nodes/attacks/dash_body.h"

#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

void DashBody::Begin(Root& root, Health* health) {
    dasher = root;
    if (changeHeight) root.world->box.ChangeColliderHeight(height, 0);
    if (!canTakeDamage && health) {
        guarded = health;
        health->CanTakeDamage(false);
    }
}

void DashBody::StandUp() {
    if (changeHeight && dasher) dasher->world->box.ColliderReset();
}

// guarded is set only when Begin switched damage off, so a second call does nothing.
void DashBody::BeHurtable() {
    if (guarded) guarded->CanTakeDamage(true);
    guarded = nullptr;
}

}  // namespace Corvane::TaldorEngine::AI
