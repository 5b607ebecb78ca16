/*
 * Switches objects on and off by testing their bounds each frame against an enlarged box around
 * the camera's view. An object registers when it is enabled, which creates the manager if need be,
 * and measures its bounds when it starts. It stays on the static list while it is off, and that is
 * how the manager finds it to switch it on again.
 */
#include "shell/visibility/proximity.h"

#include "ai/characters/ai_fsm.h"
#include "combat/water/water.h"
#include "platform/render/particles/particle_system.h"

namespace TovaleeAdventure {

namespace {

constexpr float sizeMul = 3;
constexpr float particleReach = 1.5f;  ///< Times the size of the emitter.

}  // namespace

DESCRIBE(ProximityManagedGO, Component);
DESCRIBE(ProximityManager, Component, FIELDS(cam));

void ProximityManagedGO::WhenEnabled() {
    // While a scene unloads, get() could otherwise create a new manager in the middle of it.
    if (!Scene::IsUnloading()) ProximityManager::get().RegisterGO(*this);
}

void ProximityManagedGO::WhenStarted() {
    hasStarted = true;
    // The first match wins, so water and particles are measured by their own size even if they
    // have a collider as well.
    if (const auto* water = Owner().Find<Corvane::TaldorEngine::Interactables::Water>()) {
        lastFrameBounds = Bounds::FromSize(GetTransform().Position(), water->size);
    } else if (const auto* particles = Owner().Find<Platform::ParticleSystem>()) {
        lastFrameBounds = Bounds::FromSize(GetTransform().Position(), particles->shape.size * particleReach);
    } else if (auto* collider = Owner().Find<Collider>()) {
        lastFrameBounds = collider->WorldBounds();
        if (Owner().Find<Corvane::TaldorEngine::AI::AIFSM>()) movingCollider = collider;
    }
    lastPosition = GetTransform().Position();
}

Bounds ProximityManagedGO::GetBounds() {
    // A switched-off enemy keeps the bounds it was switched off with, unless something has put it back at its start.
    const bool isAtStart = (GetTransform().Position() - lastPosition).LengthSquared() < 1e-10f;
    if (movingCollider && (Owner().IsActive() || isAtStart)) lastFrameBounds = movingCollider->WorldBounds();
    if (!lastFrameBounds) Log::Warning("We should not use this method, something fails");
    return lastFrameBounds.value_or(Bounds());
}

void ProximityManagedGO::Switch(bool isNear) {
    // Acts only on a change, so an object that gameplay deactivated stays off as long as it
    // remains in range.
    if (std::exchange(ActiveObject, isNear) != isNear) Owner().SetActive(isNear);
}

ProximityManager& ProximityManager::get() {
    if (!instance) {
        // The list is static and may still hold the entries of an earlier manager. It is emptied
        // before the caller adds to the new one.
        GOList.Clear();
        instance = Scene::Create("ProximityManagerSE").Add<ProximityManager>();
    }
    return *instance;
}

void ProximityManager::WhenStarted() {
    // Any manager besides the one that get() holds removes its own object.
    if (instance && instance.Get() != this) Scene::Destroy(Owner());
}

void ProximityManager::EachFrame() {
    if (!cam) cam = Platform::Camera::Main();
    const Bounds range = CameraBoundsExpanded();
    GOList.ForEach([&range](ProximityManagedGO& object) {
        // An object that has not started has no measured bounds yet, and would be judged by an
        // empty box.
        if (object.HasStarted()) object.GetBounds().Intersects(range) ? object.EnableObject() : object.DisableObject();
    });
}

void ProximityManager::WhenDisabled() {
    // With no manager running, nothing would switch the distant objects on again.
    if (instance.Get() == this) GOList.ForEach([](ProximityManagedGO& object) { object.Owner().SetActive(true); });
}

Rect ProximityManager::CalculateVisibleRectangle(const Platform::Camera& camera) {
    const Transform& pose = camera.GetTransform();
    // A field of view of 60 degrees gives tan 30, about 0.58, as half the height at a distance of
    // 1.
    const float halfHeight = std::tan(camera.fieldOfView / 2 * Maths::degreesToRadians);
    const Vector2 corner = ((pose.Right() * camera.Aspect() + pose.Up()) * halfHeight).XY();
    // Takes the size of each component without its sign, so a rolled camera still gives a positive
    // reach.
    const Vector2 reach = Max(corner, -corner);
    return Rect::FromCorners(pose.PositionXY() - reach, pose.PositionXY() + reach);
}

Bounds ProximityManager::CameraBoundsExpanded() const {
    const Rect visible = CalculateVisibleRectangle(*cam);
    const float distance = std::abs(cam->GetTransform().Position().z);
    // The rectangle at distance 1 grows with the camera's distance from the plane z = 0. A camera
    // at z = -10 with a visible height of 1.15 gets a box 34.5 high and 30 deep.
    return Bounds::FromSize(visible.Center(), Vector3(visible.Size(), 1) * distance * sizeMul);
}

}  // namespace TovaleeAdventure
