#pragma once

#include "ai/blackboard/blackboard.h"
#include "ai/characters/ai_damage.h"
#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

/// A character that moves by itself: an enemy, a hazard, a moving platform, a villager. It falls, moves and hurts;
/// where to go is up to a subclass's nodes.
class AIBase : public Character {
    DESCRIBED(AIBase);

public:
    Ref<Root> root;                      ///< Without one it does nothing.
    bool thisIsPlayer = false;           ///< It drives the player on its object, and raises its signals there.
    bool resetToActive = false;          ///< A level reset brings a state machine's inactive object back.
    bool movingPlatformGravity = false;  ///< A platform that falls, and collides with the world.
    Gravity gravity;
    AIDamagePack damage;
    std::vector<Ref<Blackboard>> data;  ///< Stored for level tools.

    Vector2 velocity;  ///< Units a second. Its y lasts from frame to frame; nodes rebuild its x.
    bool slowDownActive = false;
    float timeScaleIntensity = 0;  ///< The factor on Root::deltaTime while it is slowed down.

    void Execute() final;

    // Only a state machine answers these.
    virtual void ChangeState(Name /*stateName*/) {}
    /// Does nothing while the current state cannot be interrupted.
    virtual void ChangeStateCheckInterrupt(Name /*stateName*/) {}

    void Pause(bool value);
    bool IsPaused() const { return !root || root->pause; }
    void PauseDamage(bool value) { damage.pauseDamage = value; }
    void PauseDamageTimer(float time);
    void IncreaseDamage_Add(float value) { damage.damage += value; }
    void IncreaseDamage_Multiply(float value) { damage.damage *= value; }
    bool MovingPlatformHasGravity() const { return movingPlatformGravity && type == CharacterType::MovingPlatform; }

protected:
    /// Once, when everything is wired.
    virtual void Initialize() {}
    /// Lets the nodes change `velocity` and the facing.
    virtual void Think() = 0;

private:
    void WhenCreated() final;
    void OnStart() final;
    void OnEnabled(bool onEnable) final;

    bool Collides() const { return type == CharacterType::Regular || MovingPlatformHasGravity(); }
    void InitializeSignals();
    void InitializeRoot();
    void SlowDown() const { Root::deltaTime = Time::Delta() * (slowDownActive ? timeScaleIntensity : 1); }
    static void SlowDownReset() { Root::deltaTime = Time::Delta(); }
    void ApplyGravity();
    void Collision();

    // Each gives what the signals are to show: the displacement if it collided, else the velocity.
    Vector2 MoveThroughWorld();
    Vector2 MoveRegular();
    Vector2 MoveFreely();
    Vector2 MovePlatform();

    bool initialized = false;
};

}  // namespace Corvane::TaldorEngine::AI
