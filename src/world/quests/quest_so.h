#pragma once

#include "world/inventory/inventory_so.h"
#include "world/variables/variable_assets.h"

namespace Corvane::TaldorEngine {

struct SaveQuest {
    DESCRIBED(SaveQuest);

    int progress = 0;
    bool isActive = false;
    bool isComplete = false;

    void Clear() { *this = {}; }
};

struct QuestRewards {
    DESCRIBED(QuestRewards);

    // What windows show.
    Ref<Platform::Sprite> icon;
    std::string name;
    std::string description;

    float reward = 0;  ///< Added to `worldFloat`.
    Ref<WorldFloatSO> worldFloat;
    Ref<InventorySO> inventorySO;  ///< Receives one `itemSO`.
    Ref<ItemSO> itemSO;

    void ApplyReward() const;
};

/// A task with a goal and rewards. Every change of its status is saved at once, under its title.
class QuestSO final : public JournalObject {
    DESCRIBED(QuestSO);

public:
    Ref<Platform::Sprite> icon;
    std::string title;
    std::string description;
    float goal = 0;  ///< The progress that completes it.
    std::vector<QuestRewards> rewards;

    SaveQuest saveQuest;

    std::string Name() const override { return title; }
    std::string Description() const override { return description; }
    bool Complete() override { return IsComplete(); }
    Ref<Platform::Sprite> Icon() const override { return icon; }

    /// Reads the record, unless it has been read for this saved game.
    void LoadQuestStatus();
    /// It stays active once it is complete.
    bool IsActive() { return Status().isActive; }
    bool IsComplete() { return Status().isComplete; }
    float progress() const { return static_cast<float>(saveQuest.progress); }

    void AcceptQuest();
    /// True if the goal is reached.
    bool ProgressQuest();
    /// Pays the rewards, the first time only.
    void CompleteQuest();
    void ApplyRewards();
    void DeleteSavedData();

private:
    void WhenLoaded() override { Storage::onFolderChangedOrWiped.Add(this, &QuestSO::Forget); }

    SaveQuest& Status();
    void Save() const;
    void Forget();

    bool hasBeenLoaded = false;
};

/// The quests that a journal can list.
class QuestInventorySO final : public JournalInventory {
    DESCRIBED(QuestInventorySO);

public:
    std::vector<Ref<QuestSO>> questSO;

    const std::vector<Ref<QuestSO>>* QuestList() const override { return &questSO; }
};

}  // namespace Corvane::TaldorEngine
