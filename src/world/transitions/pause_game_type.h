#pragma once

namespace Corvane::TaldorEngine {

/// What happens to the game while a scene loads or a panel is open.
enum class PauseGameType { PauseGame, BlockPlayerInput, LeaveAsIs };

}  // namespace Corvane::TaldorEngine
