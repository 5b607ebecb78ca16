#pragma once

#include "ai/tree/root.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

/// What a dash does to the AI's body: it may lower the box and make the AI invulnerable. The dash gives both back
/// once, however it ends, so a dash cut off never leaves the AI small or unhurtable.
class DashBody {
public:
    bool changeHeight = false;
    float height = 1;  ///< Of the box while dashing.
    bool canTakeDamage = false;

    void Begin(Root& root, Health* health) {
        dasher = root;
        if (changeHeight) root.world->box.ChangeColliderHeight(height, 0);
        if (!canTakeDamage && health) {
            guarded = health;
            health->CanTakeDamage(false);
        }
    }

    void StandUp() {
        if (changeHeight && dasher) dasher->world->box.ColliderReset();
    }

    void BeHurtable() {
        if (guarded) guarded->CanTakeDamage(true);
        guarded = nullptr;
    }

    void End() {
        StandUp();
        BeHurtable();
        dasher = nullptr;
    }

private:
    Ref<Root> dasher;
    Ref<Health> guarded;
};

}  // namespace Corvane::TaldorEngine::AI
