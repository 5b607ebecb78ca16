#pragma once

#include <string>

namespace TovaleeAdventure::Utils {

/// Meant for the moment at which a scene change has covered the screen.
void ShowInterstitial();
void QuitGame();
int GetBundleVersionCode();
const std::string& GetCreditsText();
/// The running scene's name as the player reads it: "Level 3" for "Level_3".
std::string SceneTitle();

}  // namespace TovaleeAdventure::Utils
