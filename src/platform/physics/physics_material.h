#pragma once

#include "platform/scene/asset.h"

namespace Platform {

/// How rigid bodies slide on and bounce off a collider.
class PhysicsMaterial final : public Asset {
    DESCRIBED(PhysicsMaterial);

public:
    static constexpr float usualFriction = 0.4f;

    float friction = usualFriction;
    float bounciness = 0;  ///< The share of its speed that a body keeps in a bounce.
};

}  // namespace Platform
