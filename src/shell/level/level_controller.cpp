/*
 * Ends a level and keeps its result. Touching the trigger only raises OnExitEvent;
 * OnCompletedLevel does the work: it blocks input, saves the player's variables, starts the
 * celebration, stores the completed flag and the stars, and reports three measures.
 * PlayerExtensions also calls it directly for its skip gesture. The flag and the record are
 * restored in WhenStarted, before a new result is merged into them.
 */
#include "shell/level/level_controller.h"

#include "core/save/storage.h"
#include "platform/content/scene_loader.h"
#include "platform/services/analytics.h"
#include "player/player.h"
#include "shell/ads/ads_manager.h"
#include "shell/level/completed_level_controller.h"
#include "shell/level/player_extensions.h"
#include "shell/level/world_manager_extras.h"
#include "shell/props/triggers.h"

namespace TovaleeAdventure {

namespace {

using namespace Corvane::TaldorEngine;

/// Gives the health, which is not saved; -1 without one.
int SavePlayerVariables(const SceneObject& player) {
    // Health is handed back for the report instead of being saved, since each level fills it from
    // PlayerExtensions::MaxHealth. With several Health variables, the last one found counts.
    int health = -1;
    for (WorldFloat* variable : player.FindAllBelow<WorldFloat>()) {
        if (As<Health>(variable)) {
            health = Maths::ToInt(variable->GetValue());
        } else {
            variable->SaveManually();
        }
    }
    return health;
}

void Report(std::string_view measure, int score) {
    Platform::Analytics::Completed(LevelController::CurrentLevelName(), "Completed", measure, score);
}

}  // namespace

DESCRIBE(LevelController, Component, FIELDS(OnExitEvent, worldBool, worldLevelData), METHODS(OnCompletedLevel));

void LevelController::WhenCreated() {
    get = this;
    if (!worldBool) worldBool = Owner().Find<WorldBool>();
    worldLevelData = Owner().Find<WorldLevelData>();
    Owner().Require<Collider>().SetTrigger(true);
}

void LevelController::WhenStarted() {
    worldBool->RestoreValue();
    if (WorldLevelData* record = FindRecord()) record->RestoreValue();
}

void LevelController::WhenTriggerEntered(Collider& other) {
    if (IsPlayer(other)) OnExitEvent.Raise();
}

void LevelController::OnCompletedLevel() {
    Player::BlockAllInputs(true);
    const SceneObject& player = Player::mainPlayer->Owner();
    const int stars = player.Require<PlayerExtensions>().collectStars;
    // Declared outside the block, because the report needs it after the grouped saving has ended.
    int health = -1;
    {
        // Coins credited without the level marked done, or the reverse, would be a kill's doing.
        const Corvane::Storage::Together together;
        health = SavePlayerVariables(player);
        // Asked for now, so that an ad can be ready when the player leaves the result for the
        // overworld.
        AdsManager::Instance->cache_interstitial();
        if (CompletedLevelController::get) CompletedLevelController::get->CompletedLevel();
        SaveResult(stars);
    }

    Report("Stars", stars);
    Report("Health", health);
    Report("TimeSpend (s)", Maths::ToInt(WorldManagerExtras::get->playTime));
}

// Runs within the caller's Together, so flag and record are written with the player's variables.
// Without a record the level still counts as completed, but its stars are not kept. With 3 stars
// stored, a run with 1 leaves 3.
void LevelController::SaveResult(int stars) {
    worldBool->SetTrue();
    worldBool->SaveManually();
    if (WorldLevelData* record = FindRecord()) {
        // A worse replay keeps what the player earned before.
        record->currentValue.CollectedStars = std::max(record->currentValue.CollectedStars, stars);
        record->SaveManually();
    }
}

WorldLevelData* LevelController::FindRecord() {
    // Looked up again on each call, so a reference put into worldLevelData from outside is
    // replaced.
    worldLevelData = Owner().Find<WorldLevelData>();
    if (!worldLevelData) Log::Error("currentLevelData is null");
    return worldLevelData.Get();
}

std::string LevelController::CurrentLevelName() {
    constexpr std::string_view prefix = "Level_";
    const std::string& scene = Platform::SceneLoader::CurrentName();
    // Goes on to the next match until digits follow: in "Level_Test_Level_12b" the first match has
    // none, and the second gives "Level_12".
    for (auto start = scene.find(prefix); start != scene.npos; start = scene.find(prefix, start + 1)) {
        // When the digits run to the end of the name, the search gives npos, which the minimum
        // turns into the name's length.
        const auto end = std::min(scene.find_first_not_of("0123456789", start + prefix.size()), scene.size());
        if (end > start + prefix.size()) return scene.substr(start, end - start);
    }
    return {};
}

}  // namespace TovaleeAdventure
