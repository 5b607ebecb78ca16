#pragma once

#include <chrono>

namespace App {

/// Holds the game to its frame rate on a faster display, since many constants are tuned per frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that frame stands for. A rate of 0 or less leaves
    /// the pace to the display.
    float AwaitNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
};

}  // namespace App
