#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small settings that last from one run to the next, in "preferences.json" in the data folder.
///
/// A key holds a value of one type; reading it as another gives the fallback. Each change is written at once.
namespace Platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes any changes that could not be written when they were made; a failure is logged. The game also flushes
/// when it quits.
void Flush();

/// The file that holds them.
std::filesystem::path File();

/// Drops what is held in memory, unwritten changes too. The next use reads the file again.
void Unload();

}  // namespace Platform::Preferences
