/*
 * Plays pooled effects by name. When a WorldEffects component is created, it fills each pool with
 * its template and maps the template's name to the pool's index. A packet then passes through
 * Spawn, which finds the pool by the packet's name, and the pool reuses an inactive instance or
 * clones the template. Instances come back to the pool just by turning inactive, so no call
 * returns them.
 */
#include "combat/effects/world_effects.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldEffectPool, Record, FIELDS(sceneObject));
DESCRIBE(WorldEffects, Component, FIELDS(effect, container),
         METHODS(Activate, ActivateWithDirection, ActivateWithInvertedDirection, ActivateAndClearDirection));

void WorldEffectPool::Initialize(Transform& container) {
    parent = container;
    // The template becomes the first entry even when it is null, which is why FindFree and
    // ResetAll test each entry before they use it.
    list.push_back(sceneObject);
}

SceneObject* WorldEffectPool::Activate(const ImpactPacket& packet, Vector3 position,
                                       std::optional<Quaternion> rotation) {
    SceneObject* instance = FindFree();
    if (!instance) instance = Grow();
    if (!instance) return nullptr;

    currentSceneObject = instance;
    currentImpact = packet;
    instance->GetTransform().SetPosition(position);
    if (rotation) instance->GetTransform().SetRotation(*rotation);
    instance->SetActive(true);
    return instance;
}

SceneObject* WorldEffectPool::FindFree() const {
    for (SceneObject* instance : list) {
        if (instance && !instance->IsActive()) return instance;
    }
    return nullptr;
}

SceneObject* WorldEffectPool::Grow() {
    if (!sceneObject) return nullptr;
    // Cloned inactive, so that Activate can publish the packet and set the position before it
    // turns the instance on.
    return list.emplace_back(
        Scene::Instantiate(*sceneObject, {.parent = parent, .rotation = Quaternion::identity, .active = false}));
}

void WorldEffectPool::ResetAll() {
    // An effect may spawn another as it ends, which can grow the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]) list[i]->SetActive(false);
    }
}

void WorldEffects::WhenCreated() {
    get = this;
    container = Scene::Create("Container", &GetTransform());
    for (std::size_t i = 0; i < effect.size(); ++i) {
        effect[i].Initialize(container->GetTransform());
        if (effect[i].sceneObject) particleList.emplace(Name(effect[i].sceneObject->GetName()), i);
    }
}

void WorldEffects::WhenDisabled() {
    effects.Remove(this);
    get = nullptr;
}

void WorldEffects::ResetEffects() {
    // Components register in WhenEnabled and leave in WhenDisabled, so the pools of a disabled one
    // are not reset here.
    effects.ForEach([](WorldEffects& controller) {
        for (WorldEffectPool& pool : controller.effect) pool.ResetAll();
    });
}

Name WorldEffects::PickName(std::span<const Name> names) {
    return names[names.size() == 1 ? 0 : Random::Range(0, static_cast<int>(names.size()))];
}

void WorldEffects::ActivateAndClearDirection(const ImpactPacket& packet) {
    if (const SceneObject* instance = Spawn(packet)) instance->GetTransform().SetLocalRotation(Quaternion::identity);
}

SceneObject* WorldEffects::Spawn(const ImpactPacket& packet, std::optional<Quaternion> rotation) {
    const auto found = particleList.find(packet.name);
    if (found == particleList.end()) return nullptr;
    return effect[found->second].Activate(packet, packet.bottomPosition, rotation);
}

void WorldEffects::SpawnPointing(const ImpactPacket& packet, Vector2 up) {
    // With forward held on the z axis, the effect turns only within the 2D plane: an `up` of (1,
    // 0) swings its up axis from +y to +x, a quarter turn.
    Spawn(packet, Quaternion::LookRotation(Vector3::forward, up));
}

}  // namespace Corvane::TaldorEngine
