#pragma once

#include <optional>
#include <string_view>

#include "platform/services/wall_clock.h"

/// Values that the preferences have no type for, kept as decimal text. Any other text counts as missing.
namespace PrefsExtensions {

using Platform::WallClock::UtcTime;

/// The start of the year 1, from which stored times count in ticks of 100 ns.
inline constexpr UtcTime earliestTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

void SetLong(std::string_view key, std::int64_t value);
/// 0 when it is missing.
std::int64_t GetLong(std::string_view key);

void SetTime(std::string_view key, UtcTime time);
std::optional<UtcTime> GetTime(std::string_view key);

/// Nothing unless all of the text is one integer.
std::optional<std::int64_t> ParseLong(std::string_view text);

}  // namespace PrefsExtensions
