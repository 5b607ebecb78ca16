#pragma once

#include "core/events/reaction_behaviour.h"

namespace Corvane::TaldorEngine {

/// `Lerp` returns to full speed evenly; `Constant` all at once, at the end.
enum class SlowMotionType { Constant, Lerp };

/// Slows the game down for a while. The one activated last is in charge, and a pause holds it.
class SlowMotion final : public ReactionBehaviour {
    DESCRIBED(SlowMotion);

public:
    static constexpr float intensityLimit = 0.001f;

    static inline bool inSlowMotion = false;
    static inline Ref<SlowMotion> slowMotion;

    float intensity = 1;  ///< The time scale.
    float duration = 1;   ///< Unscaled seconds.
    SlowMotionType type = SlowMotionType::Constant;
    /// Running. Cleared by its own end; clearing it from outside ends it at the next step, at whatever scale.
    bool active = false;

    // For the level's steps.
    static void Run();
    static void Reset();

    void Activate(ImpactPacket& packet) override;

private:
    /// True when it is over.
    bool Advance();

    bool timeScaleWasPaused = false;
    float currentTimeScale = 1;
    float startValue = 1;
    float counter = 0;
};

}  // namespace Corvane::TaldorEngine
