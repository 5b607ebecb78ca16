#include "ai/characters/ai_fsm.h"
#include "ai/tree/root.h"
#include "combat/effects/world_effects.h"
#include "core/level/camera_gameplay_bounds.h"
#include "platform/render/camera.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::TaldorEngine::AI {

/// Holds the AI still until the camera no longer sees where it began.
class CameraDetector final : public Action {
    DESCRIBED(CameraDetector);

public:
    Ref<Collider> Collider2D;
    Ref<Platform::Camera> MainCamera;  ///< Empty for the main one.

    /// What the last detector to run found the camera to see.
    static inline Platform::Bounds GamePlayBounds;

private:
    void WhenStarted() override {
        const Vector3 size = Collider2D ? Collider2D->WorldBounds().Size() : Vector3::zero;
        StartBounds = Platform::Bounds::FromSize(GetTransform().Position(), size * 2);
    }

    NodeState RunNodeLogic(Root& root) override {
        if (!MainCamera) MainCamera = Platform::Camera::Main();
        if (!MainCamera) {
            if (!std::exchange(warned, true)) Log::Warning("There's no main camera.");
            return Failure;
        }
        root.velocity = Vector2::zero;
        GamePlayBounds = Seen(*MainCamera);
        return GamePlayBounds.Intersects(StartBounds) ? Running : Success;
    }

    /// The rectangle the camera sees at depth 0, for either kind of camera.
    static Platform::Bounds Seen(const Platform::Camera& camera) {
        const Vector3 at = camera.GetTransform().Position();
        const float half = camera.orthographic
                               ? camera.orthographicSize
                               : std::abs(at.z) * std::tan(camera.fieldOfView / 2 * Maths::degreesToRadians);
        return Platform::Bounds::FromSize({at.XY(), 0}, {2 * half * camera.Aspect(), 2 * half, 5});
    }

    Platform::Bounds StartBounds;  ///< Twice the collider, where the AI began.
    bool warned = false;
};
DESCRIBE(CameraDetector, Action, FIELDS(Collider2D, MainCamera));

/// An AI that the gameplay camera does not see moves without collisions, unless its state is one to leave alone.
class Oclussion final : public Action {
    DESCRIBED(Oclussion);

public:
    Ref<AI::AIFSM> AIFSM;
    std::vector<Name> stateNamesIgnore;

private:
    void WhenCreated() override { boxCollider2D = Owner().Find<BoxCollider>(); }

    NodeState RunNodeLogic(Root& root) override {
        if (!AIFSM) return Failure;
        CameraGameplayBounds* view = CameraGameplayBounds::get;
        if (!view || !boxCollider2D ||
            std::ranges::find(stateNamesIgnore, AIFSM->CurrentStateName()) != stateNamesIgnore.end())
            return Running;
        root.pauseCollision = !boxCollider2D->WorldBounds().Intersects(view->GamePlayBounds);
        return Running;
    }

    Ref<BoxCollider> boxCollider2D;
};
DESCRIBE(Oclussion, Action, FIELDS(AIFSM, stateNamesIgnore));

/// Answers once when a renderer leaves the view, with an effect and a small shake.
class OnRenderEvent final : public Action {
    DESCRIBED(OnRenderEvent);

public:
    Ref<Platform::Renderer> renderer;
    Name effectName;
    Event<> OnBecameInvisible;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!renderer) {
            if (!std::exchange(warned, true)) Log::Warning("The Renderer Slot must be set ({})", Owner().GetName());
            return Failure;
        }
        if (BecameInvisible || renderer->IsVisible()) return Running;
        BecameInvisible = true;
        OnBecameInvisible.Raise();
        ImpactPacket& effect = ImpactPacket::impact.Set(effectName, root.position, Vector2::zero);
        if (WorldEffects* pool = WorldEffects::get) pool->Activate(effect);
        if (GameCamera::mainCamera) GameCamera::mainCamera->ShakeSmall();
        return Success;
    }

    void OnReset(bool, bool) override { BecameInvisible = false; }

    bool BecameInvisible = false;
    bool warned = false;
};
DESCRIBE(OnRenderEvent, Action, FIELDS(renderer, effectName, OnBecameInvisible));

}  // namespace Corvane::TaldorEngine::AI
