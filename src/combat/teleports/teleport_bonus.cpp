#include "combat/teleports/teleport_bonus.h"

#include "platform/render/sprite_renderer.h"
#include "player/player.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "world/transitions/drevask.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

constexpr float fadeSeconds = 1;
constexpr Color fadeColor{0.25f, 0.25f, 0.25f};

/// Holds the camera and the players still for as long as it lives.
class Passage {
public:
    explicit Passage(Ref<TeleportBonus> entrance) : door(entrance) { Hold(true); }
    Passage(const Passage&) = delete;
    ~Passage() { Hold(false); }

    /// A fade that went through let the camera follow again while the screen was covered, and whatever has stopped
    /// it since keeps it stopped. A passage cut off on the way still lets it go.
    void CameraReleased() { holdsCamera = false; }

private:
    void Hold(bool value) const {
        if (holdsCamera && GameCamera::mainCamera) GameCamera::mainCamera->PauseFollowMechanics(value);
        Player::BlockAllInputs(value);
        if (door) door->CoroutineWorking = value;
    }

    Ref<TeleportBonus> door;
    bool holdsCamera = true;
};

void CenterCamera() {
    if (!GameCamera::mainCamera) return;
    GameCamera::mainCamera->PauseFollowMechanics(false);
    GameCamera::mainCamera->CenterCameraOnTarget();
    Log::Info("Center Camera Here");
}

}  // namespace

DESCRIBE(TeleportBonus, TeleportBase, FIELDS(DisableDoorInput), WATCHED(CoroutineWorking, CoroutineWorking));

void TeleportBonus::WhenCreated() {
    TeleportBase::WhenCreated();
    Collider2D = Owner().Find<Collider>();
    auto* renderer = Owner().Find<Platform::SpriteRenderer>();
    if (!renderer) return;
    renderer->sortingLayer = "Terrain"_name;
    renderer->sortingOrder = 1;
    if (type == TeleportType::Automatic) renderer->SetEnabled(false);
}

void TeleportBonus::WhenButtonUsed() {
    if (DisableDoorInput) Collider2D->SetEnabled(false);
}

bool TeleportBonus::ValidateTransform(Collider* other) {
    if (!other || !layerMask.Contains(other->Owner().Layer()) || CoroutineWorking || Drevask::Get->isWorking) {
        return false;
    }
    onDelayStart.Raise();
    Drevask::Get->StartRoutine(TeleportDelay(this, other->GetTransform()));
    return true;
}

Routine TeleportBonus::TeleportDelay(Ref<TeleportBonus> door, Ref<Transform> target) {
    Passage passage(door);
    Drevask& changer = *Drevask::Get;
    changer.BeforeSceneLoad.Add(changer, [door, target] {
        if (door) door->TeleportNow(target);
    });
    changer.AfterSceneLoad.Add(changer, CenterCamera);
    co_await changer.YieldFadeScreen(fadeSeconds, fadeColor);
    if (!changer.isWorking) passage.CameraReleased();
    Log::Info("Teleport");
}

}  // namespace Corvane::TaldorEngine::Interactables
