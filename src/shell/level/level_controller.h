#pragma once

#include "platform/physics/prelude.h"
#include "world/level/world_level_data.h"
#include "world/variables/world_bool.h"

namespace TovaleeAdventure {

/// A level's exit. Its object also holds the flag that says the level is completed, and the level's record.
class LevelController final : public Component {
    DESCRIBED(LevelController);

public:
    static inline Ref<LevelController> get;

    Event<> OnExitEvent;                              ///< The player has touched the exit.
    Ref<Corvane::TaldorEngine::WorldBool> worldBool;  ///< Empty for the one on its object.
    Ref<WorldLevelData> worldLevelData;               ///< Always the one on its object, taken again at the start.

    /// Stops the players, celebrates, saves and reports. This run's stars replace the stored ones, even if fewer.
    void OnCompletedLevel();
    /// "Level_7" in a scene named "Level_7b"; empty in one that is named like no level.
    static std::string CurrentLevelName();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenTriggerEntered(Collider& other) override;

    /// Logs an error when there is none.
    WorldLevelData* FindRecord();
    void SaveResult(int stars);
};

}  // namespace TovaleeAdventure
