/*
 * Enters characters in the shared lists that the level steps through, and takes them out again.
 * Enabling picks a step list by type and adds the body or platform where the type calls for it;
 * the tools are gathered at the start, before OnStart. Disabling only reaches OnEnabled and leaves
 * the lists alone.
 */
#include "core/characters/character.h"

#include "core/characters/tool.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Character, Component, FIELDS(type, world, signals, turnOffSignals, executeInLateUpdate, onToolSet),
         METHODS(RemoveAI, ResetAI, ResetAll, ActivateTool, DeactivateTool, ToggleTool, DeactivateAllTools,
                 DeactivateAllToolsExcept, ActivateThisToolOnly, ToggleThisToolOnly, RemoveActiveTool,
                 ToggleOrActivateAndToggleMelee, ToggleOrActivateOnlyAndToggleMelee, ChangeFirearmProjectile),
         OVERLOAD(ToggleOrActivate, ItemEventData&), OVERLOAD(ToggleOrActivateOnly, ItemEventData&),
         WATCHED(velocity, Velocity), WATCHED(setVelocity, setVelocity), WATCHED(pushBackActive, pushBackActive));

void Character::ResetMovingPlatforms() {
    aiMovingPlatforms.ForEachReverse([](Character& platform) { platform.movingPlatform.ResetAll(); });
}

void Character::ResetAllAI() {
    aiCharacters.ForEachReverse(&Character::ResetAI);
    lateAICharacters.ForEachReverse(&Character::ResetAI);
    aiMovingPlatforms.ForEachReverse(&Character::ResetAI);
}

// StepList is worked out anew here, so type and executeInLateUpdate must still be as they were on
// joining, or the wrong list is searched.
void Character::RemoveAI() { StepList().Remove(this); }

void Character::WhenEnabled() {
    StepList().Add(this);
    if (type == CharacterType::Regular) ListBody();
    // An entry that exists already is kept, so enabling again changes nothing, and the first
    // platform on a transform holds the place.
    if (type == CharacterType::MovingPlatform) movingPlatforms.try_emplace(GetTransform(), *this, movingPlatform);
    OnEnabled(true);
}

void Character::WhenStarted() {
    // Tools that are put away have inactive objects, so a search of active ones would miss them.
    for (Tool* tool : Owner().FindAllBelow<Tool>(Inactive::Include)) RegisterTool(*tool);
    OnStart();
}

void Character::WhenDestroyed() {
    // The registries drop it by themselves, whichever of them it joined.
    const auto platform = movingPlatforms.find(GetTransform());
    // The entry may belong to another platform on the same transform; comparing addresses keeps
    // that one listed.
    if (platform != movingPlatforms.end() && platform->second.Get() == &movingPlatform) movingPlatforms.erase(platform);
}

void Character::ListBody() {
    characters.Add(Body());
    if (world.useMovingPlatform) passengers.Add(Body());
}

Registry<Character>& Character::StepList() const {
    if (type == CharacterType::MovingPlatform) return aiMovingPlatforms;
    return executeInLateUpdate ? lateAICharacters : aiCharacters;
}

}  // namespace Corvane::TaldorEngine
