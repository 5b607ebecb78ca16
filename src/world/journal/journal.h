#pragma once

#include "world/journal/journal_slot.h"
#include "world/panels/game_hold.h"

namespace Corvane::TaldorEngine {

struct SaveJournal {
    DESCRIBED(SaveJournal);

    int index = 0;                  ///< The selected slot.
    std::vector<std::string> item;  ///< The names listed, in the order they were added.

    int size() const { return static_cast<int>(item.size()); }
    bool Contains(const JournalObject& object) const { return std::ranges::count(item, object.Name()) > 0; }
    /// False if it is listed already.
    bool Add(const JournalObject& object);
    bool Remove(const JournalObject& object) { return std::erase(item, object.Name()) > 0; }
    /// In the order of the journal's sources.
    void CreateSlots(Journal& journal) const;
};

/// A panel that lists the items found and the quests accepted. It is open while its object is active, and must be a
/// direct child of the world manager to be found while it is closed.
class Journal final : public Component {
    DESCRIBED(Journal);

public:
    static inline Registry<Journal> journalList;

    std::string journalName = "journal";  ///< What pick-ups and quests call it.
    std::string saveKey;
    bool hasRange = false;  ///< It shows only `range` slots at once.
    int range = 0;
    PauseGameType pauseType = PauseGameType::PauseGame;
    std::vector<Ref<JournalInventory>> inventory;  ///< Must hold whatever is to be listed again in a later scene.

    Ref<JournalSlot> slot;  ///< The template of a row.
    Ref<Transform> slotParent;
    Ref<Platform::RectTransform> highlight;  ///< Anchored like the rows.
    Vector2 highlightOffset;
    Ref<Platform::Image> icon;
    Ref<Platform::TextLabel> title, extraInfo, description;

    Ref<InputButtonSO> toggle, back, forward;
    Event<> onOpen;
    Event<> onClose;

    SaveJournal journal;
    std::vector<Ref<JournalSlot>> slots;

    /// Registers the journals among the children of `parent`, in place of all others.
    static void Find(const Transform& parent);
    static void AddToJournal(Ref<JournalObject> journalObject, std::string_view journalName);
    void AddToSystem();

    void AddToJournal(Ref<JournalObject> object);
    void RemoveFromJournal(Ref<JournalObject> object);
    /// Removes the selected entry.
    void RemoveFromJournal();
    void CreateSlot(JournalObject& object);

    void Select(int newIndex, bool callEvent);
    void Select(const JournalSlot& clicked);
    void Back() { Browse(journal.index > 0 ? journal.index - 1 : SlotCount() - 1); }
    void Forward() { Browse(journal.index < SlotCount() - 1 ? journal.index + 1 : 0); }
    void ShowDetails(const JournalObject& object);
    void RefreshCompleteStatus();
    int SlotCount() const { return static_cast<int>(slots.size()); }

    /// Reads the record and builds the slots, the first time only.
    void Restore();
    void Save();
    void DeleteSavedData();

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void EachLateFrame() override;
    void WhenDisabled() override;

    void Activate(bool gameReset);
    void EndOfFrame(bool gameReset);

    void Browse(int newIndex);
    void RangeView();
    void SetDetailsActive(bool value);
    void HideSelection();
    JournalSlot* SelectedSlot() const;

    GameHold hold;
    int rangeIndex = 0;  ///< The last index of the visible window.
    bool initialized = false;
};

}  // namespace Corvane::TaldorEngine
