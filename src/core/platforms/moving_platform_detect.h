#pragma once

/// The platforms' part of a frame, before any other character moves.
namespace Corvane::TaldorEngine::MovingPlatformDetect {

/// Remembers whether casts hit the colliders they start in.
void Setup();
/// Moves the platforms, carries their riders, and pushes out or crushes whoever they ran into. It leaves casts hitting
/// from inside, which the characters' moves rely on.
void Run();
/// Puts that setting back.
void ResetQuery();

}  // namespace Corvane::TaldorEngine::MovingPlatformDetect
