#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// What the game takes itself to be running on. These are run-time settings, so one build can play every part.
struct Host {
    enum class Kind { Desktop, Android, Editor };

    Kind kind = Kind::Desktop;
    bool isDevelopmentBuild = false;
    bool isTelevision = false;
    /// False in tests and headless runs, which must not open a browser.
    bool hasPlayer = false;

    static Host& Current();

    /// The editor runs on a desktop too.
    bool IsDesktop() const { return kind != Kind::Android; }
};

namespace Application {

/// The frame runs to its end, and then the scene unloads in order. Safe in a signal handler.
void Quit();
bool IsQuitting();
void CancelQuit();

/// Shows a web page in the player's browser. Anything but an http or https address is refused with a warning.
bool OpenUrl(std::string_view url);

/// Shows the message in a box of its own and waits for the player to close it, for a player who started the game from
/// the desktop and has no terminal to read. The box draws no line wider than it is given, so the message is wrapped to
/// fit the screen. Shows nothing without a player (tests, headless runs); false if no box could be shown, which is
/// logged.
bool ShowMessage(const std::string& title, const std::string& message);

/// `text` in lines of at most `columns` letters, broken at spaces, which are dropped there. A word longer than a line,
/// such as a path, starts a line of its own and is broken after a slash where it can be, else where the line is full.
/// Line breaks in `text` stay.
std::string Wrap(std::string_view text, std::size_t columns);

/// The two lower-case letters of the user's language, or nothing when none is set.
std::string LanguageCode();

}  // namespace Application
}  // namespace Platform
