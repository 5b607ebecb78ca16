#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {
enum class AttackDirection;
}

namespace Corvane::TaldorEngine::AI {

class AIBase;

/// How an AI hurts what touches it.
struct AIDamagePack {
    DESCRIBED(AIDamagePack);

    LayerMask layer;
    AttackDirection direction{};
    bool canDealDamage = false;  ///< Read once, as the AI starts.
    float damage = 1;
    float force = 1;
    bool pauseDamage = false;
    bool pauseDamageTimer = false;  ///< It is harmless until `pauseTimer` has run out.
    float pauseTimer = 0;           ///< Seconds.

    float counter = 0;           ///< Of the timed pause, in seconds; a level may start it part way.
    bool damageFoldOut = false;  ///< Only for those who write levels: it changes nothing in the game.

    /// One frame of the timed pause.
    void PauseTimer();
};

/// Hurts whatever is inside an AI's trigger, in every physics step. An AI that can deal damage adds it to itself.
class AIDamage final : public Component {
    DESCRIBED(AIDamage);

public:
    /// A factor on the contact damage of every AI. Each level starts at 1.
    static inline float difficulty = 1;

private:
    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override { Hurt(other); }
    void WhenTriggerStayed(Collider& other) override { Hurt(other); }
    void Hurt(const Collider& other) const;

    Ref<AIBase> aiBase;
};

}  // namespace Corvane::TaldorEngine::AI
