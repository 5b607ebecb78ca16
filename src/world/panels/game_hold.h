#pragma once

#include "world/transitions/pause_game_type.h"

namespace Corvane::TaldorEngine {

/// Keeps the game paused, or the players' input blocked, while a panel is open.
///
/// Panels may open over one another and close in any order. The last to close undoes what the first did, and a pause or
/// a block that none of them began is left alone, unless the player resumes from a pause they joined: it is theirs from
/// then on. A panel's pause raises no pause events: in a level those open the pause screen, which would cover the
/// panel.
class GameHold {
public:
    void Begin(PauseGameType type);
    void End();

    /// Whether the game stands paused with no panel holding it: by the player's pause, or by a scene load.
    static bool PausedOutsidePanels();

private:
    PauseGameType held = PauseGameType::LeaveAsIs;
};

}  // namespace Corvane::TaldorEngine
