#pragma once

#include <array>
#include <span>

#include "platform/maths/vector.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace Platform {

/// The `physics` section of the settings.
class PhysicsSettings {
    DESCRIBED(PhysicsSettings);

public:
    Vector2 gravity{0, -9.81f};       ///< Pulls rigid bodies.
    Vector3 gravity3D{0, -9.81f, 0};  ///< What buoyancy works against.
    bool castsHitFromInside = true;
    bool queriesHitTriggers = true;
    /// Pairs of layers, by name, whose colliders neither collide nor set off each other's triggers.
    std::vector<std::array<std::string, 2>> ignoredLayerPairs;

    static PhysicsSettings& Get();

    void WhenLoaded() const;
    /// Works `ignoredLayerPairs` into the collision matrix. Throws ContentError for a name not in `layerNames`.
    void ResolveLayers(std::span<const std::string> layerNames);
    bool LayersCollide(int a, int b) const { return !ignoredBy[a & (Layers::count - 1)].Contains(b); }

private:
    std::array<LayerMask, Layers::count> ignoredBy{};
};

}  // namespace Platform
