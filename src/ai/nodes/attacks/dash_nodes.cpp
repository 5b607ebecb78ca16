/*
 * An action that fixes its direction on the first frame, drives the root's horizontal velocity for
 * a set time and then ends, or crawls while there is no room to stand. The changes to box and
 * health go through DashBody: Begin makes them, and End undoes them on success and on reset alike.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/nodes/attacks/dash_body.h"
#include "core/maths/compute.h"
#include "player/abilities/moves/posture.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

enum class DashType { ConstantVelocity, SlowDown };

/// A short burst towards a target, perhaps crouched and unhurtable. Under a low ceiling it crawls on until it can
/// stand.
class Dash final : public Action, public DashBody {
    DESCRIBED(Dash);

public:
    Ref<Blackboard> target;
    DashType type = DashType::ConstantVelocity;
    float speed = 40;
    float time = 0.1f;  ///< Seconds.

private:
    void WhenCreated() override { health = Owner().Find<Health>(); }

    NodeState RunNodeLogic(Root& root) override {
        if (!target) return Failure;
        // Read before the dash overwrites it, because the crawl below needs the speed the root
        // came in with.
        const float pushed = root.velocity.x;
        if (IsFirstFrame()) {
            lerpTime = 0;
            isDashing = true;
            const auto point = PointOf(target);
            if (!point) return Failure;
            // A target straight above or below counts as being to the right.
            direction = point->x >= root.position.x ? 1 : -1;
            Begin(root, health);
        }
        root.signals->Set("dashing"_name);
        const float from = direction * speed;
        // ConstantVelocity blends from a speed to the same speed, so 40 stays 40; SlowDown goes
        // from 40 to 0.
        root.velocity.x = Compute::Lerp(from, type == DashType::SlowDown ? 0 : from, time, lerpTime);
        if (lerpTime < time) return Running;
        if (changeHeight && !ThePlayer::HasHeadroom(*root.world)) {
            root.signals->Set("crouch"_name);
            // Unpushed, it would crawl at 0 and stay there for ever.
            root.velocity.x = (pushed != 0 ? pushed : from) * 0.5f;
            return Running;
        }
        End();
        isDashing = false;
        return Success;
    }

    void OnReset(bool, bool) override {
        lerpTime = 0;
        End();
    }

    Ref<Health> health;
    float lerpTime = 0;
    float direction = 1;
    bool isDashing = false;
};
DESCRIBE(Dash, Action, FIELDS(target, type, speed, time, canTakeDamage, changeHeight, height));

}  // namespace Corvane::TaldorEngine::AI
