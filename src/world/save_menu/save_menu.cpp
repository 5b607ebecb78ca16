/*
 * Pairs the slot views below its object with the save slots by index, and moves two markers over
 * them. A press arrives in OnSelect, which highlights the view and, on a repeated press, has it
 * write the choice to the world manager's options. The views are gathered on creation, since the
 * start step fills them and restores the current slot.
 */
#include "world/save_menu/save_menu.h"

#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine {
namespace {

using Platform::RectTransform;

void MoveOnto(RectTransform* marker, const SaveSlotUI& view, Vector2 offset) {
    const RectTransform* place = view.Owner().Find<RectTransform>();
    if (marker && place) marker->SetAnchoredPosition(place->AnchoredPosition() + offset);
}

}  // namespace

DESCRIBE(SaveMenu, Component, FIELDS(highlight, selected), METHODS(SelectSlot, DeleteSlotData, CopySlotData));

SaveOptions& SaveMenu::ReloadOptions() {
    SaveOptions& save = WorldManager::get->save;
    SaveOptions::Load(save);
    return save;
}

void SaveMenu::WhenCreated() {
    const std::vector<SaveSlotUI*> views = Owner().FindAllBelow<SaveSlotUI>();
    list.assign(views.begin(), views.end());
}

void SaveMenu::WhenStarted() {
    // A row or a grid must have placed the views before a marker can be put on one.
    if (RectTransform* place = Owner().Find<RectTransform>()) place->UpdateLayout();
    const SaveOptions& save = WorldManager::get->save;
    for (int index = 0; save.HasSlot(index); ++index) {
        if (SaveSlotUI* view = ViewAt(index)) view->Initialize(*this, save.slot[index], index);
    }
    SaveSlotUI* current = ViewAt(save.currentSlot);
    // Forced, because nothing is highlighted yet. This also marks the current slot as started if
    // it was not.
    if (current && save.HasSlot(save.currentSlot)) OnSelect(*current, true);
}

void SaveMenu::OnSelect(SaveSlotUI& view, bool forceSelect) {
    // The comparison must come before Highlight, which replaces saveSlotUI; otherwise the first
    // press on a view would already choose it.
    if (forceSelect || saveSlotUI == &view) SelectSlot(view.slotIndex);
    Highlight(view);
}

void SaveMenu::Highlight(SaveSlotUI& view) {
    saveSlotUI = view;
    MoveOnto(highlight, view, view.highlightOffset);
}

void SaveMenu::SelectSlot(int index) {
    SaveSlotUI* view = ViewAt(index);
    if (!view) return;
    view->SelectSlot();
    MoveOnto(selected, *view, view->selectedOffset);
}

void SaveMenu::DeleteSlotData() {
    if (!saveSlotUI) return;
    saveSlotUI->DeleteSlotData();
    ForceSelect();
}

// Settles both markers after a deletion. If no slot is started, view 0 is selected by force, which
// starts its slot. Otherwise the current slot stays if it is started, or the first started one
// takes over: with slot 0 current but deleted and slots 1 and 2 started, 1 becomes current.
void SaveMenu::ForceSelect() {
    SaveOptions& save = ReloadOptions();
    const auto firstStarted = std::ranges::find(save.slot, true, &SaveSlot::initialized);
    if (firstStarted == save.slot.end()) {
        if (SaveSlotUI* first = ViewAt(0)) OnSelect(*first, true);
        return;
    }
    if (!save.HasSlot(save.currentSlot) || !save.slot[save.currentSlot].initialized) {
        save.currentSlot = static_cast<int>(firstStarted - save.slot.begin());
        save.Save();
    }
    if (SaveSlotUI* view = ViewAt(save.currentSlot)) {
        Highlight(*view);
        MoveOnto(selected, *view, view->selectedOffset);
    }
}

void SaveMenu::CopySlotData() {
    SaveOptions& save = ReloadOptions();
    if (!save.HasSlot(save.currentSlot)) return;
    for (int index = 0; save.HasSlot(index); ++index) {
        SaveSlot& copy = save.slot[index];
        if (index == save.currentSlot || copy.initialized) continue;
        copy = save.slot[save.currentSlot];
        // The current slot may not be started itself, yet its copy must count as taken.
        copy.initialized = true;
        if (SaveSlotUI* view = ViewAt(index)) {
            view->Show(copy);
            view->slotHasBeenInitialized.Raise();
        }
        save.Save();
        return;
    }
}

}  // namespace Corvane::TaldorEngine
