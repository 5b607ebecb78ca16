#pragma once

#include <string_view>

#include "platform/services/wall_clock.h"

/// Caps the ads of one kind by the hour and by the day, in four preferences.
///
/// A window runs from the first check after the previous one ended, not from a fixed hour.
struct AdAllowance {
    using UtcTime = Platform::WallClock::UtcTime;

    static constexpr int perHour = 3;
    static constexpr int perDay = 20;

    enum class Verdict { Allowed, Renewed, HourIsFull, DayIsFull };

    std::string_view dayCountKey;
    std::string_view hourCountKey;
    std::string_view dayEndKey;
    std::string_view hourEndKey;

    static bool Allows(Verdict verdict) { return verdict == Verdict::Allowed || verdict == Verdict::Renewed; }

    /// Renews the windows that have ended.
    Verdict Check() const;
    void CountOne() const;

    int DayCount() const;
    int HourCount() const;
    /// These two open the window if there is none.
    UtcTime DayEnd() const;
    UtcTime HourEnd() const;
};
