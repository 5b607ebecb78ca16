#pragma once

#include <optional>
#include <string>

/// The player's location as JSON text: one flat object, of which "country" and "timestamp" are read.
namespace LocationRecord {

/// Text that is no flat object is returned as it is, with a warning.
std::string AppendTimestampToJson(const std::string& json);
/// A guess from the user's language.
std::string GetFallbackJson();

/// False without a timestamp, and with a warning for damaged text.
bool IsFresh(const std::string& json, int lifetimeSeconds);
/// In upper case; empty when the text names none.
std::string Country(const std::string& json);

}  // namespace LocationRecord
