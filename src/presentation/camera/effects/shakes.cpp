/*
 * Sorts shake requests into running shakes and adds their sum to the camera's pose. A SingleShake
 * and a constant shake have one slot each, and the rest share a fixed pool. Each Execute stores
 * the pose before it moves the camera, and RestoreCameraValues has to run before the next one, or
 * the offset would become part of the stored pose.
 */
#include "presentation/camera/effects/shakes.h"

#include "presentation/camera/named.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(ShakeStateSaved, Asset, FIELDS(vantrel, shakes), METHODS(Shake));
DESCRIBE(Shakes, Record, FIELDS(enable, shake));

void ShakeStateSaved::Shake(std::string_view shakeName) const {
    if (Vantrel2DCamera* camera = vantrel ? vantrel : Vantrel2DCamera::mainCamera) camera->Shake(shakeName);
}

void Shakes::Reset() {
    if (enable) TurnOffAllShakes(true);
}

void Shakes::Set(const ShakeInfo& info) {
    if (!enable || Time::Scale() == 0) return;
    if (info.shakeType == ShakeType::SingleShake) return singleShake.Set(info, false);
    // A new constant shake replaces the running one. A OneShot goes to the pool even if marked
    // constant, so it still ends.
    if (info.constant && info.shakeType != ShakeType::OneShot) return constantShake.Set(info, true);
    PoolEntryFor(info.amplitude).Set(info, false);
}

Shakes::RunningShake& Shakes::PoolEntryFor(Vector3 amplitude) {
    for (RunningShake& entry : shakes) {
        if (!entry.IsActive()) return entry;
    }
    for (RunningShake& entry : shakes) {
        // With the pool full, the first shake whose present offset is smaller than the new
        // amplitude gives way, or else the first entry.
        if (entry.Position().LengthSquared() < amplitude.LengthSquared()) return entry;
    }
    return shakes.front();
}

void Shakes::Shake(std::string_view name) {
    if (const ShakeInfo* preset = shake ? FindNamed(shake->shakes, name) : nullptr) Set(*preset);
}

void Shakes::TurnOffAllShakes(bool immediate) {
    for (RunningShake& entry : shakes) entry.TurnOff(true);
    constantShake.TurnOff(immediate);
    singleShake.TurnOff(immediate);
}

void Shakes::Execute() {
    // Stored even when no shake follows, because restoring also has to undo the pixel snapping.
    restPose = {camera->Position(), camera->Rotation()};
    // A pause also freezes shakes that run on unscaled time.
    if (!enable || Time::Scale() == 0) return;

    Vector3 offset;
    const auto add = [&](RunningShake& running) {
        if (running.IsActive()) offset += running.ShakeNow();
    };
    std::ranges::for_each(shakes, add);
    add(constantShake);
    add(singleShake);
    camera->Move(offset.XY());
    if (offset.z != 0) camera->Rotate({0, 0, offset.z});
}

void Shakes::RestoreCameraValues() {
    if (!restPose) return;
    camera->SetPosition(restPose->position);
    camera->SetRotation(restPose->rotation);
    // Forgetting the pose keeps a second call from undoing moves made since the first.
    restPose.reset();
}

}  // namespace Corvane::Vantrel2DCamera
