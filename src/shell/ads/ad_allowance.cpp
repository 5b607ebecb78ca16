/*
 * Decides whether another ad fits in the current hour and day, keeping the end and the count of
 * each window in preferences. Check reads the windows and may renew them, but it counts no ad;
 * that takes a separate call to CountOne.
 */
#include "shell/ads/ad_allowance.h"

#include "platform/services/preferences.h"
#include "shell/ads/prefs_extensions.h"

namespace {

namespace Preferences = Platform::Preferences;
using Platform::WallClock::UtcNow, Platform::WallClock::UtcTime;

constexpr std::chrono::hours hour(1);
constexpr std::chrono::hours day(24);

UtcTime WindowEnd(std::string_view key, std::chrono::hours length) {
    if (const std::optional<UtcTime> stored = PrefsExtensions::GetTime(key)) return *stored;
    const UtcTime end = UtcNow() + length;
    PrefsExtensions::SetTime(key, end);
    Preferences::Flush();
    return end;
}

void Renew(std::string_view endKey, std::string_view countKey, std::chrono::hours length) {
    PrefsExtensions::SetTime(endKey, UtcNow() + length);
    Preferences::SetInt(countKey, 0);
}

void Increment(std::string_view countKey) {
    // Stops at the largest int instead of overflowing, because the value is capped one below it
    // before one is added.
    Preferences::SetInt(countKey, std::min(Preferences::GetInt(countKey), std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace

AdAllowance::Verdict AdAllowance::Check() const {
    const UtcTime dayEnd = DayEnd();
    const UtcTime hourEnd = HourEnd();
    const UtcTime now = UtcNow();

    if (dayEnd < now) {
        // A new day goes on to the renewal below, so the hour restarts too, even with time left on
        // it.
        Renew(dayEndKey, dayCountKey, day);
    } else if (DayCount() >= perDay || dayEnd == now) {
        return Verdict::DayIsFull;
    } else if (hourEnd > now) {
        // Once HourCount is 3, the answer is HourIsFull until hourEnd; after that the hour is
        // renewed and its count is 0 again.
        return HourCount() < perHour ? Verdict::Allowed : Verdict::HourIsFull;
    }
    Renew(hourEndKey, hourCountKey, hour);
    return Verdict::Renewed;
}

void AdAllowance::CountOne() const {
    Increment(dayCountKey);
    Increment(hourCountKey);
}

int AdAllowance::DayCount() const { return Preferences::GetInt(dayCountKey); }

int AdAllowance::HourCount() const { return Preferences::GetInt(hourCountKey); }

UtcTime AdAllowance::DayEnd() const { return WindowEnd(dayEndKey, day); }

UtcTime AdAllowance::HourEnd() const { return WindowEnd(hourEndKey, hour); }
