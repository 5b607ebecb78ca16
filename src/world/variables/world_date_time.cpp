/*
 * Keeps a local date as fixed-width text in a string record and turns it back. Loading parses the
 * stored text and falls back to the first day of year 1 when it does not match exactly; saving
 * formats the current value anew. Both paths also refresh the text shown for inspection, though a
 * load writes it with a space and a closing Z, and a save with the T of the stored form.
 */
#include "world/variables/world_date_time.h"

#include <cstdio>

#include "core/save/storage.h"

namespace Corvane::TaldorEngine {
namespace {

namespace chrono = std::chrono;
using Date = WorldDateTime::Date;

std::string FormatTime(chrono::seconds sinceMidnight) {
    const chrono::hh_mm_ss time(sinceMidnight);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string Format(Date date, char separator = 'T') {
    const auto midnight = chrono::floor<chrono::days>(date);
    const chrono::year_month_day day(midnight);
    return fmt::format("{:04}-{:02}-{:02}{}{}", int(day.year()), unsigned(day.month()), unsigned(day.day()), separator,
                       FormatTime(chrono::floor<chrono::seconds>(date - midnight)));
}

std::optional<Date> Parse(const std::string& text) {
    int year, month, day, hour, minute, second;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6)
        return {};
    const chrono::year_month_day calendarDay = chrono::year(year) / month / day;
    // The conversion below is defined only for a real month, so a month of 13 has to be refused
    // first.
    if (year < 1 || !calendarDay.ok()) return {};
    // Hour 10 with minute 75 becomes 11:15:00 here, whose text differs from the input, so it is
    // refused.
    const Date date = chrono::local_days(calendarDay) + chrono::seconds((hour * 60 + minute) * 60 + second);
    // Only the exact form, with every field in its range, reads back the same.
    return Format(date) == text ? std::optional(date) : std::nullopt;
}

}  // namespace

DESCRIBE(WorldDateTime, WorldVariable, FIELDS(minValue, saveManually), METHODS(SaveNowTime, DisplayDifference),
         WATCHED(ExposeTime, ExposeTime));

void WorldDateTime::Initialize() {
    if (save) RestoreValue();
    initialized = true;
}

void WorldDateTime::RestoreValue() {
    const std::optional<Date> stored = Parse(Storage::Load(minValue, Storage::CurrentFolder(), variableName).value);
    currentValue = stored.value_or(minimumDate);
    Log::Info("{}", stored ? Format(*stored, ' ') : "Unable to parse date string.");
    ExposeTime = Format(currentValue, ' ') + 'Z';
}

void WorldDateTime::SetValueAndSave(Date date) {
    currentValue = date;
    SaveManually();
}

void WorldDateTime::SaveManually() {
    ExposeTime = Format(currentValue);
    WorldVariable::SaveManually();
}

WorldVariable::AnyRecord WorldDateTime::ToRecord() const { return SaveString{Format(currentValue)}; }

void WorldDateTime::DisplayDifference() const {
    const auto span = chrono::duration_cast<chrono::seconds>(Platform::WallClock::LocalNow() - currentValue);
    // The sign is taken off before splitting: a date 25 hours ahead logs as -1.01:00:00.
    const auto days = chrono::floor<chrono::days>(chrono::abs(span));
    Log::Info("{}{}.{}", span.count() < 0 ? "-" : "", days.count(), FormatTime(chrono::abs(span) - days));
}

}  // namespace Corvane::TaldorEngine
