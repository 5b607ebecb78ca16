#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

/// Lowers the time scale and eases it back to 1 in real time. It waits out a pause, and never lifts one.
class SlowMotion {
public:
    void Initialize() { currentTimeScale = Time::Scale(); }
    /// A `constant` slow motion does not ease back.
    void Set(float scale, float seconds, bool isConstant);
    /// Eases back from whatever the scale is now.
    void Release(float seconds) { Set(Time::Scale() == 0 ? currentTimeScale : Time::Scale(), seconds, false); }
    void Execute();
    void Reset();

    bool IsSlowed() const { return slowMotion; }

private:
    bool slowMotion = false;
    bool constant = false;
    bool timeScaleWasPaused = false;
    float currentTimeScale = 1;  ///< What to resume with after a pause.
    float startValue = 1;
    float counter = 0;
    float duration = 1;
};

}  // namespace Corvane::Vantrel2DCamera
