#include "world/panels/game_hold.h"

#include "core/level/world_manager.h"
#include "player/player.h"

namespace Corvane::TaldorEngine {
namespace {

/// A state of the game that the open panels keep up together.
struct SharedState {
    int holders = 0;
    bool begunByPanel = false;

    /// True if the caller must bring it about.
    bool Join(bool holdsAlready) {
        ++holders;
        begunByPanel |= !holdsAlready;
        return !holdsAlready;
    }
    /// True if the caller must undo it.
    bool Leave() { return --holders == 0 && std::exchange(begunByPanel, false); }
};

SharedState paused;
SharedState blocked;

void JoinPause() {
    WorldManager* level = WorldManager::get;
    if (paused.Join(!level || level->IsPaused())) level->PauseNoInvoke();
    if (level) level->PanelsHoldPause(true);
}

void LeavePause() {
    WorldManager* level = WorldManager::get;
    const bool undo = paused.Leave();
    if (!level) return;
    if (undo && level->IsPaused()) level->UnpauseNoInvoke();
    // A player's pause that they were handed ends with the last of them.
    if (paused.holders == 0) level->PanelsHoldPause(false);
}

bool InputIsBlocked() { return Player::mainPlayer && Player::mainPlayer->inputs.block; }

}  // namespace

void GameHold::Begin(PauseGameType type) {
    held = type;
    if (type == PauseGameType::PauseGame) JoinPause();
    if (type == PauseGameType::BlockPlayerInput && blocked.Join(InputIsBlocked())) Player::BlockAllInputs(true);
}

bool GameHold::PausedOutsidePanels() {
    const WorldManager* level = WorldManager::get;
    return level && level->IsPaused() && paused.holders == 0;
}

void GameHold::End() {
    const PauseGameType type = std::exchange(held, PauseGameType::LeaveAsIs);
    if (type == PauseGameType::PauseGame) LeavePause();
    if (type == PauseGameType::BlockPlayerInput && blocked.Leave()) Player::BlockAllInputs(false);
}

}  // namespace Corvane::TaldorEngine
