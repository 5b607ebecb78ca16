#include "world/level/game_difficulty.h"

namespace Corvane::TaldorEngine {

DESCRIBE(DifficultyBehaviour, Record, FIELDS(type, value));
DESCRIBE(DifficultyLevel, Record, FIELDS(behaviour));
DESCRIBE(GameDifficultySave, Record, FIELDS(difficulty, level));
DESCRIBE(GameDifficulty, Component, FIELDS(difficulty), METHODS(ChangeDifficultyAndSave), OVERLOAD(Restore),
         OVERLOAD(Restore, std::string_view), OVERLOAD(Save), OVERLOAD(Save, std::string_view));

std::optional<float> GameDifficulty::EnemyDamageMultiplier() const {
    if (DifficultyLevel() < 0 || DifficultyLevel() >= std::ssize(difficulty.level)) return {};
    std::optional<float> multiplier;
    for (const DifficultyBehaviour& behaviour : difficulty.level[DifficultyLevel()].behaviour) {
        if (behaviour.type == DifficultyBehaviourType::MultiplyEnemyDamage) multiplier = behaviour.value;
    }
    return multiplier;
}

void GameDifficulty::ChangeDifficultyAndSave(int newDifficulty) {
    difficulty.difficulty = newDifficulty;
    Save();
}

}  // namespace Corvane::TaldorEngine
