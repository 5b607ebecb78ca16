#pragma once

#include <chrono>
#include <functional>

/// The date and time of day. It can jump either way, so it is no use for measuring frames.
namespace Platform::WallClock {

/// Microseconds, unlike the system clock's nanoseconds, reach back to the year 1.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

UtcTime UtcNow();
LocalTime LocalNow();

/// Replaces the system's clock and time zone. An empty function restores both.
void Inject(std::function<UtcTime()> clock, std::chrono::seconds localOffset = {});

/// Injects a clock that reads `start` now and then moves with the frames.
void Simulate(UtcTime start = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1));

}  // namespace Platform::WallClock
