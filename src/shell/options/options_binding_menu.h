#pragma once

#include "platform/input/action_set.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "presentation/audio/audio_manager.h"

namespace Corvane::TaldorEngine {

/// Ties the controls of an options menu, any of which may be missing, to the display, the volumes and the bindings.
class OptionsBindingMenu final : public Component {
    DESCRIBED(OptionsBindingMenu);

public:
    Ref<Platform::ActionSet> inputAction;
    Ref<AudioManager> audioManager;
    Ref<Platform::Toggle> fullScreen;
    Ref<Platform::Slider> music;
    Ref<Platform::Slider> sfx;
    Ref<Platform::Dropdown> resolutions;
    Ref<Platform::Button> resetAll;

    /// Fills the list with the display's modes.
    void SetResolution();
    void SetResolution(int index);
    void SetFullScreen(bool isFullScreen);
    void OnMusicVolumeChanged(float value);
    void OnSFXVolumeChanged(float value);

    /// The actions' overrides and the rebinding controls below it. Both need `inputAction`.
    void ResetAll();
    void ResetSpecific(Name controlScheme);

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    void ShowSettings();
    void ListenToControls();

    std::vector<Platform::DisplayMode> res;
};

}  // namespace Corvane::TaldorEngine
