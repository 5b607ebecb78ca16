#include "platform/services/application.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "platform/base/log.h"

namespace Platform {
namespace {

std::atomic<bool> quitting = false;

bool IsWebAddress(std::string_view url) {
    const auto isSpaceOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isSpaceOrControl);
}

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

/// Wide enough for a path to read as one, narrow enough for a phrase to read at a glance. A letter of the box's font is
/// taken to be at most 10 pixels wide, with a margin of 40 on either side.
std::size_t ColumnsOnScreen() {
    constexpr int readable = 64, letterWidth = 10, margins = 80;
    SDL_DisplayMode screen{};
    if (SDL_GetDesktopDisplayMode(0, &screen) != 0) return readable;
    return static_cast<std::size_t>(std::clamp((screen.w - margins) / letterWidth, 16, readable));
}

/// Where a word that does not fit in `columns` is broken: after its last slash that leaves some of it on the line,
/// else where the line is full, but never inside a letter of several bytes.
std::size_t BreakInWord(std::string_view word, std::size_t columns) {
    const std::size_t slash = word.substr(0, columns).find_last_of('/');
    if (slash != std::string_view::npos && slash > 0) return slash + 1;
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(word[at]) & 0xc0) == 0x80; };
    std::size_t cut = columns;
    while (cut > 1 && continues(cut)) --cut;
    return cut;
}

}  // namespace

std::string Application::Wrap(std::string_view text, std::size_t columns) {
    columns = std::max<std::size_t>(columns, 1);
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = text.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > columns)
            breakLine();
        else if (lineLength > 0)
            wrapped += ' ', ++lineLength;
        // Only a word that starts its line can be too long for it.
        while (word.size() > columns) {
            const std::size_t cut = BreakInWord(word, columns);
            wrapped += word.substr(0, cut);
            word.remove_prefix(cut);
            breakLine();
        }
        wrapped += word;
        lineLength += word.size();
        if (end < text.size() && text[end] == '\n') breakLine();
        start = end + 1;
    }
    return wrapped;
}

Host& Host::Current() {
    static Host host;
    return host;
}

void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }
void Application::CancelQuit() { quitting = false; }

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" was not opened: it is not a web address.", url);
        return false;
    }
    Log::Info("Opening {}", url);
    if (!Host::Current().hasPlayer || SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::Warning("No browser could be started: {}", SDL_GetError());
    return false;
}

bool Application::ShowMessage(const std::string& title, const std::string& message) {
    if (!Host::Current().hasPlayer) return true;
    // The display's own driver shows the box best; without one, SDL tries what desktops offer.
    const bool opensVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string lines = Wrap(message, ColumnsOnScreen());
    const bool isShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
    if (!isShown) Log::Warning("The message could not be shown in a box: {}", SDL_GetError());
    if (opensVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isShown;
}

std::string Application::LanguageCode() {
    const std::string_view locale = LocaleName();
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const auto isLowerCase = [](char letter) { return letter >= 'a' && letter <= 'z'; };
    return language.size() == 2 && std::ranges::all_of(language, isLowerCase) ? std::string(language) : "";
}

}  // namespace Platform
