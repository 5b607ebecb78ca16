#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"

namespace TovaleeAdventure {

/// Has its object switched off while it is far from the view. The object needs a collider or a particle system.
///
/// One that gameplay deactivated is switched on again too, once it has been out of range and come back.
class ProximityManagedGO final : public Component {
    DESCRIBED(ProximityManagedGO);

public:
    /// Only an enemy's follow it; those of anything else are measured once.
    Bounds GetBounds();
    void EnableObject() { Switch(true); }
    void DisableObject() { Switch(false); }
    bool HasStarted() const { return hasStarted; }

private:
    void WhenEnabled() override;
    void WhenStarted() override;

    void Switch(bool isNear);

    std::optional<Bounds> lastFrameBounds;
    Vector3 lastPosition;  ///< Where it started.
    Ref<Collider> movingCollider;
    bool ActiveObject = true;
    bool hasStarted = false;
};

/// Switches the managed objects as they enter and leave a box three times the size of the view.
class ProximityManager final : public Component {
    DESCRIBED(ProximityManager);

public:
    static inline Registry<ProximityManagedGO> GOList;

    Ref<Platform::Camera> cam;  ///< The main camera by default.

    /// The scene's, made on first use.
    static ProximityManager& get();
    void RegisterGO(ProximityManagedGO& object) { GOList.Add(object); }
    void UnregisterGO(ProximityManagedGO& object) { GOList.Remove(object); }
    /// At a distance of 1, by the field of view whatever the projection.
    static Rect CalculateVisibleRectangle(const Platform::Camera& camera);

private:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

    Bounds CameraBoundsExpanded() const;

    static inline Ref<ProximityManager> instance;
};

}  // namespace TovaleeAdventure
