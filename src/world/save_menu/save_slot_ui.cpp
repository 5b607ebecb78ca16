/*
 * Shows a slot's play time and level, passes presses on to the menu, and records selection or
 * deletion in the options that the menu also uses. Initialize has to come first, as it supplies
 * the slot index and the menu. Selecting and deleting reload the options before they change them.
 */
#include "world/save_menu/save_slot_ui.h"

#include "world/save_menu/save_menu.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SaveSlotUI, Component,
         FIELDS(playTime, levelNumber, highlightOffset, selectedOffset, slotClicked, slotSelected, slotDataDeleted,
                slotIsInitialized, slotHasBeenInitialized),
         METHODS(OnPointerDown));

std::string SaveSlotUI::FormatPlayTime(float seconds) {
    const int whole = std::max(Maths::ToInt(seconds), 0);
    // Hours wrap at 24: 90061 seconds are 25 hours, 1 minute and 1 second, and give "01:01:01".
    const int hours = whole / 3600 % 24;
    const std::string rest = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return hours == 0 ? rest : fmt::format("{:02}:{}", hours, rest);
}

void SaveSlotUI::Initialize(SaveMenu& menu, const SaveSlot& slot, int index) {
    master = menu;
    slotIndex = index;
    Show(slot);
    if (slot.initialized) slotIsInitialized.Raise();
}

void SaveSlotUI::Show(const SaveSlot& slot) {
    if (playTime) playTime->SetText(FormatPlayTime(slot.totalTime));
    if (levelNumber) levelNumber->SetText(fmt::format("{}", slot.level));
}

void SaveSlotUI::OnPointerDown() {
    if (master) master->OnSelect(*this, false);
    slotClicked.Raise();
}

void SaveSlotUI::SelectSlot() {
    SaveOptions& save = SaveMenu::ReloadOptions();
    // Compared before currentSlot is overwritten below, so choosing the current slot again does
    // not raise slotSelected.
    if (save.currentSlot != slotIndex) slotSelected.Raise();
    if (save.HasSlot(slotIndex) && !std::exchange(save.slot[slotIndex].initialized, true)) {
        slotHasBeenInitialized.Raise();
    }
    save.currentSlot = slotIndex;
    save.Save();
}

void SaveSlotUI::DeleteSlotData() {
    SaveOptions& save = SaveMenu::ReloadOptions();
    // Whoever hears of it finds the slot no longer started.
    if (save.HasSlot(slotIndex)) save.slot[slotIndex].initialized = false;
    slotDataDeleted.Raise();
    Show({});
    save.DeleteSlotData(slotIndex);
}

}  // namespace Corvane::TaldorEngine
