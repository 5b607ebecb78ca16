/*
 * Keeps a character's tools and switches them by name, with an object's active state as the only
 * record of which tool is out. The public calls combine lookups by FindTool and ActiveTool with
 * SwitchTool, which does the actual change. The item versions take the name and the toggle flag
 * from the item, and some then tell the unarmed attack whether a tool is out.
 */
#include "core/characters/character.h"
#include "core/characters/tool.h"

namespace Corvane::TaldorEngine {

void Character::RegisterTool(Tool& tool) { tools.Add(tool); }

void Character::RegisterToolAndSetAsChild(Tool& tool) {
    // A tool listed already keeps its present parent.
    if (tools.Contains(tool)) return;
    tool.GetTransform().SetParent(&GetTransform());
    tools.Add(tool);
}

void Character::RemoveTool(Tool& tool) { tools.Remove(tool); }

// The tool only leaves the list; its object is not switched off here.
void Character::RemoveActiveTool() { tools.Remove(ActiveTool()); }

void Character::ResetAll() { tools.ForEach(&Tool::ResetAll); }

bool Character::ToolIsActive(Name toolName) const {
    const Tool* tool = FindTool(toolName);
    return tool && tool->Owner().IsActive();
}

SceneObject* Character::ReturnActiveTool() const {
    const Tool* tool = ActiveTool();
    return tool ? &tool->Owner() : nullptr;
}

void Character::DeactivateAllTools() {
    tools.ForEach([](Tool& tool) { SwitchTool(&tool, false); });
}

void Character::DeactivateAllToolsExcept(Name toolName) {
    tools.ForEach([&](Tool& tool) {
        // Every tool with this name is spared, not just the first.
        if (tool.toolName != toolName) SwitchTool(&tool, false);
    });
}

void Character::ActivateThisToolOnly(Name toolName) {
    DeactivateAllTools();
    ActivateTool(toolName);
}

void Character::ToggleThisToolOnly(Name toolName) {
    // The named tool must be left alone here: if it were switched off first, the toggle would find
    // it inactive and always bring it out.
    DeactivateAllToolsExcept(toolName);
    ToggleTool(toolName);
}

void Character::ToggleOrActivate(bool toggleTool, Name toolName) {
    // With toggleTool false, the toggle is reached only for a tool that is not out, so it can only
    // switch on.
    if (toggleTool || !ToolIsActive(toolName)) ToggleTool(toolName);
}

void Character::ToggleOrActivateOnly(bool toggleTool, Name toolName) {
    if (toggleTool) return ToggleThisToolOnly(toolName);
    // Going through ActivateThisToolOnly instead would switch the tool off and on and reset it.
    if (ToolIsActive(toolName)) return DeactivateAllToolsExcept(toolName);
    ActivateThisToolOnly(toolName);
}

void Character::ToggleOrActivate(ItemEventData& item) {
    ToggleOrActivate(item.toggle, Name(item.genericString));
    item.success = true;
}

void Character::ToggleOrActivateOnly(ItemEventData& item) {
    ToggleOrActivateOnly(item.toggle, Name(item.genericString));
    item.success = true;
}

void Character::ToggleOrActivateAndToggleMelee(ItemEventData& item) {
    ToggleOrActivate(item);
    // This has to follow the switch, since it looks at which tools are out now.
    PauseMeleeWhileArmed();
}

void Character::ToggleOrActivateOnlyAndToggleMelee(ItemEventData& item) {
    ToggleOrActivateOnly(item);
    PauseMeleeWhileArmed();
}

void Character::ChangeFirearmProjectile(ItemEventData& item) {
    // With no tool out, the item is left untouched.
    if (Tool* tool = ActiveTool()) tool->ChangeFirearmProjectile(item);
}

Tool* Character::FindTool(Name toolName) const {
    for (Tool& tool : tools) {
        // Names need not be unique; the order of the list decides.
        if (tool.toolName == toolName) return &tool;
    }
    return nullptr;
}

Tool* Character::ActiveTool() const {
    for (Tool& tool : tools) {
        if (tool.Owner().IsActive()) return &tool;
    }
    return nullptr;
}

void Character::SwitchTool(Tool* tool, bool active) {
    // FindTool gives null for an unknown name, so switching such a tool does nothing.
    if (!tool) return;
    tool->ResetAll();
    tool->Owner().SetActive(active);
}

void Character::PauseMeleeWhileArmed() {
    // The melee component is optional. It is told the present state each time, so it resumes once
    // the last tool is away.
    if (auto* melee = Owner().Find<UnarmedAttack>()) melee->PauseForTool(EquipmentIsActive());
}

}  // namespace Corvane::TaldorEngine
