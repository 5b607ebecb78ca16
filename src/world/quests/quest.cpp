/*
 * Lets a quest be accepted once and completed once by checking its stored status before every
 * change, and raises this object's events after each step.
 */
#include "world/quests/quest.h"

#include "world/journal/journal.h"
#include "world/quests/quest_ui.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Quest, Component, FIELDS(questSO, questUI, journal, onQuestAccepted, onQuestCompleted),
         METHODS(AcceptQuest, ProgressQuest, OpenQuestWindow), WATCHED(status, Status));

void Quest::WhenStarted() {
    if (questSO) questSO->LoadQuestStatus();
}

void Quest::AcceptQuest() {
    if (!questSO || questSO->IsActive()) return;
    questSO->AcceptQuest();
    onQuestAccepted.Raise();
    Journal::AddToJournal(questSO, journal);
}

void Quest::ProgressQuest() {
    if (!questSO || !questSO->IsActive() || questSO->IsComplete()) return;
    // The count is saved even when this returns false; with a goal of 3, only the third call goes
    // on to complete the quest.
    if (!questSO->ProgressQuest()) return;
    questSO->CompleteQuest();
    onQuestCompleted.Raise();
}

void Quest::OpenQuestWindow() {
    if (questUI) questUI->OpenQuestWindow(questSO);
}

}  // namespace Corvane::TaldorEngine
