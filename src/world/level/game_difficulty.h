#pragma once

#include "core/save/storage.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

enum class DifficultyBehaviourType { MultiplyEnemyDamage };

struct DifficultyBehaviour {
    DESCRIBED(DifficultyBehaviour);

    DifficultyBehaviourType type = DifficultyBehaviourType::MultiplyEnemyDamage;
    float value = 0;
};

struct DifficultyLevel {
    DESCRIBED(DifficultyLevel);

    std::vector<DifficultyBehaviour> behaviour;
};

struct GameDifficultySave {
    DESCRIBED(GameDifficultySave);

    int difficulty = 0;  ///< An index into `level`.
    std::vector<DifficultyLevel> level;
};

/// The chosen difficulty, and what each one changes. Both are saved, so a stored table replaces the scene's.
class GameDifficulty final : public Component {
    DESCRIBED(GameDifficulty);

public:
    GameDifficultySave difficulty;

    int DifficultyLevel() const { return difficulty.difficulty; }

    /// It takes effect with the next scene.
    void ChangeDifficultyAndSave(int newDifficulty);

    void Restore() { Restore(Storage::CurrentFolder()); }
    void Restore(std::string_view saveFolder) { difficulty = Storage::Load(difficulty, saveFolder, key); }
    void Save() { Save(Storage::CurrentFolder()); }
    void Save(std::string_view saveFolder) { Storage::Save(difficulty, saveFolder, key); }

private:
    static constexpr std::string_view key = "GameDifficulty";

    void WhenCreated() override { Restore(); }
    void WhenStarted() override;
    void WhenDestroyed() override { Save(); }
};

}  // namespace Corvane::TaldorEngine
