/*
 * Runs one frame of an AI: gravity and the subclass's Think shape `velocity`, then Collision turns
 * it into movement according to the character's type. WhenCreated wires the root to the
 * character's parts first, since the nodes reach world, gravity and signals through it.
 * Root::deltaTime is shared by all AIs, so Execute sets it, slowed down or not, before anything
 * uses it and restores it at the end.
 */
#include "ai/characters/ai_base.h"

#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

/// A marker for level tools.
class AIClean final : public Component {
    DESCRIBED(AIClean);
};
DESCRIBE(AIClean, Component);

DESCRIBE(AIBase, Character,
         FIELDS(root, thisIsPlayer, resetToActive, movingPlatformGravity, gravity, damage, data, velocity,
                slowDownActive, timeScaleIntensity),
         METHODS(ChangeState, ChangeStateCheckInterrupt, Pause, IsPaused, PauseDamage, PauseDamageTimer,
                 IncreaseDamage_Add, IncreaseDamage_Multiply));

void AIBase::WhenCreated() {
    if (!turnOffSignals) InitializeSignals();
    if (type == CharacterType::MovingPlatform) movingPlatform.Initialize(GetTransform());
    // Set ahead of world.Initialize, so that the set-up already finds it.
    if (MovingPlatformHasGravity()) world.collideWorldOnly = true;
    if (Collides()) world.Initialize(*this);
    gravity.Initialize();
    if (root) InitializeRoot();
    // Comes last, so a subclass finds the root and the collision ready.
    Initialize();
}

void AIBase::InitializeSignals() {
    if (!thisIsPlayer) return signals.InitializeToSpriteEngine(GetTransform());
    const Player* player = Owner().Find<Player>();
    signals.InitializeToPlayer(player ? &player->signals : nullptr);
}

void AIBase::InitializeRoot() {
    root->type = type;
    root->world = {*this, world};
    root->gravity = {*this, gravity};
    root->signals = {*this, signals};
    root->movingPlatform = {*this, movingPlatform};
}

void AIBase::OnStart() {
    // An AIDamage already on the object is used again; a second one would hurt twice per contact.
    if (damage.canDealDamage) Owner().FindOrAdd<AIDamage>();
}

void AIBase::OnEnabled(bool onEnable) {
    // Enabling also lifts a pause that was set through Pause.
    Pause(!onEnable);
    // The first call only marks the AI as initialized; later ones clear the collision state and
    // bring the box to where the object now is.
    if (!std::exchange(initialized, true) || !Collides()) return;
    world.Reset();
    world.box.Update();
}

void AIBase::Pause(bool value) {
    if (root) root->pause = value;
}

void AIBase::PauseDamageTimer(float time) {
    // The counter is left alone, so time already counted still counts.
    damage.pauseDamageTimer = true;
    damage.pauseTimer = time;
}

void AIBase::Execute() {
    if (IsPaused()) return;
    SlowDown();
    velocity.x = externalVelocity.x;
    damage.PauseTimer();
    ApplyGravity();
    Think();
    Collision();
    SlowDownReset();
}

void AIBase::ApplyGravity() {
    // Runs before Think and Collision, so both flags stem from an earlier frame, and a node can
    // still change the resulting fall.
    if (Collides()) gravity.Execute(root->onSurface || world.onCeiling, velocity);
}

void AIBase::Collision() {
    switch (type) {
        case CharacterType::Regular: setVelocity = MoveRegular(); break;
        case CharacterType::NoCollisionChecks: setVelocity = MoveFreely(); break;
        case CharacterType::MovingPlatform: setVelocity = MovePlatform(); break;
    }
    if (!turnOffSignals && !thisIsPlayer) signals.SetSignals(setVelocity, root->onSurface, world.onWallStop());
    // An outside push lasts one frame: its x seeds velocity.x in the next Execute and must be
    // given again to go on.
    externalVelocity = Vector2::zero;
}

Vector2 AIBase::MoveThroughWorld() {
    // Goes in as units a second and comes back as this frame's displacement: 5 at a delta of 0.02
    // gives 0.1 if nothing is in the way.
    Vector2 move = initialVelocity = velocity;
    // A node or a level reset may have put it elsewhere since its last move.
    world.box.Update();
    world.Move(move, velocity.y, root->hasJumped, Root::deltaTime, root->onSurface);
    world.box.Update();
    return move;
}

Vector2 AIBase::MoveRegular() {
    if (!root->pauseCollision) return MoveThroughWorld();
    // No collision test runs on this path, so contacts from the last one must not linger.
    world.ResetCollisionInfo();
    const Vector2 step = velocity * Root::deltaTime;
    root->moveWithTranslate ? GetTransform().Translate(step) : GetTransform().Move(step);
    return velocity;
}

Vector2 AIBase::MoveFreely() {
    GetTransform().Move(velocity * Root::deltaTime);
    // Returns the full velocity for the signals but clears y, which no gravity would wear down; a
    // node has to set it every frame.
    return std::exchange(velocity, {velocity.x, 0});
}

Vector2 AIBase::MovePlatform() {
    if (movingPlatformGravity && !root->pauseCollision) {
        const Vector2 move = MoveThroughWorld();
        // UpdatePlatform wants a velocity, so 0.1 over 0.02 becomes 5 again. A slow-down factor of
        // 0 makes the delta 0, hence the test. The last argument is false only here, where the
        // world has already moved the platform.
        if (Root::deltaTime != 0) movingPlatform.UpdatePlatform(move / Root::deltaTime, root->isShaking, false);
        return move;
    }
    if (!movingPlatformGravity) {
        movingPlatform.UpdatePlatform(velocity, root->isShaking, true);
        return std::exchange(velocity, {velocity.x, 0});
    }
    world.ResetCollisionInfo();
    movingPlatform.UpdatePlatform(velocity, root->isShaking, true);
    return velocity;
}

}  // namespace Corvane::TaldorEngine::AI
