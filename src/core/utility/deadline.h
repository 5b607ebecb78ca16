#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// A window of game time, such as the one in which a press still counts. It stands still in a pause.
class Deadline {
public:
    /// A window of no length stays shut.
    void Start(float seconds) { end = seconds > 0 ? Time::PreciseNow() + seconds : never; }
    void Clear() { end = never; }
    bool IsOpen() const { return Time::PreciseNow() <= end; }

private:
    static constexpr double never = -1;

    double end = never;
};

}  // namespace Corvane
