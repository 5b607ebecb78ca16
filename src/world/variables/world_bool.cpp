/*
 * Lets world flags enlist with the scene's tracker, which later sets and saves them to one common
 * value and then empties its list.
 */
#include "world/variables/world_bool.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldBool, WorldVariable,
         FIELDS(currentValue, isDataAsset, soReference, saveManually, onLoadConditionTrue, onLoadConditionFalse),
         METHODS(Refresh, SetValue, SetValueAndSave, SetTrue, SetFalse, RestoreValue, WorldBoolTrackerRegister));
DESCRIBE(WorldBoolTracker, Component, METHODS(Register, SetAllTrueAndClear, SetAllFalseAndClear));

void WorldBool::WorldBoolTrackerRegister() {
    if (WorldBoolTracker::get) WorldBoolTracker::get->Register(this);
}

void WorldBoolTracker::Commit(bool value) {
    for (WorldBool& variable : list) variable.SetValueAndSave(value);
    // Emptied last, so that the next commit touches only flags registered since.
    ClearAll();
}

}  // namespace Corvane::TaldorEngine
