/*
 * Runs scene changes through two transitions, built once as idle children of an object that
 * outlives its scene. A request stores the target scene, sets isWorking and begins a transition;
 * others are turned away until CompletedTransition clears the flag, the target and the handlers.
 * Create has to run before the shared instance is used.
 */
#include "world/transitions/drevask.h"

#include "platform/ui/rect_transform.h"
#include "world/transitions/fade_transition.h"
#include "world/transitions/open_circle_transition.h"

namespace OmbrixGames::Drevask {
namespace {

template <class T>
T& CreateIdle(const std::string& name, Drevask& owner) {
    SceneObject& object = Platform::RectTransform::Create(name, &owner.GetTransform()).Owner();
    // Switched off before the component is added, so the transition starts out on an idle object.
    object.SetActive(false);
    T& transition = object.Add<T>();
    transition.Build(owner);
    return transition;
}

}  // namespace

DESCRIBE(Drevask, Component, WATCHED(isWorking, isWorking));

void Drevask::Create() {
    if (Get) return;
    SceneObject& object = Scene::Create("Drevask");
    Get = object.Add<Drevask>();
    Scene::KeepAcrossScenes(object);
}

void Drevask::WhenCreated() {
    fadeTransition = CreateIdle<runtime::FadeTransition>("FadeTransition", *this);
    openCircleTransition = CreateIdle<runtime::OpenCircleTransition>("OpenCircleTransition", *this);
}

void Drevask::FadeScene(int sceneIndex, float duration, Color color) {
    if (isWorking) return Log::Info("This should not happen check");
    SetNextScene("", sceneIndex);
    Begin(*fadeTransition, duration, color);
    // Raised after Begin, so a handler that asks for another transition is refused.
    OnTransitionStart.Raise();
}

void Drevask::FadeScene(std::string_view sceneName, float duration, Color color) {
    if (isWorking) return;
    SetNextScene(sceneName, noScene);
    Begin(*fadeTransition, duration, color);
}

void Drevask::OpenCircle(int levelLoad, float duration, Color color, Name tag) {
    if (isWorking) return;
    // This call resets the index to noScene, so levelLoad can only be stored after it.
    OpenCircle("", duration, color, tag);
    NextSceneIndex = levelLoad;
}

void Drevask::OpenCircle(std::string_view levelLoad, float duration, Color color, Name tag) {
    if (isWorking) return;
    SetNextScene(levelLoad, noScene);
    openCircleTransition->followTag = tag;
    Begin(*openCircleTransition, duration, color);
}

Routine Drevask::YieldFadeScreen(float duration, Color color) {
    if (isWorking) co_return;
    Begin(*fadeTransition, duration, color);
    // The waiting routine is the older of the two, so it sees the end a frame later.
    const RoutineHandle fade = StartRoutine(fadeTransition->YieldTransition());
    while (fade.IsRunning()) co_await NextFrame();
}

void Drevask::FadeScreen(float, Color) {
    if (isWorking) return;
    SetNextScene("", noScene);
    fadeTransition->Rewind();
}

// The end handlers run while isWorking is still true, so a request made from one is refused. The
// lists are emptied last, which also drops handlers added during that call.
void Drevask::CompletedTransition() {
    OnTransitionEnd.Raise();
    isWorking = false;
    SetNextScene("", noScene);
    for (Handlers<>* actions : {&OnTransitionStart, &BeforeSceneLoad, &AfterSceneLoad, &OnTransitionEnd}) {
        actions->Clear();
    }
}

void Drevask::SetNextScene(std::string_view name, int index) {
    NextSceneName = name;
    NextSceneIndex = index;
}

void Drevask::Begin(runtime::Transition& transition, float duration, Color color) {
    isWorking = true;
    // The transition is given the time of one half: a duration of 3 arrives as 1.5.
    transition.Begin(duration / 2, color);
}

}  // namespace OmbrixGames::Drevask
