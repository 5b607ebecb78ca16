/*
 * Turns gravity, walking and the abilities into one velocity a frame. Execute collects the
 * abilities that ask to run, picks the lowest `ID`, gets the others to stop and runs what is left,
 * all of them working on the same `velocity` in turn. The late hooks follow the choice and can
 * therefore ask who won. The hooks for after the collision and after the AI are separate calls,
 * made once the move is known.
 */
#include "player/ability_manager.h"

#include "player/ability.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Calls a hook of each ability that still exists. One that fails costs neither the others nor the move.
void CallEach(const std::vector<Ref<Ability>>& abilities, auto hook, auto&... arguments) {
    for (Ability* each : abilities) {
        if (each) Guarded(*each, [&] { std::invoke(hook, *each, arguments...); });
    }
}

/// One that fails cannot hold the others up.
bool AgreesToStop(Ability& ability, AbilityManager& player) {
    // Starts as true, so a hook that fails before it answers counts as having agreed.
    bool agrees = true;
    Guarded(ability, [&] { agrees = ability.TurnOffAbility(player); });
    return agrees;
}

}  // namespace

DESCRIBE(AbilityManager, Record, FIELDS(walk, gravity), WATCHED(velocity, velocity), WATCHED(ground, ground),
         WATCHED(playerDirection, playerDirection), WATCHED(priorityID, priorityID));

AbilityManager::AbilityManager(Player& player)
    : character(player), world(player.world), signals(player.signals), inputs(player.inputs), ability(player.ability) {}

void AbilityManager::Initialize(Player& player) {
    gravity.Initialize();
    walk.Initialize();
    CallEach(ability, &Ability::Initialize, player);
}

void AbilityManager::Execute() {
    BeginFrame();
    GetDownAndJumpInputs();
    gravity.Execute(world.onGround || world.onCeiling, velocity);
    walk.Execute(*this, velocity);

    CallEach(ability, &Ability::EarlyExecute, *this, velocity);
    FindActiveAbilities();
    FindTopPriority();
    TurnOffAbilitiesSafely();
    ExecuteAbilities();
    LateExecuteAbilities();

    // The external part is used up here and never enters `velocity`. With 3 of its own and 5 from
    // outside the player moves at 8, and the next frame starts without the 5.
    finalVelocity = velocity + std::exchange(externalVelocity, Vector2::zero);
    character.initialVelocity = finalVelocity;
}

void AbilityManager::LateExecuteAbilities() { CallEach(ability, &Ability::LateExecute, *this, velocity); }

void AbilityManager::BeginFrame() {
    buffer.clear();
    priorityID = noPriority;
    priorityIndex = 0;
    // Must be read before the next line clears it.
    wasJumping = hasJumped;
    world.hasJumped = hasJumped = onSurface = lockVelX = false;
}

void AbilityManager::GetDownAndJumpInputs() {
    holdingDown = inputs.Holding("Down"_name);
    pressedDown = inputs.Pressed("Down"_name);
    jumpButtonHold = inputs.Holding("Jump"_name);
    jumpButtonPressed = inputs.Pressed("Jump"_name);
    jumpButtonReleased = inputs.Released("Jump"_name);
    world.holdingDown = holdingDown;
    // Unlike the manager's own `pressedDown`, this means jump pressed while down is held.
    world.pressedDown = holdingDown && jumpButtonPressed;
}

void AbilityManager::FindActiveAbilities() {
    CallEach(ability, [&](Ability& each) {
        if (each.IsAbilityRequired(*this, velocity)) buffer.push_back(each);
    });
}

void AbilityManager::FindTopPriority() {
    priorityID = noPriority;
    priorityIndex = 0;
    for (int i = 0; i < std::ssize(buffer); ++i) {
        // The comparison is strict, so among equal IDs the one that asked first wins: 5, 2, 2
        // picks index 1.
        if (!buffer[i] || buffer[i]->ID >= priorityID) continue;
        priorityID = buffer[i]->ID;
        priorityIndex = i;
    }
}

void AbilityManager::TurnOffAbilitiesSafely() {
    // If any other ability refuses to stop, the chosen one is itself turned off, whatever it
    // answers, and the next lowest takes its place. With IDs 1 and 3, where 3 refuses and is no
    // exception of 1, 1 is dropped and 3 runs. Each round removes one entry, so the loop ends.
    for (Ability* top = Top(); top && !TurnOffAllBut(*top); top = Top()) {
        AgreesToStop(*top, *this);
        buffer.erase(buffer.begin() + priorityIndex);
        FindTopPriority();
    }
}

bool AbilityManager::TurnOffAllBut(const Ability& top) {
    return std::ranges::all_of(buffer, [&](Ability* other) {
        return !other || other == &top || top.ContainsException(other->abilityName) || AgreesToStop(*other, *this);
    });
}

void AbilityManager::ExecuteAbilities() {
    Ability* top = Top();
    if (!top) return;
    Guarded(*top, [&] { top->ExecuteAbility(*this, velocity, false); });
    // Exceptions run after the chosen ability, on the velocity it leaves behind, and only if they
    // asked to run as well.
    CallEach(buffer, [&](Ability& other) {
        if (&other != top && top->ContainsException(other.abilityName)) other.ExecuteAbility(*this, velocity, true);
    });
}

Ability* AbilityManager::Top() const {
    return priorityIndex < std::ssize(buffer) ? buffer[priorityIndex].Get() : nullptr;
}

void AbilityManager::PostCollisionExecute(Vector2 displacement) {
    CallEach(ability, &Ability::PostCollisionExecute, *this, displacement);
}

void AbilityManager::PostAIExecute() { CallEach(ability, &Ability::PostAIExecute, *this); }

void AbilityManager::ResetAll() {
    playerDirection = 1;
    dashBoost = 1;
    velocityOnGround = 0;
    velocity = finalVelocity = externalVelocity = Vector2::zero;
    jumpButtonHold = jumpButtonActive = jumpButtonPressed = jumpButtonReleased = holdingDown = false;
    wasJumping = hasJumped = onSurface = onVehicle = pushBackActive = lockVelX = false;
    checkForAirJumps = checkForMomentum = airMomentumActive = dashAirJumpCheck = false;
    walk.Reset();
    world.Reset();
    signals.SetDirection(1);
    // The abilities come last, so their own resets see the manager's state already cleared.
    CallEach(ability, &Ability::Reset, *this);
}

bool AbilityManager::HigherPriority(Name priorityCheck, int ID) const {
    // An equal `ID` does not outrank. The answer belongs to the current frame's choice, so it
    // means something only after FindTopPriority, as in the late hooks.
    return priorityID < ID && Top() && !Top()->ContainsException(priorityCheck);
}

void AbilityManager::CheckForAirJumps(int setAirJumps, bool setHasJumped) {
    setAirJump = setAirJumps;
    checkForAirJumps = true;
    // Lasts until the next BeginFrame, which hands it on as `wasJumping`.
    hasJumped = setHasJumped;
}

void AbilityManager::StopRun() {
    walk.runSmoothInVelocity = 0;
    walk.isRunning = false;
}

ImpactPacket& AbilityManager::Effect(Name worldEffect, Vector2 direction) const {
    return ImpactPacket::impact.Set(worldEffect, world.transform, world.boxCollider, world.position(), nullptr,
                                    direction, playerDirection, 0);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
