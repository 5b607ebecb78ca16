#pragma once

#include "platform/prelude.h"

struct LevelData {
    DESCRIBED(LevelData);

    std::string LevelName;
    int CollectedStars = 0;
};

/// Keeps a level's record beside its completion flag. It takes its key from the map node on its object, or else from
/// the flag there: "Level_3" gives "Level_3_data".
class WorldLevelData final : public Component {
    DESCRIBED(WorldLevelData);

public:
    static constexpr std::string_view extension = "_data";

    std::string variableName = "name";
    LevelData currentValue;
    bool isDataAsset = false;  ///< Stored for level tools.
    bool save = false;
    bool saveManually = false;  ///< Only SaveManually writes it.
    Event<LevelData> onLoadConditionTrue;
    Event<LevelData> onLoadConditionFalse;  ///< Stored for level tools: a missing record loads as a new one.

    bool sOAvailable() const { return isDataAsset; }
    /// A record has been loaded or set.
    bool IsTrue() const { return hasRecord; }
    bool IsFalse() const { return !hasRecord; }

    const LevelData& GetValue() const { return currentValue; }
    void SetValue(LevelData value);
    void Refresh(LevelData value) { SetValue(std::move(value)); }
    void SetValueAndSave(LevelData value);

    void RestoreValue();
    void Save();
    void SaveManually();
    void DeleteSavedData();
    /// Content may call it; the record needs no registry.
    void Register() {}

private:
    void WhenStarted() override;
    std::optional<std::string> BaseName() const;

    bool hasRecord = false;
};
