#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "core/utility/clock.h"
#include "platform/render/sprite_renderer.h"
#include "world/health/health.h"
#include "world/variables/transform_tracker.h"
#include "world/variables/world_bool.h"

namespace Corvane::TaldorEngine::AI {

/// Takes the AI out of the level for a while, and brings it back where it was.
class KillAI final : public Action {
    DESCRIBED(KillAI);

public:
    float duration = 5;  ///< Seconds.
    // Empty for its own object's.
    Ref<Collider> collider2DRef;
    Ref<Platform::SpriteRenderer> spriteRenderer;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            counter = 0;
            killed = root;
            SetPresent(false);
        }
        root.velocity = Vector2::zero;
        return RunningUntil(Corvane::Clock::Timer(counter, duration));
    }

    void OnReset(bool, bool) override {
        if (killed) SetPresent(true);
        killed = nullptr;
    }

    void SetPresent(bool present) {
        killed->pauseCollision = !present;
        if (OwnIfEmpty(collider2DRef)) collider2DRef->SetEnabled(present);
        if (OwnIfEmpty(spriteRenderer)) spriteRenderer->SetEnabled(present);
    }

    Ref<Root> killed;  ///< While a run is under way.
    float counter = 0;
};
DESCRIBE(KillAI, Action, FIELDS(duration, collider2DRef, spriteRenderer));

enum class ResetTo { ResetPoint, InitialPosition };

/// Brings the AI back after a level reset, and fails so that a selector goes on. Succeeds if it is dead for good.
class Reset final : public Action {
    DESCRIBED(Reset);

public:
    ResetTo resetTo = ResetTo::InitialPosition;
    Ref<Blackboard> resetPoint;
    Ref<Health> healthRef;
    float healthValue = 0;
    // It is dead for good once this flag is true, or the tracker holds it.
    Ref<WorldBool> worldBool;
    Ref<TransformTracker> tracker;  ///< Empty for the scene's.
    bool deactivateIfDead = true;

private:
    void WhenCreated() override { initialPosition = GetTransform().Position(); }

    NodeState RunNodeLogic(Root& root) override {
        if (!IsFirstFrame()) return Failure;  // It acts once a run.
        if (IsDeadForGood()) {
            if (deactivateIfDead) Owner().SetActive(false);
            return Success;
        }
        Owner().SetActive(true);
        RestoreCollider(root.world->box);
        if (resetTo == ResetTo::InitialPosition) GetTransform().SetPosition(initialPosition);
        if (resetTo == ResetTo::ResetPoint && resetPoint) GetTransform().SetPosition(resetPoint->GetTarget());
        if (healthRef) healthRef->SetValue(healthValue);
        if (auto* renderer = Owner().Find<Platform::SpriteRenderer>()) renderer->SetEnabled(true);
        return Failure;
    }

    bool IsDeadForGood() {
        if (!tracker) tracker = TransformTracker::get;
        return (worldBool && worldBool->IsTrue()) || (tracker && tracker->Contains(GetTransform()));
    }

    void RestoreCollider(BoxInfo& box) const {
        if (box.collider) box.ColliderBasicReset();
        if (Collider* collider = box.collider ? box.collider.Get() : Owner().Find<Collider>())
            collider->SetEnabled(true);
    }

    Vector3 initialPosition;
};
DESCRIBE(Reset, Action, FIELDS(resetTo, resetPoint, healthRef, healthValue, worldBool, tracker, deactivateIfDead));

}  // namespace Corvane::TaldorEngine::AI
