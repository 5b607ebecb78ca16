#pragma once

#include <string_view>

/// How the shell goes from scene to scene: behind a black fade, and not at all while another change runs.
namespace TovaleeAdventure::SceneChange {

inline constexpr int mainMenuIndex = 1;
inline constexpr int overworldIndex = 2;
inline constexpr std::string_view mainMenu = "MainMenu";
inline constexpr std::string_view overworld = "Overworld-Map";
inline constexpr std::string_view intro = "Intro";

bool IsRunning();
void FadeTo(int sceneIndex, float seconds = 1);
void FadeTo(std::string_view sceneName, float seconds = 1);
/// Runs the action once the next change has covered the screen. It is dropped if one is running already.
void WhenNextCovered(void (*action)());
void WhenNextLoaded(void (*action)());

}  // namespace TovaleeAdventure::SceneChange
