/*
 * Fills a journal row from its object and reports presses to the journal. A press goes to the
 * journal's Select, which stores the index and calls the row's own Select; that in turn has the
 * journal show the details.
 */
#include "world/journal/journal_slot.h"

#include "platform/ui/events/event_system.h"
#include "world/journal/journal.h"
#include "world/quests/quest_so.h"

namespace Corvane::TaldorEngine {

DESCRIBE(JournalSlot, Component, FIELDS(icon, complete, incomplete, title, extraInfo, description, slotClicked),
         METHODS(Select, RefreshCompleteStatus));

void JournalSlot::Set(Journal& journal, JournalObject& object) {
    parent = journal;
    journalObject = object;
    Owner().SetActive(true);
    Widgets::SetActive(complete, false);
    Widgets::SetActive(incomplete, false);
    Widgets::SetText(title, object.Name());
    Widgets::SetText(extraInfo, object.ExtraInfo());
    Widgets::SetText(description, object.Description());
    Widgets::ShowIcon(icon, object.Icon());
}

// An inactive row, such as one outside the visible range, raises no event and takes no focus, but
// its details are still shown.
void JournalSlot::Select(bool callEvent) {
    if (Owner().IsActive()) {
        if (callEvent) slotClicked.Raise();
        Platform::EventSystem::Select(&Owner());
    }
    if (!parent || !journalObject) return;
    RefreshCompleteStatus();
    parent->ShowDetails(*journalObject);
}

// For an object that is not a quest the cast gives null, and both marks go off.
void JournalSlot::RefreshCompleteStatus() {
    QuestSO* quest = As<QuestSO>(journalObject.Get());
    Widgets::SetActive(complete, quest && quest->Complete());
    Widgets::SetActive(incomplete, quest && !quest->Complete());
}

void JournalSlot::WhenPointerDown(const Platform::Pointer&) {
    if (parent) parent->Select(*this);
}

}  // namespace Corvane::TaldorEngine
