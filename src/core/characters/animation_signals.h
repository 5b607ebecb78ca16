#pragma once

#include "core/characters/signal_table.h"

namespace Corvane::TaldorEngine {

/// What a character tells its sprite engine. Movement never picks an animation: it raises signals, each frame anew.
struct AnimationSignals {
    DESCRIBED(AnimationSignals);

    Ref<SignalPlayer> spriteEngine;  ///< Empty for the one on the character's own object.

    std::shared_ptr<SignalTable> signals = std::make_shared<SignalTable>();
    int characterDirection = 1;  ///< 1 faces right, -1 left.
    int oldCharacterDirection = 1;
    bool movingX = false;

    // Unless zero, these stand in for the real ones in the next `SetSignals`.
    int forceDirection = 0;
    Vector2 forcedVelocity;

    void InitializeToSpriteEngine(const Transform& transform);
    /// Sends what is raised here to a player's table, for an AI that drives that player. Null keeps its own.
    void InitializeToPlayer(const AnimationSignals* playerSignals);

    void Set(Name signal, bool value = true) { signals->Set(signal, value); }
    bool IsSet(Name signal) const { return signals->IsSet(signal); }
    /// Turns without raising "changedDirection".
    void SetDirection(int direction) { characterDirection = oldCharacterDirection = direction; }
    void ForceDirection(int direction) { forceDirection = direction; }
    /// Updates the facing and raises the signals of movement. Call it once a frame.
    void SetSignals(Vector2 velocity, bool onGround, bool onWallStop);
};

}  // namespace Corvane::TaldorEngine
