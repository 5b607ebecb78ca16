/*
 * Passes scene changes on to the shared Drevask, whose isWorking flag tells whether one is
 * running; with no Drevask the answer is no. Actions have to be added before the change starts, as
 * later ones are dropped.
 */
#include "shell/flow/scene_change.h"

#include "world/transitions/drevask.h"

namespace TovaleeAdventure::SceneChange {

bool IsRunning() { return Drevask::Get && Drevask::Get->isWorking; }

void FadeTo(int sceneIndex, float seconds) {
    if (!IsRunning()) Drevask::Get->FadeScene(sceneIndex, seconds, Color::black);
}

void FadeTo(std::string_view sceneName, float seconds) { Drevask::Get->FadeScene(sceneName, seconds, Color::black); }

void WhenNextCovered(void (*action)()) {
    if (!IsRunning()) Drevask::Get->BeforeSceneLoad.Add(*Drevask::Get, action);
}

void WhenNextLoaded(void (*action)()) {
    if (!IsRunning()) Drevask::Get->AfterSceneLoad.Add(*Drevask::Get, action);
}

}  // namespace TovaleeAdventure::SceneChange
