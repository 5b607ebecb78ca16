#include "world/quests/quest_so.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SaveQuest, Record, FIELDS(progress, isActive, isComplete));
DESCRIBE(QuestRewards, Record, FIELDS(icon, name, description, reward, worldFloat, inventorySO, itemSO));
DESCRIBE(QuestSO, JournalObject, FIELDS(icon, title, description, goal, rewards),
         METHODS(LoadQuestStatus, AcceptQuest, ProgressQuest, CompleteQuest, ApplyRewards, DeleteSavedData));
DESCRIBE(QuestInventorySO, JournalInventory, FIELDS(questSO));

void QuestRewards::ApplyReward() const {
    if (worldFloat) {
        worldFloat->IncrementValue(reward);
        worldFloat->Save();
    }
    if (inventorySO) inventorySO->AddToInventory(itemSO, 0);
}

// A stored record is read again for every query, so that quest assets sharing a title share its status too; only
// the fresh record of a quest that nothing was stored for is kept for the run.
void QuestSO::LoadQuestStatus() {
    if (hasBeenLoaded) return;
    saveQuest.Clear();
    hasBeenLoaded = true;
    if (std::optional<SaveQuest> stored = Storage::Read<SaveQuest>(Storage::CurrentFolder(), title)) {
        saveQuest = *stored;
        hasBeenLoaded = false;
    }
}

SaveQuest& QuestSO::Status() {
    LoadQuestStatus();
    return saveQuest;
}

void QuestSO::Save() const { Storage::Save(saveQuest, Storage::CurrentFolder(), title); }

void QuestSO::Forget() {
    saveQuest.Clear();
    hasBeenLoaded = false;
}

void QuestSO::AcceptQuest() {
    Status().isActive = true;
    Save();
}

bool QuestSO::ProgressQuest() {
    ++Status().progress;
    Save();
    return progress() >= goal;
}

void QuestSO::CompleteQuest() {
    if (std::exchange(Status().isComplete, true)) return;
    Save();
    ApplyRewards();
}

void QuestSO::ApplyRewards() {
    for (const QuestRewards& reward : rewards) reward.ApplyReward();
}

void QuestSO::DeleteSavedData() {
    Storage::Delete(Storage::CurrentFolder(), title);
    Forget();
}

}  // namespace Corvane::TaldorEngine
