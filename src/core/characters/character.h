#pragma once

#include "core/characters/animation_signals.h"
#include "core/collision/world_collision.h"
#include "core/events/item_event_data.h"
#include "core/platforms/moving_platform.h"

namespace Corvane::TaldorEngine {

class Tool;

enum class CharacterType {
    Regular,            ///< Moves through its WorldCollision.
    NoCollisionChecks,  ///< Is moved directly.
    MovingPlatform,     ///< Carries passengers.
};

/// A component that fights without a tool, and rests while one is out.
class UnarmedAttack {
public:
    virtual void PauseForTool(bool toolIsOut) = 0;

protected:
    ~UnarmedAttack() = default;
};

/// The base of everything that the world manager steps through the level: players, AI and moving platforms.
///
/// A character joins its lists when it is first enabled and stays in them, even disabled, until it is destroyed.
class Character : public Component {
    DESCRIBED(Character);

public:
    static inline Registry<Character> aiCharacters;
    static inline Registry<Character> lateAICharacters;
    static inline Registry<Character> aiMovingPlatforms;
    /// The bodies of players and regular characters, and those of them that ride platforms.
    static inline Registry<WorldCollision> characters;
    static inline Registry<WorldCollision> passengers;
    static inline std::map<Ref<Transform>, Ref<MovingPlatform>> movingPlatforms;

    CharacterType type = CharacterType::Regular;
    WorldCollision world;
    AnimationSignals signals;
    bool turnOffSignals = false;  ///< An AI then raises no signals of movement.
    bool executeInLateUpdate = false;
    Event<> onToolSet;  ///< A pick-up gave it a tool.

    MovingPlatform movingPlatform;
    Vector2 initialVelocity;   ///< As handed to this frame's move, in units a second.
    Vector2 externalVelocity;  ///< Added from outside, in units a second.
    Vector2 setVelocity;       ///< The displacement of the last move.
    bool pushBackActive = false;
    bool canUseTool = true;
    float timeSwap = 0;  ///< The game time before which no pick-up swaps its tool.

    // For the level's steps. Each goes from the last character listed to the first.
    static void AICharacters() { aiCharacters.ForEachReverse(&Character::Execute); }
    static void LateAICharacters() { lateAICharacters.ForEachReverse(&Character::Execute); }
    static void AIMovingPlatforms() { aiMovingPlatforms.ForEachReverse(&Character::Execute); }
    static void ResetMovingPlatforms();
    static void ResetAllAI();

    /// One step of the character.
    virtual void Execute() {}
    /// A player's second step, after the AI has moved.
    virtual void PostAIExecute() {}
    /// The level is being reset.
    virtual void ResetAI() {}
    virtual Vector2 Velocity() const { return Vector2::zero; }

    /// It is stepped and reset no more, but its body stays in the level.
    void RemoveAI();

    // Tools. A name stands for the first tool that has it; switching a tool on or off resets it.

    void RegisterTool(Tool& tool);
    void RegisterToolAndSetAsChild(Tool& tool);
    void RemoveTool(Tool& tool);
    void RemoveActiveTool();
    /// Resets every tool.
    void ResetAll();

    bool ToolIsActive(Name toolName) const;
    bool EquipmentIsActive() const { return ActiveTool() != nullptr; }
    /// The object of the first tool that is out, or null.
    SceneObject* ReturnActiveTool() const;

    void ActivateTool(Name toolName) { SwitchTool(FindTool(toolName), true); }
    void DeactivateTool(Name toolName) { SwitchTool(FindTool(toolName), false); }
    void ToggleTool(Name toolName) { SwitchTool(FindTool(toolName), !ToolIsActive(toolName)); }
    void DeactivateAllTools();
    void DeactivateAllToolsExcept(Name toolName);
    void ActivateThisToolOnly(Name toolName);
    void ToggleThisToolOnly(Name toolName);
    /// Unless they toggle, these leave a tool that is out already as it is.
    void ToggleOrActivate(bool toggleTool, Name toolName);
    void ToggleOrActivateOnly(bool toggleTool, Name toolName);

    // For items that give or switch tools.
    void ToggleOrActivate(ItemEventData& item);
    void ToggleOrActivateOnly(ItemEventData& item);
    void ToggleOrActivateAndToggleMelee(ItemEventData& item);
    void ToggleOrActivateOnlyAndToggleMelee(ItemEventData& item);
    void ChangeFirearmProjectile(ItemEventData& item);

    Registry<Tool> tools;

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override { OnEnabled(false); }
    void WhenDestroyed() override;

    /// Before the first frame, once the tools among its children are known.
    virtual void OnStart() {}
    virtual void OnEnabled(bool /*onEnable*/) {}

    /// Adds its body to `characters`, and to `passengers` if it rides platforms.
    void ListBody();

private:
    Registry<Character>& StepList() const;
    Ref<WorldCollision> Body() { return {*this, world}; }

    Tool* FindTool(Name toolName) const;
    Tool* ActiveTool() const;
    static void SwitchTool(Tool* tool, bool active);
    void PauseMeleeWhileArmed();
};

}  // namespace Corvane::TaldorEngine
