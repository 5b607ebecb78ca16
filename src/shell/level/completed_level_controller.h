#pragma once

#include "core/events/events.h"
#include "platform/audio/sound_event.h"
#include "platform/ui/graphics/image.h"
#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// Celebrates the end of a level: a short message, and then the result with the way back to the map.
class CompletedLevelController final : public Component {
    DESCRIBED(CompletedLevelController);

public:
    static inline Ref<CompletedLevelController> get;

    Ref<UIView> ViewCompletedLevelMessage;
    Ref<UIView> ViewCompletedLevel;
    Ref<SceneObject> NextButton;
    Platform::SoundEvent CompletedLevelSE;
    Corvane::EventString SetLevelName;

    // The result's stars, which content lights.
    Ref<Platform::Image> StarLeft;
    Ref<Platform::Image> StarCenter;
    Ref<Platform::Image> StarRight;

    void CompletedLevel() { StartLastingRoutine(Celebrate()); }
    /// Leads to the overworld.
    void OnClickMainMenu();

private:
    void WhenCreated() override;

    Routine Celebrate();
};

}  // namespace TovaleeAdventure
