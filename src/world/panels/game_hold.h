#pragma once

#include "world/transitions/pause_game_type.h"

namespace Corvane::TaldorEngine {

/// Keeps the game paused, or the players' input blocked, while a panel is open.
///
/// Panels may open over one another and close in any order. The last to close undoes what the first did, and a pause or
/// a block that none of them began is left alone.
class GameHold {
public:
    /// Whether the level's `onPause` and `onUnpause` are raised.
    enum class Announce { No, Yes };

    void Begin(PauseGameType type, Announce announce = Announce::No);
    void End();

private:
    PauseGameType held = PauseGameType::LeaveAsIs;
};

}  // namespace Corvane::TaldorEngine
