/*
 * Gives a tool to a character that touches the trigger and does not have it yet, either adding it
 * or exchanging it for the active one.
 */
#include "combat/firearms/pick_up.h"

#include "core/characters/character.h"

namespace Corvane::TaldorEngine {

DESCRIBE(PickUp, Component, FIELDS(tool));

void PickUp::WhenTriggerEntered(Collider& other) {
    constexpr float swapPause = 0.7f;
    if (!tool || !tool->pickUpLayer.Contains(other.Owner().Layer())) return;
    auto* character = other.Owner().Find<Character>();
    if (!character || character->tools.Contains(tool)) return;
    // The dropped tool lands where the new one lay, so without a pause the two could trade places
    // again at once. A swap at 10.0 seconds blocks the next until after 10.7.
    if (isSwapping() && Time::Now() <= character->timeSwap) return;
    character->timeSwap = Time::Now() + swapPause;
    GiveTo(*character);
}

void PickUp::GiveTo(Character& character) const {
    // Must come before the new tool is registered, while its position still marks the spot for the
    // old one.
    if (isSwapping()) DropInExchange(character);
    character.RegisterToolAndSetAsChild(*tool);
    const bool idle = tool->pickUpType == Tool::PickUpType::SetIdle;
    if (!idle) character.ActivateThisToolOnly(tool->toolName);
    character.onToolSet.Raise();
    if (idle) tool->Owner().SetActive(false);
}

void PickUp::DropInExchange(Character& character) const {
    const SceneObject* held = character.ReturnActiveTool();
    if (!held) return;
    character.RemoveActiveTool();
    Transform& dropped = held->GetTransform();
    dropped.SetParent(nullptr);
    dropped.SetRotation(Quaternion::identity);
    dropped.SetPosition(tool->GetTransform().Position());
}

}  // namespace Corvane::TaldorEngine
