/*
 * Keeps a journal's record of names in step with its rows, and shows the selected entry. Restore
 * loads the record once and builds rows for the listed objects that the sources hold; adding,
 * removing and saving call it first. A change of selection goes through Select to the row, which
 * calls back ShowDetails. The index counts rows, not names, so it is clamped or checked before a
 * row is read with it.
 */
#include "world/journal/journal.h"

#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "world/items/item_so.h"
#include "world/quests/quest_so.h"

namespace Corvane::TaldorEngine {
namespace {

// Hidden first, so that the row is out of sight even if its destruction takes effect later.
void DestroyRow(JournalSlot& row) {
    row.Owner().SetActive(false);
    Scene::Destroy(row.Owner());
}

}  // namespace

DESCRIBE(SaveJournal, Record, FIELDS(index, item));
DESCRIBE(Journal, Component,
         FIELDS(journalName, saveKey, hasRange, range, pauseType, inventory, slot, slotParent, highlight,
                highlightOffset, icon, title, extraInfo, description, toggle, back, forward, onOpen, onClose),
         METHODS(Back, Forward, RefreshCompleteStatus, Restore, Save, DeleteSavedData, RangeView, AddToSystem),
         OVERLOAD(AddToJournal, Ref<JournalObject>), OVERLOAD(RemoveFromJournal),
         OVERLOAD(RemoveFromJournal, Ref<JournalObject>), WATCHED(journal, journal), WATCHED(slotCount, SlotCount));

// The name is the identity: two objects with the same Name() make one entry.
bool SaveJournal::Add(const JournalObject& object) {
    if (Contains(object)) return false;
    item.push_back(object.Name());
    return true;
}

// With "map, key" recorded and a source that holds key before map, the rows come out as key, map.
// A name that no source holds gets no row, so there may be fewer rows than names.
void SaveJournal::CreateSlots(Journal& journal) const {
    const auto createListed = [&](const auto* objects) {
        if (!objects) return;
        for (JournalObject* object : *objects) {
            if (object && Contains(*object)) journal.CreateSlot(*object);
        }
    };
    for (const JournalInventory* source : journal.inventory) {
        if (!source) continue;
        createListed(source->ItemList());
        createListed(source->QuestList());
    }
}

void Journal::Find(const Transform& parent) {
    journalList.Clear();
    for (const Transform* child : parent.Children()) {
        if (Journal* found = child->Owner().Find<Journal>()) found->AddToSystem();
    }
}

// Find and WhenStarted both lead here; the Contains check keeps a journal already listed from
// adding its update again. Without a world manager it stays unlisted, so a later call can still
// register it.
void Journal::AddToSystem() {
    if (journalList.Contains(this) || !WorldManager::get) return;
    WorldManager::get->update.Add(this, &Journal::Activate);
    journalList.Add(this);
}

void Journal::WhenStarted() {
    for (InputButtonSO* button : {back, forward, toggle}) WorldManager::RegisterInput(button);
    if (WorldManager::get) WorldManager::get->endOfFrameUpdate.Add(this, &Journal::EndOfFrame);
    AddToSystem();
}

void Journal::Activate(bool) {
    if (!Widgets::Pressed(toggle)) return;
    // On the pause screen a press acts on that screen alone.
    if (!Owner().IsActive() && GameHold::PausedOutsidePanels()) return;
    Widgets::Toggle(Owner());
}

// On the first opening there are no rows yet, so the details stay hidden until Select finds a row
// to show. Its false argument keeps the opening from raising a row's click event.
void Journal::WhenEnabled() {
    hold.Begin(pauseType);
    if (!SelectedSlot()) HideSelection();
    Restore();
    Select(journal.index, false);
    RefreshCompleteStatus();
    onOpen.Raise();
}

void Journal::WhenDisabled() {
    hold.End();
    onClose.Raise();
}

void Journal::EachLateFrame() {
    if (Widgets::Pressed(back)) Back();
    if (Widgets::Pressed(forward)) Forward();
    if (Input::Wheel().y > 0) Back();
    if (Input::Wheel().y < 0) Forward();
}

// A row at (0, -40) with an offset of (5, 0) puts the highlight at (5, -40).
void Journal::EndOfFrame(bool gameReset) {
    if (gameReset) Owner().SetActive(false);
    const JournalSlot* selected = SelectedSlot();
    if (!Owner().IsActive() || !highlight || !selected) return;
    highlight->Owner().SetActive(true);
    highlight->SetAnchoredPosition(Platform::RectTransform::Of(*selected).AnchoredPosition() + highlightOffset);
}

void Journal::AddToJournal(Ref<JournalObject> journalObject, std::string_view journalName) {
    journalList.ForEach([&](Journal& each) {
        if (each.journalName == journalName) each.AddToJournal(journalObject);
    });
}

void Journal::AddToJournal(Ref<JournalObject> object) {
    if (!object) return;
    // Must come before Add, or a later first load would replace the record and lose the new name.
    Restore();
    if (!journal.Add(*object)) return;
    CreateSlot(*object);
    Select(journal.size() - 1, true);
    Save();
}

void Journal::RemoveFromJournal(Ref<JournalObject> object) {
    Restore();
    if (!object || !journal.Remove(*object)) return;
    const auto row = std::ranges::find_if(slots, [&](JournalSlot* each) { return each->journalObject == object; });
    if (row != slots.end()) {
        DestroyRow(**row);
        slots.erase(row);
    }
    if (slots.empty()) HideSelection();
    // Removing the selected row 3 selects row 2; removing row 0 asks for -1, which Select clamps
    // to 0.
    Select(journal.index - 1, true);
    Save();
}

void Journal::RemoveFromJournal() {
    Restore();
    // The reference is passed by value, so it outlives the row it came from, which is destroyed on
    // the way.
    if (const JournalSlot* selected = SelectedSlot()) RemoveFromJournal(selected->journalObject);
}

void Journal::CreateSlot(JournalObject& object) {
    if (!slot) return;
    JournalSlot& row = Scene::Instantiate(*slot, {slotParent, Vector3::zero, Quaternion::identity});
    row.Set(*this, object);
    slots.push_back(row);
}

void Journal::Select(int newIndex, bool callEvent) {
    if (slots.empty()) return;
    newIndex = std::clamp(newIndex, 0, SlotCount() - 1);
    // Comes before the row's Select, because a row outside the window is inactive and would
    // neither raise its event nor take the focus.
    RangeView();
    slots[newIndex]->Select(callEvent);
    journal.index = newIndex;
}

void Journal::Select(const JournalSlot& clicked) {
    const auto row = std::ranges::find(slots, &clicked, &Ref<JournalSlot>::Get);
    if (row == slots.end()) return;
    RangeView();
    // Set before the slot raises its event, so that what answers it acts on the entry clicked.
    journal.index = static_cast<int>(row - slots.begin());
    (*row)->Select(true);
}

// Stores the index before Select, since RangeView builds the window from the stored one.
void Journal::Browse(int newIndex) {
    if (slots.empty()) return;
    journal.index = newIndex;
    Select(newIndex, true);
}

void Journal::RangeView() {
    if (!hasRange) return;
    // IndexInListRange gets no window of its own and relies on the one worked out here, so the two
    // calls belong together.
    Compute::ListRange(std::clamp(journal.index, 0, SlotCount() - 1), rangeIndex, SlotCount(), range);
    for (int i = 0; i < SlotCount(); ++i) Widgets::SetActive(slots[i], Compute::IndexInListRange(i));
}

JournalSlot* Journal::SelectedSlot() const {
    return journal.index >= 0 && journal.index < SlotCount() ? slots[journal.index].Get() : nullptr;
}

void Journal::ShowDetails(const JournalObject& object) {
    SetDetailsActive(true);
    Widgets::ShowIcon(icon, object.Icon());
    Widgets::SetText(title, object.Name());
    Widgets::SetText(extraInfo, object.ExtraInfo());
    Widgets::SetText(description, object.Description());
}

void Journal::SetDetailsActive(bool value) {
    Widgets::SetActive(icon, value);
    for (Platform::TextLabel* label : {title, extraInfo, description}) Widgets::SetActive(label, value);
}

void Journal::HideSelection() {
    SetDetailsActive(false);
    Widgets::SetActive(highlight, false);
}

void Journal::RefreshCompleteStatus() {
    for (const Ref<JournalSlot>& row : slots) row->RefreshCompleteStatus();
}

void Journal::Restore() {
    if (std::exchange(initialized, true)) return;
    journal = Storage::Load(journal, WorldManager::saveFolder, saveKey);
    journal.CreateSlots(*this);
}

void Journal::Save() {
    Restore();
    Storage::Save(journal, WorldManager::saveFolder, saveKey);
}

// The record goes first: Save may run Restore for the first time, which must then find nothing
// stored to bring back.
void Journal::DeleteSavedData() {
    Storage::Delete(WorldManager::saveFolder, saveKey);
    for (const Ref<JournalSlot>& row : std::exchange(slots, {})) DestroyRow(*row);
    journal = {};
    HideSelection();
    Save();
}

}  // namespace Corvane::TaldorEngine
