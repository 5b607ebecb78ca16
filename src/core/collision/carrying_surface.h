#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class WorldCollision;

/// How far a character has come in taking hold of a bridge or a zip line.
enum class PlankState { BeginSearch, LerpToTether, ThresholdCheck, Latched, Jumped };

/// Something that holds characters up without a collider, such as a rope bridge.
class CarryingSurface {
public:
    /// A surface lists itself while it is enabled: `all.Add({*this, *this})`.
    static inline Registry<CarryingSurface> all;

    /// Called in each move, before the rays. To hold the character, it changes `displacement` and sets
    /// `world.onBridge`. What it must remember of the character goes in `world.bridge`.
    virtual void Carry(WorldCollision& world, Vector2 center, bool hasJumped, Vector2& displacement) = 0;

protected:
    ~CarryingSurface() = default;
};

}  // namespace Corvane::TaldorEngine
