/*
 * Ties a carried tool to the character it is parented under, and tells presses meant for a menu
 * from presses meant for the level. EquipToolToParent compares the present parent with the
 * remembered one: it registers with a new holder, and lets go of an old one through LeaveHolder.
 */
#include "core/characters/tool.h"

#include "core/characters/character.h"
#include "core/level/world_manager.h"
#include "platform/ui/events/event_system.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Tool, Component, FIELDS(toolName, input, localPosition, buttonTrigger, pickUpLayer, pickUpType, pause, pickUp),
         METHODS(Pause, ResetAll, ChangeProjectile, ChangeFirearmProjectile, AnimationComplete,
                 ShootAndAnimationComplete, ShootAndWaitForAnimation),
         WATCHED(toolValue, ToolValue), WATCHED(toolActive, ToolActive));

void Tool::WhenCreated() { WorldManager::RegisterInput(input); }

void Tool::WhenEnabled() {
    tools.Add(this);
    ToolOnEnable();
}

void Tool::Pause(bool value) {
    pause = value;
    ResetAll();
}

bool Tool::HasParent() const { return equipment && equipment->canUseTool; }

bool Tool::EquipToolToParent() {
    Transform* parent = GetTransform().Parent();
    if (!parent || (equipment && parent != &equipment->GetTransform())) {
        LeaveHolder();
    } else if (parent != currentParent.Get()) {
        currentParent = parent;
        equipment = parent->Owner().Find<Character>();
        // The parent is remembered by now, so one without a Character is searched once, and later
        // calls just return false.
        if (!equipment) return false;
        GetTransform().SetLocalPosition(localPosition);
        equipment->RegisterTool(*this);
    }
    return equipment;
}

void Tool::LeaveHolder() {
    if (equipment) equipment->RemoveTool(*this);
    equipment = nullptr;
    currentParent = nullptr;
}

bool Tool::PointerOverUI() {
    const SceneObject* selected = Platform::EventSystem::Selected();
    // With nothing selected the answer is false, even over the UI.
    return Platform::EventSystem::IsPointerOverUi() && selected && selected->Tag() != "UIControl"_name;
}

bool Tool::MouseOverUI(InputButtonSO& button) {
    const bool overMenu = PointerOverUI();
    // A hold that slides from the level onto a menu stays true until the button is released.
    wasHolding = (wasHolding || !overMenu) && button.Active(buttonTrigger);
    return overMenu && !wasHolding;
}

}  // namespace Corvane::TaldorEngine
