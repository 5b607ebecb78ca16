/*
 * Ties the AI to the water: one node splashes as it crosses the surface, the other makes it ride
 * the waves. Both use the same FoundWater lookup for the wave top and the column index, and hand
 * an index to ApplyImpact to stir the surface. WaterFloat first measures the body, as a platform
 * or by its collider, and then sets the vertical velocity from a dip or from a spring.
 */
#include "ai/tree/root.h"
#include "combat/water/water.h"
#include "core/events/events.h"
#include "core/maths/compute.h"
#include "core/platforms/moving_platform.h"

namespace Corvane::TaldorEngine::AI {

/// Splashes as the AI enters and leaves the water.
class WaterEnter final : public Action {
    DESCRIBED(WaterEnter);

public:
    /// Columns either side of the splash that it stirs.
    static constexpr int splashRange = 4;

    Ref<Interactables::Water> water;
    EventEffect onEnter;
    EventEffect onExit;
    float impactEnter = 0.15f;
    float impactExit = 0.15f;
    Name onEnterWE;
    Name onExitWE;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!water) return Failure;
        if (IsFirstFrame()) {
            entered = false;
            particleIndex = activeIndex = 0;
            waveTopPoint = Vector2::zero;
        }
        const BoxInfo& box = root.world->box;
        if (water->FoundWater(root.position, false, waveTopPoint, particleIndex, true)) {
            // Kept apart from particleIndex, which a later lookup may write, so that the exit
            // splash stirs the column the AI left.
            activeIndex = particleIndex;
            // The exchange yields the old value, so only the first frame in the water splashes. A
            // run that begins in the water splashes at once.
            if (!std::exchange(entered, true)) Splash(root, impactEnter, onEnter, onEnterWE, waveTopPoint, box.up);
        } else if (std::exchange(entered, false)) {
            Splash(root, impactExit, onExit, onExitWE, root.position, box.down);
        }
        return Running;
    }

    void Splash(Root& root, float impact, EventEffect& event, Name effect, Vector2 at, Vector2 direction) {
        water->ApplyImpact(activeIndex, -impact, splashRange);
        event.Raise(ImpactPacket::impact.Set(effect, GetTransform(), root.world->boxCollider, at, nullptr, direction,
                                             root.direction, 0));
    }

    Vector2 waveTopPoint;
    int particleIndex = 0;
    int activeIndex = 0;  ///< The column it was last in.
    bool entered = false;
};
DESCRIBE(WaterEnter, Action, FIELDS(water, onEnter, onExit, impactEnter, impactExit, onEnterWE, onExitWE));

/// Floats on the waves like a spring, settling just below the surface. A floating platform dips as riders board.
class WaterFloat final : public Action {
    DESCRIBED(WaterFloat);

public:
    Ref<Interactables::Water> water;
    // Stiffness of the spring and, for a platform, also the strength of its downward pull.
    float buoyancy = 1;
    float damping = 0.2f;
    float impact = 0.15f;  ///< Of a rider boarding or leaving.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!water) return Failure;
        const bool isPlatform = root.movingPlatform && root.movingPlatform->box;
        if (isPlatform) {
            MeasurePlatform(root);
        } else if (root.world->boxCollider) {
            x = root.world->transform->Position().x;
            center = root.world->box.center().y;
            centerBottom = root.world->box.bottom();
        } else {
            return Failure;
        }
        if (!water->FoundWater({x, centerBottom}, false, waveTopPoint, particleIndex, true)) return Failure;
        if (applyImpactVel) {
            bool faded = false;
            root.velocity.y = -Compute::Lerp(1.f, 0.f, 1, impactCounter, faded);
            // The dip ends once it has faded or the centre is more than 1.25 below the wave top:
            // with the surface at 10, a centre at 8.7 ends it. The spring resumes in the next
            // frame with the speed it had before.
            applyImpactVel = !faded && center >= waveTopPoint.y - 1.25f;
        } else {
            Bob(root);
        }
        return Running;
    }

    void MeasurePlatform(Root& root) {
        const Transform& own = GetTransform();
        const MovingPlatform& platform = *root.movingPlatform;
        x = own.Position().x;
        center = own.Position().y;
        centerBottom = center - platform.box->Size().y * 0.5f * own.LocalScale().y;
        // Such characters have no gravity of their own.
        root.velocity.y += buoyancy * -10 * Root::deltaTime;
        if (platform.passengerCount() == passengers) return;
        passengers = platform.passengerCount();
        // This runs before the frame's own lookup, so the column is the one found earlier.
        water->ApplyImpact(particleIndex, -impact, WaterEnter::splashRange);
        applyImpactVel = true;
        impactCounter = 0;
    }

    void Bob(Root& root) {
        const float dt = Root::deltaTime;
        // Pulls the centre towards the wave top, less a drag on the speed. With buoyancy 1, the
        // centre 1 below, no speed and dt 0.02, it gains 0.2.
        springVelocity += (buoyancy * (waveTopPoint.y - center) - springVelocity * damping) * dt * 10;
        root.velocity.y = springVelocity;
        // Rising to the surface in this frame would throw it out: it settles 0.1 below instead.
        if (dt != 0 && waveTopPoint.y <= centerBottom + springVelocity * dt) {
            // Covers half the way in one frame: with the wave top at 5, the bottom at 4.96 and dt
            // 0.02 this gives -1.5, a move of 0.03 down.
            root.velocity.y = (waveTopPoint.y - 0.1f - centerBottom) / dt * 0.5f;
            springVelocity = 0;
        }
    }

    // Nothing clears this state on a first frame, so a new run carries on with the old spring
    // speed and rider count.
    float springVelocity = 0;
    Vector2 waveTopPoint;
    int particleIndex = 0;
    float centerBottom = 0;
    float center = 0;
    float x = 0;
    int passengers = 0;
    bool applyImpactVel = false;
    float impactCounter = 0;
};
DESCRIBE(WaterFloat, Action, FIELDS(water, buoyancy, damping, impact));

}  // namespace Corvane::TaldorEngine::AI
