/*
 * Stores 64-bit integers and times as decimal text, with ParseLong as the one reader behind both
 * getters.
 */
#include "shell/ads/prefs_extensions.h"

#include <charconv>

#include "platform/services/preferences.h"

namespace PrefsExtensions {

namespace {

namespace Preferences = Platform::Preferences;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace

void SetLong(std::string_view key, std::int64_t value) { Preferences::SetString(key, std::to_string(value)); }

std::int64_t GetLong(std::string_view key) { return ParseLong(Preferences::GetString(key)).value_or(0); }

void SetTime(std::string_view key, UtcTime time) { SetLong(key, Ticks(time - earliestTime).count()); }

std::optional<UtcTime> GetTime(std::string_view key) {
    const std::optional<std::int64_t> ticks = ParseLong(Preferences::GetString(key));
    // A negative count would lie before earliestTime, so it is treated as missing.
    if (!ticks || *ticks < 0) return {};
    return earliestTime + std::chrono::floor<UtcTime::duration>(Ticks(*ticks));
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end rejects trailing characters: "12a" parses as 12 but stops early.
    // Empty text and values beyond 64 bits fail through error.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace PrefsExtensions
