#pragma once

namespace Platform {

/// Runs one frame that stands for `realSeconds` of real time.
void RunFrame(float realSeconds);

/// Unloads the scene and the persistent objects in order, so that the game saves.
void ShutDown();

}  // namespace Platform
