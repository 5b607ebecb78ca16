/*
 * Loads a level's record at start and writes it back under a key taken from another component on
 * the same object. WhenStarted must settle the key first, because loading, saving and deleting all
 * address the store by variableName. currentValue is the working copy between those calls.
 */
#include "world/level/world_level_data.h"

#include "world/overworld/overworld_node.h"
#include "world/variables/world_bool.h"

using Corvane::Storage;

DESCRIBE(LevelData, Record, FIELDS(LevelName, CollectedStars));
DESCRIBE(WorldLevelData, Component,
         FIELDS(variableName, currentValue, isDataAsset, save, saveManually, onLoadConditionTrue, onLoadConditionFalse),
         METHODS(SetValue, Refresh, SetValueAndSave, RestoreValue, Save, SaveManually, DeleteSavedData, Register));

void WorldLevelData::WhenStarted() {
    const std::optional<std::string> baseName = BaseName();
    // Without a key nothing is loaded, and onLoadConditionTrue stays silent.
    if (!baseName) return Log::Error("{}: No level setup game will work bad", Label());
    variableName = *baseName + std::string(extension);
    RestoreValue();
    onLoadConditionTrue.Raise(currentValue);
}

std::optional<std::string> WorldLevelData::BaseName() const {
    if (const auto* node = Owner().Find<Corvane::TaldorEngine::OverworldNode>()) return node->sceneName;
    if (const auto* flag = Owner().Find<Corvane::TaldorEngine::WorldBool>()) return flag->variableName;
    return {};
}

void WorldLevelData::SetValue(LevelData value) {
    currentValue = std::move(value);
    hasRecord = true;
}

void WorldLevelData::SetValueAndSave(LevelData value) {
    SetValue(std::move(value));
    Save();
}

void WorldLevelData::RestoreValue() {
    // The record passed in is the fallback for a missing one: the key as LevelName, zero stars.
    // Going through SetValue makes IsTrue hold either way.
    SetValue(Storage::Load(LevelData{variableName}, Storage::CurrentFolder(), variableName));
}

void WorldLevelData::Save() {
    if (save && !saveManually) SaveManually();
}

void WorldLevelData::SaveManually() { Storage::Save(currentValue, Storage::CurrentFolder(), variableName); }

// currentValue and hasRecord keep what they held.
void WorldLevelData::DeleteSavedData() { Storage::Delete(Storage::CurrentFolder(), variableName); }
