#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log: one line a message, on standard error. Main thread only.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Errors written since the program started.
int ErrorCount();

/// Sends lines to `sink` in place of standard error; an empty function restores that.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace Platform::Log
