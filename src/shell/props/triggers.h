#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace TovaleeAdventure {

bool IsPlayer(const Collider& collider);

/// Tells content that the player has walked into its collider.
class TriggerArea final : public Component {
    DESCRIBED(TriggerArea);

public:
    Event<> OnEnterEvent;
    bool SingleTrigger = true;

private:
    void WhenStarted() override { Owner().Require<Collider>().SetTrigger(true); }
    void WhenTriggerEntered(Collider& other) override;
};

/// Tells content that a state-machine character, such as an endless runner, has reached its trigger.
class SegmentSensor final : public Component {
    DESCRIBED(SegmentSensor);

public:
    Event<> OnSensorEvent;

private:
    void WhenTriggerEntered(Collider& other) override;
};

/// Leads to another scene when the player walks into its collider, or when an event asks.
class DoorSceneTransition final : public Component {
    DESCRIBED(DoorSceneTransition);

public:
    std::string sceneName;

    void Enter();

private:
    void WhenStarted() override;
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace TovaleeAdventure
