/*
 * Keeps a list of the enabled variables and writes their records to the current save folder.
 * Enabling adds an entry and notes its index; destroying a variable that saves itself replaces the
 * entry with its key and last record, so a later save can still write it. Entries leave the list
 * only when it is cleared as a whole, which keeps the noted indexes valid.
 */
#include "world/variables/world_variable.h"

#include "core/save/storage.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldVariable, Component, FIELDS(variableName, save), METHODS(Save, SaveManually, DeleteSavedData));

std::vector<WorldVariable::Entry> WorldVariable::variables;

void WorldVariable::SaveData() {
    for (const Entry& entry : variables) {
        // One that has not started holds the designer's value, which must not replace the player's.
        if (entry.variable && entry.variable->initialized) entry.variable->Save();
        if (entry.leftBehind) Write(*entry.leftBehind, entry.key);
    }
}

void WorldVariable::ResetAndClear() {
    for (const Entry& entry : variables) {
        if (!entry.variable) continue;
        entry.variable->ClearTempValue();
        entry.variable->Reset();
    }
}

void WorldVariable::ClearTempChildren() {
    variables.clear();
    Health::health.clear();
}

void WorldVariable::Broadcast(std::string_view name, float value) {
    for (Entry& entry : variables) {
        if (entry.variable && entry.variable->Name() == name) entry.variable->InternalSet(value);
        // A destroyed float is still written by SaveData, so its record must follow the broadcast
        // or an outdated number would be saved.
        if (entry.leftBehind && entry.key == name && std::holds_alternative<SaveFloat>(*entry.leftBehind)) {
            entry.leftBehind = SaveFloat{value};
        }
    }
}

void WorldVariable::Save() {
    if (SavesAutomatically()) SaveManually();
}

void WorldVariable::SaveManually() { Write(ToRecord(), variableName); }

void WorldVariable::Write(const AnyRecord& record, std::string_view key) {
    std::visit([key](const auto& data) { Storage::Save(data, Storage::CurrentFolder(), key); }, record);
}

void WorldVariable::WhenEnabled() {
    // After a clear the noted place no longer holds this variable, so enabling it again adds it
    // anew.
    if (!IsListed()) {
        place = variables.size();
        variables.push_back({this});
    }
    Register();
}

void WorldVariable::WhenDestroyed() {
    if (!IsListed() || !initialized || !SavesAutomatically()) return;
    variables[place] = {nullptr, variableName, ToRecord()};
    DropLeftoversWithTheirFolder();
}

void WorldVariable::DropLeftoversWithTheirFolder() {
    static Ref<Asset> subscriber;
    if (subscriber) return;
    subscriber = NewAsset<Asset>();
    // Written after a switch, these records would carry one folder's values into another.
    Storage::onFolderChangedOrWiped.Add(*subscriber, [] {
        for (Entry& entry : variables) entry.leftBehind.reset();
    });
}

}  // namespace Corvane::TaldorEngine
