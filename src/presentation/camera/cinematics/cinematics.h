#pragma once

#include "presentation/camera/cinematics/cinematic.h"

namespace Corvane::Vantrel2DCamera {

/// Runs a camera's cinematics, one at a time.
class Cinematics {
    DESCRIBED(Cinematics);

public:
    bool enable = false;
    std::vector<Cinematic> cines;

    void Initialize(Vantrel2DCamera& camera);
    /// Stops them all. Those that are spent or paused stay so.
    void Reset();
    /// Returns whether a cinematic has the camera in this frame.
    bool Execute();

    void TriggerCinematic(std::string_view cinematicName, Vector2 cameraPosition);
    /// Ends a halt or a hold, or cuts a leg or a wait short.
    void NextCinematicTarget();
    /// For good: nothing unpauses a cinematic.
    void CinematicPause(std::string_view cinematicName);

private:
    Cinematic* FindPlayable(std::string_view cinematicName);

    Vantrel2DCamera* main = nullptr;
    bool active = false;  ///< One had the camera in the last frame.
};

}  // namespace Corvane::Vantrel2DCamera
