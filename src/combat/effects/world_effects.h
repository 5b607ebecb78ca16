#pragma once

#include <unordered_map>

#include "core/events/impact_packet.h"

namespace Corvane::TaldorEngine {

/// The instances of one effect. An instance is free again once it has deactivated itself.
struct WorldEffectPool {
    DESCRIBED(WorldEffectPool);

    // Of the latest spawn, set before the instance is activated so that its components can read them.
    static inline Ref<SceneObject> currentSceneObject;
    static inline std::optional<ImpactPacket> currentImpact;

    /// Stands in the scene, inactive. Its name is the effect's, and it serves as the first instance.
    Ref<SceneObject> sceneObject;

    Ref<Transform> parent;
    std::vector<Ref<SceneObject>> list;

    void Initialize(Transform& container);
    /// Without a rotation, a reused instance keeps the one it had. Null if the template is gone and none is free.
    SceneObject* Activate(const ImpactPacket& packet, Vector3 position, std::optional<Quaternion> rotation = {});
    void ResetAll();

private:
    SceneObject* FindFree() const;
    SceneObject* Grow();
};

/// Spawns the effect that a packet names, at the packet's position. An unknown name does nothing.
class WorldEffects final : public Component {
    DESCRIBED(WorldEffects);

public:
    /// The one created last; none once any has been disabled.
    static inline Ref<WorldEffects> get;
    static inline Registry<WorldEffects> effects;

    /// Of two templates with one name, the first counts.
    std::vector<WorldEffectPool> effect;
    /// The child "Container", made when it wakes, that holds the instances beyond each template.
    Ref<SceneObject> container;

    static void ResetEffects();
    /// `preferred`, or else the scene's; null without either.
    static WorldEffects* Choose(WorldEffects* preferred) { return preferred ? preferred : get.Get(); }
    /// Any one of the names, of which there must be some. A single name costs no random number.
    static Name PickName(std::span<const Name> names);

    void Activate(const ImpactPacket& packet) { Spawn(packet); }
    /// These two turn the effect's up axis along the packet's direction, or against it.
    void ActivateWithDirection(const ImpactPacket& packet) { SpawnPointing(packet, packet.direction); }
    void ActivateWithInvertedDirection(const ImpactPacket& packet) { SpawnPointing(packet, -packet.direction); }
    void ActivateAndClearDirection(const ImpactPacket& packet);

private:
    void WhenCreated() override;
    void WhenEnabled() override { effects.Add(this); }
    void WhenDisabled() override;

    SceneObject* Spawn(const ImpactPacket& packet, std::optional<Quaternion> rotation = {});
    void SpawnPointing(const ImpactPacket& packet, Vector2 up);

    std::unordered_map<Name, std::size_t> particleList;  ///< Indices into `effect`.
};

}  // namespace Corvane::TaldorEngine
