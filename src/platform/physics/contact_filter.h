#pragma once

#include "platform/scene/layers.h"

namespace Platform {

/// Which colliders a query sees. A bare layer mask converts to one.
struct ContactFilter {
    enum class Triggers { AsInSettings, Include, Skip };

    /// The one layer that a query without a mask leaves out.
    static constexpr int unseenLayer = 2;

    constexpr ContactFilter() = default;
    constexpr ContactFilter(LayerMask layers, Triggers triggers = Triggers::AsInSettings)
        : layers(layers), triggers(triggers) {}

    static constexpr ContactFilter WithTriggers(LayerMask layers) { return {layers, Triggers::Include}; }
    static constexpr ContactFilter WithoutTriggers(LayerMask layers) { return {layers, Triggers::Skip}; }

    LayerMask layers{~(1u << unseenLayer)};
    Triggers triggers = Triggers::AsInSettings;
};

}  // namespace Platform
