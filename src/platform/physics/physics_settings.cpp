/*
 * Describes the physics settings, checks them and turns the pairs of layer names into one mask per
 * layer, which LayersCollide reads. The masks are derived, so they are not among the described
 * fields.
 */
#include "platform/physics/physics_settings.h"

#include "platform/content/settings.h"
#include "platform/physics/geometry/shape.h"
#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(PhysicsSettings, Record,
         FIELDS(gravity, gravity3D, castsHitFromInside, queriesHitTriggers, ignoredLayerPairs));

PhysicsSettings& PhysicsSettings::Get() { return Settings::Get().physics; }

void PhysicsSettings::WhenLoaded() const {
    if (!IsWithinWorld(gravity)) throw ContentError("the gravity is too strong, or not a number");
}

void PhysicsSettings::ResolveLayers(std::span<const std::string> layerNames) {
    const auto find = [&](const std::string& name) {
        const auto layer = std::ranges::find(layerNames, name) - layerNames.begin();
        // A missing name gives the index one past the end, so with three names 3 < 3 fails and it
        // throws. Layers::count keeps the index inside ignoredBy.
        if (layer < std::min<ptrdiff_t>(std::ssize(layerNames), Layers::count)) return static_cast<int>(layer);
        throw ContentError(fmt::format("physics.ignoredLayerPairs: there is no layer \"{}\"", name));
    };
    ignoredBy = {};
    for (const auto& [firstName, secondName] : ignoredLayerPairs) {
        const int first = find(firstName), second = find(secondName);
        // Both directions are entered, so LayersCollide gives the same answer whichever layer
        // comes first.
        ignoredBy[first] = ignoredBy[first] | LayerMask::Of(second);
        ignoredBy[second] = ignoredBy[second] | LayerMask::Of(first);
    }
}

}  // namespace Platform
