/*
 * Connects the options controls to the screen, the audio manager, the bindings and the saved
 * preferences. Binding overrides are loaded when the menu is enabled and saved when it is
 * disabled. On start the controls first show the current settings, then get their listeners, and
 * then the resolution list is filled. `res` and the dropdown's entries share one order, which is
 * how a chosen index leads back to a mode.
 */
#include "shell/options/options_binding_menu.h"

#include "platform/services/preferences.h"
#include "shell/options/rebind_input_button.h"

namespace Corvane::TaldorEngine {

namespace {

namespace Preferences = Platform::Preferences;
namespace Screen = Platform::Screen;
using Platform::DisplayMode;

constexpr std::string_view windowedKey = "IsFullScreen";  ///< Despite its name, 1 is a window.
constexpr std::string_view refreshRateKey = "RefreshRateCVK";
constexpr std::string_view rebindsKey = "rebinds";

// Mirrors SetFullScreen, which stores 0 for full screen and 1 for a window.
bool WantsFullScreen() { return Preferences::GetInt(windowedKey) < 1; }

}  // namespace

DESCRIBE(OptionsBindingMenu, Component,
         FIELDS(inputAction, audioManager, fullScreen, music, sfx, resolutions, resetAll),
         METHODS(SetFullScreen, OnMusicVolumeChanged, OnSFXVolumeChanged, ResetAll, ResetSpecific),
         OVERLOAD(SetResolution), OVERLOAD(SetResolution, int));

void OptionsBindingMenu::WhenEnabled() {
    const std::string overrides = Preferences::GetString(rebindsKey);
    // With nothing saved, the action set keeps the bindings it has.
    if (inputAction && !overrides.empty()) inputAction->LoadOverrides(overrides);
}

void OptionsBindingMenu::WhenDisabled() {
    if (inputAction) Preferences::SetString(rebindsKey, inputAction->SaveOverrides());
}

void OptionsBindingMenu::WhenStarted() {
    // Comes before the listeners are added, so that filling in the first values cannot call this
    // menu's own handlers and apply or save a setting nobody changed.
    ShowSettings();
    ListenToControls();
    SetResolution();
}

void OptionsBindingMenu::ShowSettings() {
    if (fullScreen) fullScreen->SetOn(WantsFullScreen());
    if (music) music->SetValue(audioManager->musicMasterVolume);
    if (sfx) sfx->SetValue(audioManager->sfxMasterVolume);
}

void OptionsBindingMenu::ListenToControls() {
    if (fullScreen) fullScreen->onChanged.Add(this, &OptionsBindingMenu::SetFullScreen);
    if (resolutions) resolutions->onChanged.Add(*this, [this](int index) { SetResolution(index); });
    if (music) music->onChanged.Add(this, &OptionsBindingMenu::OnMusicVolumeChanged);
    if (sfx) sfx->onChanged.Add(this, &OptionsBindingMenu::OnSFXVolumeChanged);
    if (resetAll) resetAll->onClick.Add(this, &OptionsBindingMenu::ResetAll);
}

void OptionsBindingMenu::SetResolution() {
    if (!resolutions) return;
    // The size is the window's own, while the rate is the one last chosen here, or the display's
    // current rate if none was saved.
    const DisplayMode current{Screen::Width(), Screen::Height(),
                              Preferences::GetInt(refreshRateKey, Screen::CurrentMode().refreshRate)};
    res = Screen::SupportedModes();
    // A window can have a size that the display does not list, as one dragged to a size or opened on a larger screen
    // has. The list then offers that size too, or it would name another one as the window's.
    const auto sameSize = [&](DisplayMode mode) {
        return mode.width == current.width && mode.height == current.height;
    };
    if (std::ranges::none_of(res, sameSize)) res.push_back(current);
    // Sorted by rate first, then by size: 1280 x 720 at 60, 1920 x 1080 at 60, 1280 x 720 at 144.
    // It follows the push_back, so an added size lands among the others.
    std::ranges::sort(res, {}, [](DisplayMode mode) { return std::tuple(mode.refreshRate, mode.width, mode.height); });

    std::vector<std::string> entries;
    int currentIndex = 0;
    for (const DisplayMode& mode : res) {
        // The entry for this mode is not added yet, so the count so far is its index.
        if (mode == current) currentIndex = static_cast<int>(entries.size());
        // A display that does not report its refresh rate gives 0, which would read as a mode that never draws.
        entries.push_back(mode.refreshRate > 0 ? fmt::format("{} x {} @ {}", mode.width, mode.height, mode.refreshRate)
                                               : fmt::format("{} x {}", mode.width, mode.height));
    }
    resolutions->SetOptions(std::move(entries));
    // Set silently, as a change event would reach SetResolution(int) and switch the display's mode
    // merely because the list was filled.
    resolutions->SetIndexSilently(currentIndex);
}

void OptionsBindingMenu::SetResolution(int index) {
    // The index counts in the sorted `res`, so the two must be refilled together. An index outside
    // it throws std::out_of_range.
    const DisplayMode mode = res.at(index);
    Screen::SetMode(mode, WantsFullScreen());
    Preferences::SetInt(refreshRateKey, mode.refreshRate);
}

void OptionsBindingMenu::SetFullScreen(bool isFullScreen) {
    Screen::SetFullScreen(isFullScreen);
    Preferences::SetInt(windowedKey, isFullScreen ? 0 : 1);
}

void OptionsBindingMenu::OnMusicVolumeChanged(float value) {
    if (audioManager) audioManager->MasterMusicVolume(value);
}

void OptionsBindingMenu::OnSFXVolumeChanged(float value) {
    if (audioManager) audioManager->MasterSFXVolume(value);
}

void OptionsBindingMenu::ResetAll() {
    if (!inputAction) return;
    inputAction->RemoveOverrides();
    // The controls below hold bindings apart from the action set. Each goes back to its own reset
    // values and refreshes its label.
    for (RebindInputButtonSO* control : Owner().FindAllBelow<RebindInputButtonSO>()) control->ResetBinding();
}

void OptionsBindingMenu::ResetSpecific(Name controlScheme) {
    if (!inputAction) return Log::Warning("InputAction is missing reference.");
    // Touches the action set alone; the rebinding controls keep their bindings, unlike in
    // ResetAll.
    inputAction->RemoveOverrides(controlScheme);
}

}  // namespace Corvane::TaldorEngine
