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

}  // namespace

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
    const bool isShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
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
