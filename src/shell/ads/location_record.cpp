/*
 * Reads and writes the location record, a flat JSON object that is parsed afresh on each call.
 * ParseFlat turns every plain value into text, so the readers handle a quoted and a bare timestamp
 * alike. Damaged text raises ContentError inside, and each public function that parses catches it
 * and returns a harmless result instead.
 */
#include "shell/ads/location_record.h"

#include "platform/base/log.h"
#include "platform/reflect/value.h"
#include "platform/services/application.h"
#include "platform/services/wall_clock.h"
#include "shell/ads/prefs_extensions.h"

namespace LocationRecord {

using namespace Platform;

namespace {

std::int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow()).time_since_epoch().count();
}

std::string UpperCase(std::string text) {
    for (char& letter : text) {
        // Only a to z change; other bytes, such as those of accented letters in UTF-8, stay as
        // they are.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

/// A map in which every value is text or null. Throws ContentError.
Value ParseFlat(const std::string& json) {
    Value record = json.empty() ? Value() : Value::Parse(json);
    if (record.IsNull()) return Value::Map();
    for (auto& [key, value] : record.Members()) {
        if (value.IsMap() || value.IsList()) throw ContentError(fmt::format("\"{}\" is not a plain value", key));
        // The number 5000 becomes the text "5000", which TextOf can return. GetFallbackJson writes
        // its timestamp as such a bare number, so IsFresh depends on this step.
        if (!value.IsText() && !value.IsNull()) value = value.ToJson();
    }
    return record;
}

std::string TextOf(const Value& record, std::string_view key) {
    const Value* value = record.Find(key);
    return value && value->IsText() ? value->Text() : "";
}

}  // namespace

std::string AppendTimestampToJson(const std::string& json) try {
    Value record = ParseFlat(json);
    const std::string now = std::to_string(UnixSeconds());
    // An answer that has a timestamp of its own keeps it where it was, with this one's value.
    auto& members = record.Members();
    const auto stamp = std::ranges::find(members, "timestamp", [](const auto& member) { return member.first; });
    if (stamp == members.end()) {
        members.emplace_back("timestamp", now);
    } else {
        stamp->second = now;
    }
    return record.ToJson();
} catch (const ContentError& failure) {
    Log::Warning("Error appending timestamp to JSON: {}", failure.what());
    return json;
}

std::string GetFallbackJson() {
    const std::string language = Application::LanguageCode();
    // The language code stands in for a country: "de" gives "DE", while "en" or no language gives
    // "US".
    const std::string country = language.empty() || language == "en" ? "US" : UpperCase(language);
    return fmt::format(R"({{"country":"{}","region":null,"timestamp":{}}})", country, UnixSeconds());
}

bool IsFresh(const std::string& json, int lifetimeSeconds) try {
    const std::optional<std::int64_t> timestamp = PrefsExtensions::ParseLong(TextOf(ParseFlat(json), "timestamp"));
    // With a lifetime of 3600 at second 10000, a timestamp of 6401 is fresh and 6400 is not. One
    // that lies in the future counts as fresh.
    return timestamp && *timestamp > UnixSeconds() - lifetimeSeconds;
} catch (const ContentError& failure) {
    Log::Warning("Error parsing cached location data: {}", failure.what());
    return false;
}

std::string Country(const std::string& json) try {
    return UpperCase(TextOf(ParseFlat(json), "country"));
} catch (const ContentError&) {
    return {};
}

}  // namespace LocationRecord
