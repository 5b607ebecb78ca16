#pragma once

#include "presentation/camera/effects/shake.h"

namespace Corvane::Vantrel2DCamera {

class Vantrel2DCamera;

/// A set of named shakes.
class ShakeStateSaved final : public Asset {
    DESCRIBED(ShakeStateSaved);

public:
    Ref<Vantrel2DCamera> vantrel;  ///< The main camera, if empty.
    std::vector<ShakeInfo> shakes;

    /// The camera looks the name up in its own presets.
    void Shake(std::string_view shakeName) const;
};

/// Adds the running shakes to the camera's pose for drawing, and takes them off again before the camera next moves.
class Shakes {
    DESCRIBED(Shakes);

public:
    bool enable = false;
    Ref<ShakeStateSaved> shake;

    void Initialize(Transform& cameraTransform) { camera = cameraTransform; }
    void Reset();

    /// Requests are dropped while the module is off or the game is paused.
    void Set(const ShakeInfo& info);
    void Shake(std::string_view name);
    void TurnOffAllShakes(bool immediate);
    void TurnOffConstantShake() { constantShake.TurnOff(false); }

    /// Stores the camera's pose, then shakes it.
    void Execute();
    /// Puts the stored pose back, once. That undoes pixel snapping too, so slow moves are not rounded away. Whatever
    /// moves the camera between frames calls this first.
    void RestoreCameraValues();

private:
    using RunningShake = Corvane::Vantrel2DCamera::Shake;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    RunningShake& PoolEntryFor(Vector3 amplitude);

    Ref<Transform> camera;
    std::array<RunningShake, 20> shakes;
    RunningShake constantShake;
    RunningShake singleShake;
    std::optional<Pose> restPose;
};

}  // namespace Corvane::Vantrel2DCamera
