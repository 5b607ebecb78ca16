/*
 * Raises events or changes scene when something enters a collider. TriggerArea and
 * DoorSceneTransition answer only to the tag "Player" and make their collider a trigger at start.
 * SegmentSensor answers to whatever carries an AIFSM and leaves its collider as content set it.
 */
#include "shell/props/triggers.h"

#include "ai/characters/ai_fsm.h"
#include "shell/flow/scene_change.h"

namespace TovaleeAdventure {

DESCRIBE(TriggerArea, Component, FIELDS(OnEnterEvent, SingleTrigger));
DESCRIBE(SegmentSensor, Component, FIELDS(OnSensorEvent));
DESCRIBE(DoorSceneTransition, Component, FIELDS(sceneName), METHODS(Enter));

bool IsPlayer(const Collider& collider) { return collider.Owner().Tag() == "Player"_name; }

void TriggerArea::WhenTriggerEntered(Collider& other) {
    if (!IsPlayer(other)) return;
    OnEnterEvent.Raise();
    if (SingleTrigger) Owner().Require<Collider>().SetEnabled(false);
    Log::Info("Trigger is OK");
}

void SegmentSensor::WhenTriggerEntered(Collider& other) {
    if (other.Owner().Find<Corvane::TaldorEngine::AI::AIFSM>()) OnSensorEvent.Raise();
}

void DoorSceneTransition::Enter() { SceneChange::FadeTo(sceneName); }

void DoorSceneTransition::WhenStarted() {
    // The collider is optional, since an event can call Enter directly.
    if (auto* collider = Owner().Find<Collider>()) collider->SetTrigger(true);
}

void DoorSceneTransition::WhenTriggerEntered(Collider& other) {
    if (IsPlayer(other)) Enter();
}

}  // namespace TovaleeAdventure
