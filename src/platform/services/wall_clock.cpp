/*
 * Reads the date and time from the system, or from a function injected in its place. `LocalNow`
 * builds on `UtcNow`, and `Simulate` on `Inject`, so a replaced clock governs both times.
 */
#include "platform/services/wall_clock.h"

#include <ctime>

#include "platform/frame/time.h"

namespace Platform::WallClock {
namespace {

std::function<UtcTime()> injectedClock;
std::chrono::seconds injectedOffset;

// Asks for the offset at the given moment, so summer time is counted; one hour east of UTC gives
// 3600.
std::chrono::seconds SystemOffsetAt(UtcTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

UtcTime UtcNow() {
    return injectedClock ? injectedClock() : std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

LocalTime LocalNow() {
    const UtcTime now = UtcNow();
    return LocalTime(now.time_since_epoch() + (injectedClock ? injectedOffset : SystemOffsetAt(now)));
}

void Inject(std::function<UtcTime()> clock, std::chrono::seconds localOffset) {
    injectedClock = std::move(clock);
    injectedOffset = localOffset;
}

void Simulate(UtcTime start) {
    // `origin` is taken once, at injection: 2.5 seconds later the clock reads `start` plus 2.5
    // seconds.
    Inject([start, origin = Time::PreciseRealNow()] {
        const std::chrono::duration<double> elapsed(Time::PreciseRealNow() - origin);
        return start + std::chrono::round<UtcTime::duration>(elapsed);
    });
}

}  // namespace Platform::WallClock
