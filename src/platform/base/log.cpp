/*
 * Counts errors, then hands each message to the redirection if one is set, or else prints it to
 * standard error.
 */
#include "platform/base/log.h"

#include <cstdio>

namespace Platform::Log {
namespace {

int errorCount = 0;
std::function<void(Level, std::string_view)> redirection;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view message) {
    // Counted before the redirection, so that errors sent to a sink count too.
    if (level == Level::Error) ++errorCount;
    if (redirection) return redirection(level, message);
    // A view need not end in a NUL, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

int ErrorCount() { return errorCount; }

void Redirect(std::function<void(Level, std::string_view)> sink) { redirection = std::move(sink); }

}  // namespace Platform::Log
