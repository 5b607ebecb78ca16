#pragma once

#include "core/save/save_options.h"
#include "platform/ui/events/ui_handlers.h"
#include "platform/ui/graphics/text_label.h"

namespace Corvane::TaldorEngine {

class SaveMenu;

/// Shows one save slot in a SaveMenu.
class SaveSlotUI final : public Component, public Platform::PressHandler {
    DESCRIBED(SaveSlotUI);

public:
    Ref<Platform::TextLabel> playTime;
    Ref<Platform::TextLabel> levelNumber;
    // Where the menu's two markers stand, from this view's own position.
    Vector2 highlightOffset;
    Vector2 selectedOffset;

    Event<> slotClicked;
    Event<> slotSelected;  ///< It took over from another slot.
    Event<> slotDataDeleted;
    Event<> slotIsInitialized;       ///< The menu opened with a game in it.
    Event<> slotHasBeenInitialized;  ///< A game was just started in it, or copied to it.

    int slotIndex = 0;

    /// "01:05:09", or "05:09" while the hours are 0. Whole days are dropped.
    static std::string FormatPlayTime(float seconds);

    void Initialize(SaveMenu& menu, const SaveSlot& slot, int index);
    void Show(const SaveSlot& slot);

    void OnPointerDown();
    /// Its folder takes effect with the next scene.
    void SelectSlot();
    void DeleteSlotData();

private:
    void WhenPointerDown(const Platform::Pointer&) override { OnPointerDown(); }

    Ref<SaveMenu> master;
};

}  // namespace Corvane::TaldorEngine
