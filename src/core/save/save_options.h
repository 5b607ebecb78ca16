#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// What the save menu shows of one game.
struct SaveSlot {
    DESCRIBED(SaveSlot);

    bool initialized = false;  ///< It has been started.
    float totalTime = 0;       ///< Seconds played.
    float level = 0;           ///< The highest reached.

    void UpdateSettings(int levelNumber, float playTime);
    void ClearSettings() { *this = {}; }
};

/// The one record that belongs to no save slot. It is never scrambled, since it says whether the others are.
struct SaveOptions {
    DESCRIBED(SaveOptions);

    static constexpr std::string_view folder = "Static";
    static constexpr std::string_view key = "Misc";

    std::vector<SaveSlot> slot;
    int currentSlot = 0;
    std::string gameName;   ///< The save folder while no slot is chosen.
    bool navigate = false;  ///< Scrambles every other record.
    bool marked = false;
    bool isDeleted = false;
    int sceneDoor = 0;  ///< The door at which the next scene places the player; its sign is the facing.

    /// Replaces `save` with the stored record, if there is a sound one.
    static void Load(SaveOptions& save);
    void Save() const;
    /// Unless a save menu is being left, the current slot is credited with the level and the time first.
    void Save(int levelNumber, float playTime, bool isSaveMenu);
    /// Clears the slot's summary and all its records.
    void DeleteSlotData(int slotIndex);

    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(slot); }
    std::string RetrieveSaveFolder() const;
};

}  // namespace Corvane::TaldorEngine
