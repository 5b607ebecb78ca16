/*
 * Drives a level by passing each engine hook on to LevelSteps, and keeps the pause state, the
 * registered buttons and the play time around those calls. A pause is either the player's or a
 * quiet one, and pausedQuietly, panelsHoldPause and pauseHandedToPanels together decide who may
 * end it. Time::Scale being 0 is itself the paused state, so whatever sets the scale also pauses
 * or unpauses.
 */
#include "core/level/world_manager.h"

#include "core/events/world_event.h"
#include "core/input/input_button.h"
#include "core/level/level_steps.h"
#include "core/utility/util.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/preferences.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldManager, Component, PRIORITY(-1000),
         FIELDS(pause, levelNumber, isSaveMenu, onAwake, onStart, onPause, onUnpause, onResetAll, worldEvents, save),
         METHODS(Pause, PauseNoInvoke, Unpause, UnpauseNoInvoke, BlockPlayerInput, ResetAll, Save, DeleteAllSavedData,
                 ClearInputs, ResetInputs, PauseInput, InitializeSaveState, ResetDifficultyVariables),
         WATCHED(isPaused, IsPaused));

void WorldManager::WhenCreated() {
    get = this;
    gameReset = false;
    gameCam = Platform::Camera::Main();
    Util::InitUtil();
    RegisterInput(pause);
    LevelSteps::Get().Create(*this);
    // Comes before onAwake, so that its listeners can subscribe to these channels afresh.
    for (WorldEventSO* channel : worldEvents) {
        if (channel) channel->ClearListeners();
    }
    // The preference reads the other way round from its name: 1 is a window.
    Platform::Screen::SetFullScreen(Platform::Preferences::GetInt("IsFullScreen") < 1);
    onAwake.Raise();
}

void WorldManager::WhenStarted() {
    // Reaches only the buttons registered by now; one that is registered later is not restored
    // here.
    inputs.ForEach(&InputButtonSO::RestoreSavedValues);
    StartRoutine(FinishEachFrame());
    onStart.Raise();
}

void WorldManager::EachFrame() {
    LevelSteps::Get().Frame(*this);
    totalPlayTime += Time::Delta();
}

void WorldManager::EachLateFrame() { LevelSteps::Get().LateFrame(*this); }

Routine WorldManager::FinishEachFrame() {
    while (true) {
        co_await EndOfFrame();
        Guarded(*this, [this] { LevelSteps::Get().EndOfFrame(*this); });
        // Falls after the steps, so that they still see a reset made in this frame.
        gameReset = false;
    }
}

void WorldManager::WhenDisabled() { LevelSteps::Get().Leave(*this); }

void WorldManager::InitializeSaveState() {
    // Has to come first, as the next two lines read what it loads.
    SaveOptions::Load(save);
    Storage::encrypt = save.navigate;
    Storage::SetCurrentFolder(save.RetrieveSaveFolder());
}

void WorldManager::FindLayers() {
    platformLayer = Layers::Find("Platform");
    playerLayer = Layers::Find("Player");
    worldLayer = Layers::Find("World");
    enemyLayer = Layers::Find("Enemy");
    hideLayer = Layers::Find("Hide");
    // The masks are built from the layer numbers above, so they come after them.
    worldMask = LayerMask::Of(worldLayer);
    platformMask = LayerMask::Of(platformLayer);
    collisionMask = worldMask | platformMask;
}

void WorldManager::Pause() {
    if (IsPaused()) return;
    StopTime(false);
    onPause.Raise();
}

void WorldManager::PauseNoInvoke() {
    if (IsPaused()) return;
    StopTime(true);
}

void WorldManager::StopTime(bool quietly) {
    pausedQuietly = quietly;
    pauseHandedToPanels = false;
    LevelSteps::Get().BlockPlayersForPause(true);
    // Callers check IsPaused first. During a pause this would store 0, and unpausing would then
    // leave time stopped.
    pauseTimeScale = Time::Scale();
    Time::SetScale(0);
}

void WorldManager::Unpause() {
    if (panelsHoldPause && IsPaused() && !pausedQuietly) {
        // Time stays at 0 and only the owner of the pause changes. Once it is quiet, a further
        // call takes the other branch and really ends it.
        pausedQuietly = pauseHandedToPanels = true;
    } else {
        UnpauseNoInvoke();
    }
    onUnpause.Raise();
}

void WorldManager::UnpauseNoInvoke() {
    pausedQuietly = pauseHandedToPanels = false;
    LevelSteps::Get().BlockPlayersForPause(false);
    Time::SetScale(pauseTimeScale);
}

void WorldManager::PanelsHoldPause(bool value) {
    panelsHoldPause = value;
    // Ends only a pause that Unpause handed over. One begun with PauseNoInvoke stays until its
    // caller ends it, and onUnpause is not raised a second time.
    if (!value && pauseHandedToPanels && IsPaused()) UnpauseNoInvoke();
}

void WorldManager::PauseInput() {
    if (!pause || !pause->Pressed()) return;
    // A quiet pause belongs to whatever holds it, an open panel or a scene load: the button would leave that open over
    // a running game, or put the pause screen over it.
    if (IsPaused() && pausedQuietly) return;
    IsPaused() ? Unpause() : Pause();
}

void WorldManager::BlockPlayerInput(bool value) { LevelSteps::Get().BlockPlayers(value); }

void WorldManager::ClearInputs() { inputs.ForEach(&InputButtonSO::EndFrame); }

void WorldManager::ResetInputs() { inputs.ForEach(&InputButtonSO::ResetState); }

void WorldManager::ResetDifficultyVariables() { LevelSteps::Get().ResetDifficultyVariables(); }

void WorldManager::ResetAll() {
    // Set first, so that the reset steps and the listeners of onResetAll can see it.
    gameReset = true;
    LevelSteps::Get().Reset(*this);
    onResetAll.Raise();
}

void WorldManager::Save() { LevelSteps::Get().Save(*this); }

// The count starts again at 0, so saves after 120 and then 30 more seconds pass on 120 and 30, not
// 120 and 150.
void WorldManager::SaveTheOptions() { save.Save(levelNumber, std::exchange(totalPlayTime, 0), isSaveMenu); }

bool WorldManager::DeleteAllSavedData() {
    const bool wasGameEmptied = Storage::DeleteAll(save.gameName);
    // Runs even if the first deletion failed. A slot folder that is the game's own folder is not
    // deleted twice and counts as emptied.
    const bool wasSlotEmptied = saveFolder == save.gameName || Storage::DeleteAll(saveFolder);
    return wasGameEmptied && wasSlotEmptied;
}

}  // namespace Corvane::TaldorEngine
