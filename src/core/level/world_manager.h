#pragma once

#include "core/events/events.h"
#include "core/save/save_options.h"
#include "core/save/storage.h"

namespace Platform {
class Camera;
}

namespace Corvane::TaldorEngine {

class InputButtonSO;
class WorldEventSO;

/// Owns the frame of a level: every level has one. Characters, projectiles and the like do not update themselves, but
/// are stepped from here in the order of LevelSteps. Its hooks run before those of other components.
class WorldManager final : public Component {
    DESCRIBED(WorldManager);

public:
    static inline Ref<WorldManager> get;
    static inline Ref<Platform::Camera> gameCam;
    /// From the start of a reset to the end of that frame.
    static inline bool gameReset = false;
    /// Chosen as a level is created, and kept until the next one is.
    static constexpr const std::string& saveFolder = Storage::CurrentFolder();

    static inline int platformLayer = 0;
    static inline int playerLayer = 0;
    static inline int worldLayer = 0;
    static inline int enemyLayer = 0;
    static inline int hideLayer = 0;
    static inline LayerMask worldMask;
    static inline LayerMask platformMask;
    static inline LayerMask collisionMask;  ///< The world and the platforms.

    /// Every button that anything has read, in this scene or an earlier one.
    static inline Registry<InputButtonSO> inputs;

    Ref<InputButtonSO> pause;
    int levelNumber = 0;
    bool isSaveMenu = false;  ///< Time spent here is credited to no save slot.
    Event<> onAwake;
    Event<> onStart;
    Event<> onPause;
    Event<> onUnpause;
    Event<> onResetAll;
    std::vector<Ref<WorldEventSO>> worldEvents;  ///< Channels that forget the listeners of earlier scenes.
    SaveOptions save;                            ///< The scene's own holds until there is a stored one.

    WorldUpdate update;
    WorldUpdate lateUpdate;
    WorldUpdate endOfFrameUpdate;
    WorldResetAll worldResetAll;
    NormalCallback onSave;

    /// A missing button is ignored.
    static void RegisterInput(Ref<InputButtonSO> input) { inputs.Add(input); }

    /// Stops time and blocks the players' input, unless time stands still already.
    void Pause();
    /// The same for a panel or a scene load, which ends it: the pause button leaves it alone.
    void PauseNoInvoke();
    /// Over panels that keep the game paused, the player's pause only closes its screen: the game stays paused,
    /// quietly, until the last of them closes.
    void Unpause();
    void UnpauseNoInvoke();
    /// Whether open panels keep the game paused.
    void PanelsHoldPause(bool value);
    void BlockPlayerInput(bool value);
    bool IsPaused() const { return Time::Scale() == 0; }

    /// Puts the level back as it began, without loading it again.
    void ResetAll();
    /// Also runs by itself as the level is left.
    void Save();
    /// False if a folder was left as it stood, as the store refuses to empty one that is not the game's alone.
    bool DeleteAllSavedData();

    // Steps of the level, which a level may also call.

    void InitializeSaveState();
    static void FindLayers();
    void PauseInput();
    /// Ends the frame of every registered button.
    void ClearInputs();
    /// Every registered button as if nothing were held.
    void ResetInputs();
    /// The enemies' damage back to its plain measure.
    void ResetDifficultyVariables();
    /// Credits the current slot with the time played since the last save.
    void SaveTheOptions();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void EachLateFrame() override;
    void WhenDisabled() override;

    Routine FinishEachFrame();
    void StopTime(bool quietly);

    float pauseTimeScale = 1;
    bool pausedQuietly = false;
    bool panelsHoldPause = false;
    bool pauseHandedToPanels = false;
    float totalPlayTime = 0;
};

}  // namespace Corvane::TaldorEngine
