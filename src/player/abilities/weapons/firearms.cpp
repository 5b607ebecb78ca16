/*
 * Opens the tools for one frame at a time: the request step closes `canUseTool`, and only being
 * chosen to run opens it again. The tools act in the late step, once that choice is made, so in a
 * frame where this is outranked they find it closed.
 */
#include "player/abilities/weapons/firearms.h"

#include "core/characters/tool.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

void ForEachToolOut(const AbilityManager& player, auto visit) {
    player.character.tools.ForEachReverse([&](Tool& tool) {
        if (tool.Owner().IsActive()) visit(tool);
    });
}

}  // namespace

DESCRIBE(Firearms, Ability, FIELDS(checkIfLowerPriority, onCancel), WATCHED(ammunition, ammunition));

bool Firearms::IsAbilityRequired(AbilityManager& player, Vector2&) {
    player.character.canUseTool = false;
    if (pause || player.inputs.block) return false;
    ammunition = 0;
    bool wanted = false;
    ForEachToolOut(player, [&](Tool& tool) {
        // The first tool that wants to run settles both the answer and the ammunition count, so
        // later ones must not overwrite them.
        if (wanted) return;
        ammunition = tool.ToolValue();
        wanted = tool.ToolActive();
    });
    return wanted;
}

bool Firearms::TurnOffAbility(AbilityManager& player) {
    onCancel.Raise();
    player.character.canUseTool = false;
    ForEachToolOut(player, [&](Tool& tool) { tool.TurnOff(player); });
    return true;
}

void Firearms::ExecuteAbility(AbilityManager& player, Vector2&, bool) { player.character.canUseTool = true; }

void Firearms::LateExecute(AbilityManager& player, Vector2& velocity) {
    if (pause) return;
    if (checkIfLowerPriority && player.HigherPriority(abilityName, ID)) return onCancel.Raise();
    ForEachToolOut(player, [&](Tool& tool) {
        tool.LateExecute(player, velocity);
        // Looked at again, in case the call above has put the tool away.
        if (tool.Owner().IsActive() && tool.IsRecoiling()) tool.Recoil(velocity, player.signals);
    });
}

}  // namespace Corvane::TaldorEngine::ThePlayer
