#pragma once

#include "ai/tree/root.h"

namespace Corvane::TaldorEngine {
class Health;
}

namespace Corvane::TaldorEngine::AI {

/// What a dash does to the AI's body: it may lower the box and make the AI invulnerable. The dash gives both back
/// once, however it ends, so a dash cut off never leaves the AI small or unhurtable.
class DashBody {
public:
    bool changeHeight = false;
    float height = 1;  ///< Of the box while dashing.
    bool canTakeDamage = false;

    void Begin(Root& root, Health* health);
    void StandUp();
    void BeHurtable();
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
