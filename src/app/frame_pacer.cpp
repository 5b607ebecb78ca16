#include "app/frame_pacer.h"

#include <thread>

namespace App {

float FramePacer::AwaitNextFrame(int framesPerSecond) {
    const Clock::duration period =
        framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond : Clock::duration::zero();
    const Clock::time_point due = lastFrame + period;
    std::this_thread::sleep_until(due);

    // A frame that is only a little late counts as on time, which keeps the scheduler's jitter out of the motion.
    const Clock::time_point now = Clock::now();
    const Clock::time_point start = now - due < period / 2 ? due : now;
    return std::chrono::duration<float>(start - std::exchange(lastFrame, start)).count();
}

}  // namespace App
