#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine::AI {

enum class ClockRandom { Fixed, Random };

/// The settings of the nodes that wait. Times are seconds.
struct TimedWait {
    ClockRandom type = ClockRandom::Fixed;
    float wait = 1;  ///< When fixed.
    float min = 2;
    float max = 5;
    Name waitAnimation;  ///< The signal raised meanwhile.
    Event<> onBeginClock;

protected:
    void BeginWait() {
        counter = 0;
        actualWait = type == ClockRandom::Fixed ? wait : Random::Range(min, max);
        onBeginClock.Raise();
    }

    float counter = 0;
    float actualWait = 0;
};

}  // namespace Corvane::TaldorEngine::AI
