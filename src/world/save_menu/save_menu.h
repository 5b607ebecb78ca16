#pragma once

#include "platform/ui/rect_transform.h"
#include "world/save_menu/save_slot_ui.h"

namespace Corvane::TaldorEngine {

/// Lets the player pick, delete and copy save slots. The slot views below it stand for the slots, in order: one press
/// highlights a view, and a second chooses it.
class SaveMenu final : public Component {
    DESCRIBED(SaveMenu);

public:
    Ref<Platform::RectTransform> highlight;  ///< Moves onto the highlighted view.
    Ref<Platform::RectTransform> selected;   ///< Moves onto the chosen one.

    /// The world manager's options, brought up to date with the stored ones.
    static SaveOptions& ReloadOptions();

    void OnSelect(SaveSlotUI& view, bool forceSelect);
    void SelectSlot(int index);
    /// Deletes the highlighted slot.
    void DeleteSlotData();
    /// Copies the current slot's summary, but none of its records, to the first free slot.
    void CopySlotData();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    SaveSlotUI* ViewAt(int index) const { return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr; }
    void Highlight(SaveSlotUI& view);
    void ForceSelect();

    std::vector<Ref<SaveSlotUI>> list;
    Ref<SaveSlotUI> saveSlotUI;  ///< The highlighted view.
};

}  // namespace Corvane::TaldorEngine
