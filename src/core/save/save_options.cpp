#include "core/save/save_options.h"

#include "core/save/storage.h"
#include "platform/base/files.h"

namespace Corvane::TaldorEngine {
namespace {

/// Holds the store's scrambling off for as long as it lives.
class Unscrambled {
public:
    ~Unscrambled() { Storage::encrypt = before; }

private:
    bool before = std::exchange(Storage::encrypt, false);
};

std::string SlotFolder(int index) { return fmt::format("Slot{}", index); }

/// One folder's name that a file system takes. An empty name would make the store's root the save folder.
bool IsPlainName(std::string_view name) {
    constexpr std::size_t longestName = 255;
    return !name.empty() && name.size() <= longestName && name != "." && name.find_first_of("/\\") == name.npos &&
           Platform::Files::StaysInside(name);
}

}  // namespace

DESCRIBE(SaveSlot, Record, FIELDS(initialized, totalTime, level));
DESCRIBE(SaveOptions, Record, FIELDS(slot, currentSlot, gameName, navigate, marked), FIELD_AS("delete", isDeleted),
         FIELDS(sceneDoor));

void SaveSlot::UpdateSettings(int levelNumber, float playTime) {
    level = std::max(level, static_cast<float>(levelNumber));
    totalTime += playTime;
}

void SaveOptions::Load(SaveOptions& save) {
    const Unscrambled unscrambled;
    SaveOptions stored = Storage::Load(save, folder, key);
    // The name becomes a folder that is written to and wiped, and a file can say anything. The scene's own name is
    // written back in place of one that cannot be used.
    if (!IsPlainName(stored.gameName) && stored.gameName != save.gameName) {
        Log::Warning("The saved game name \"{}\" cannot name a folder, so \"{}\" is used",
                     stored.gameName.substr(0, 64), save.gameName);
        stored.gameName = save.gameName;
    }
    save = std::move(stored);
}

void SaveOptions::Save() const {
    const Unscrambled unscrambled;
    Storage::Save(*this, folder, key);
}

void SaveOptions::Save(int levelNumber, float playTime, bool isSaveMenu) {
    if (!isSaveMenu && HasSlot(currentSlot)) slot[currentSlot].UpdateSettings(levelNumber, playTime);
    Save();
}

void SaveOptions::DeleteSlotData(int slotIndex) {
    if (HasSlot(slotIndex)) {
        slot[slotIndex].ClearSettings();
        Storage::DeleteAll(SlotFolder(slotIndex));
    }
    Save();
}

std::string SaveOptions::RetrieveSaveFolder() const {
    return HasSlot(currentSlot) ? SlotFolder(currentSlot) : gameName;
}

}  // namespace Corvane::TaldorEngine
