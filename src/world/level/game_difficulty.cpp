/*
 * Applies the chosen level's changes when a scene starts, and saves a new choice.
 */
#include "world/level/game_difficulty.h"

#include "ai/characters/ai_damage.h"

namespace Corvane::TaldorEngine {

DESCRIBE(DifficultyBehaviour, Record, FIELDS(type, value));
DESCRIBE(DifficultyLevel, Record, FIELDS(behaviour));
DESCRIBE(GameDifficultySave, Record, FIELDS(difficulty, level));
DESCRIBE(GameDifficulty, Component, FIELDS(difficulty), METHODS(ChangeDifficultyAndSave), OVERLOAD(Restore),
         OVERLOAD(Restore, std::string_view), OVERLOAD(Save), OVERLOAD(Save, std::string_view));

void GameDifficulty::WhenStarted() {
    // With three levels, a stored index of 3 or -1 leaves the damage factor as it was.
    if (DifficultyLevel() < 0 || DifficultyLevel() >= std::ssize(difficulty.level)) return;
    for (const DifficultyBehaviour& behaviour : difficulty.level[DifficultyLevel()].behaviour) {
        // The factor is shared by the whole game, not held per enemy; if a level lists several,
        // the last one wins.
        if (behaviour.type == DifficultyBehaviourType::MultiplyEnemyDamage) AI::AIDamage::difficulty = behaviour.value;
    }
}

void GameDifficulty::ChangeDifficultyAndSave(int newDifficulty) {
    difficulty.difficulty = newDifficulty;
    Save();
}

}  // namespace Corvane::TaldorEngine
