/*
 * Passes calls on an asset to the scene variable linked to it. The bodies are here because the
 * header only forward-declares the variable classes, whose definitions these calls need.
 */
#include "world/variables/variable_assets.h"

#include "world/variables/plain_variables.h"
#include "world/variables/world_bool.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldBoolSO, Asset, FIELDS(value), METHODS(SetValue, SetWorldValue));
DESCRIBE(WorldStringSO, Asset, FIELDS(value), METHODS(SetValue, SetWorldValue));
DESCRIBE(WorldVector3SO, Asset, FIELDS(value), METHODS(SetValue, SetWorldValue));
DESCRIBE(WorldFloatSO, Asset, FIELDS(value), METHODS(SetWorldValue, IncrementValue, Save, SaveManually));

void WorldBoolSO::SetValue(bool newValue) {
    if (reference) reference->SetValue(newValue);
}

// The asset's own value is not written here: the variable takes the new one and, while linked,
// copies it back through SetWorldValue.
void WorldStringSO::SetValue(std::string newValue) {
    if (reference) reference->SetValue(std::move(newValue));
}

void WorldVector3SO::SetValue(Vector3 newValue) {
    if (reference) reference->SetValue(newValue);
}

float WorldFloatSO::GetValue() const { return reference ? reference->GetValue() : value; }

void WorldFloatSO::IncrementValue(float amount) {
    if (reference) reference->Increment(amount);
}

void WorldFloatSO::Save() {
    if (reference) reference->Save();
}

void WorldFloatSO::SaveManually() {
    if (reference) reference->SaveManually();
}

}  // namespace Corvane::TaldorEngine
