#pragma once

namespace Corvane::TaldorEngine {

class WorldManager;

/// What happens at each moment of a level, and in which order. The world manager says when; the application, which
/// alone knows every system, says what.
class LevelSteps {
public:
    static LevelSteps& Get();

    virtual void Create(WorldManager& level) = 0;
    virtual void Frame(WorldManager& level) = 0;
    virtual void LateFrame(WorldManager& level) = 0;
    virtual void EndOfFrame(WorldManager& level) = 0;
    virtual void Reset(WorldManager& level) = 0;
    virtual void Save(WorldManager& level) = 0;
    virtual void Leave(WorldManager& level) = 0;

    virtual void ResetDifficultyVariables() {}
    virtual void BlockPlayers(bool /*block*/) {}
    /// True blocks every player; false gives each the state it had before.
    virtual void BlockPlayersForPause(bool /*block*/) {}

protected:
    /// The application makes one, as a static, and so installs it.
    LevelSteps();
    ~LevelSteps() = default;
};

}  // namespace Corvane::TaldorEngine
