/*
 * Carries out the requests that game code makes of a camera. They set values on the modules, which
 * CameraUpdate acts on when it next runs, while centring and placing the camera go straight to the
 * follow. Several values are limited to a usable range on the way in.
 */
#include "presentation/camera/vantrel_2d_camera.h"

#include "presentation/camera/named.h"

namespace Corvane::Vantrel2DCamera {
namespace {

// Keeps the speed above zero: SetFollowSpeed turns 0 or -3 into this.
constexpr float slowestFollow = 0.0001f;
constexpr float hitImpactSeconds = 0.75f;
constexpr Vector3 flatAmplitude{1, 1, 0};

TimeScale TimeBase(bool useTimeScale) { return useTimeScale ? TimeScale::TimeScale : TimeScale::TimeUnscaled; }

}  // namespace

// Looks the name up in a table that ties each one to its module's own `enable` flag. No module is
// reset here, so one that is switched back on keeps whatever state it holds.
void Vantrel2DCamera::Module(std::string_view moduleName, bool enable) {
    // The second member is a reference, so the loop below writes to the modules although the table
    // is const.
    const std::pair<std::string_view, bool&> switches[] = {
        {"Follow", follow.enable},
        {"Rooms", rooms.enable},
        {"Peek", peek.enable},
        {"LookAhead", follow.lookAhead.enable},
        {"SpeedZoom", speedZoom.enable},
        {"FollowBlocks", follow.followBlocks.enable},
        {"HighlightTarget", follow.highlightTarget.enable},
        {"Cinematics", cinematics.enable},
        {"Rails", follow.rails.enable},
        {"Regions", follow.regions.enable},
        {"WorldClamp", worldClamp.enable},
        {"WorldBounds", worldBounds.enable},
        {"Shake", shake.enable},
        {"Parallax", parallax.enable},
        {"ParallaxFinite", parallaxFinite.enable},
        {"ZoomTrigger", zoomTrigger.enable},
        {"SlowMotionTrigger", slowMotionTrigger.enable},
        {"BasicTrigger", basicTrigger.enable},
        {"UserPan", follow.userPan.enable},
        {"UserZoom", follow.userZoom.enable},
        {"UserRotate", follow.userRotate.enable},
    };
    for (const auto& [name, isOn] : switches) {
        if (name == moduleName) isOn = enable;
    }
    // Rooms limit where the camera may be, so switching them either way asks for a glide rather
    // than a jump.
    if (moduleName == "Rooms") ForceFollowSmooth();
}

void Vantrel2DCamera::ForceFollowSmooth(const Transform* target) {
    for (Vantrel2DCamera& camera : cameras) {
        if (camera.targetTransform.Get() == target) return camera.ForceFollowSmooth();
    }
}

// Jumps rather than glides: the follow supplies the target position and SetCameraPosition puts the
// camera there in one step.
void Vantrel2DCamera::CenterCameraOnTarget() {
    shake.RestoreCameraValues();
    SetCameraPosition(follow.TargetPosition());
    follow.ForgetTargetPath();
}

void Vantrel2DCamera::SetCameraPosition(Vector3 position) {
    shake.RestoreCameraValues();
    follow.SetCameraPosition(position.XY());
    // Without this, the limits would be given the old place as last frame's position and see a
    // long move.
    previousCamera = position.XY();
}

// The target is set in two places that must agree: this class reads its own for the depth and for
// finding a camera by target, and the follow is told separately.
void Vantrel2DCamera::ChangeTargetTransform(Transform* newTransform) {
    targetTransform = newTransform;
    follow.ChangeTarget(newTransform);
}

void Vantrel2DCamera::SetFollowSpeed(float speed) { follow.speed = std::max(speed, slowestFollow); }

// Each axis is a smoothing fraction kept from 0 to 1, so 1.5 becomes 1. Player panning uses the
// same values.
void Vantrel2DCamera::SetFollowSmooth(Vector2 smooth) {
    follow.smoothX = Maths::Clamp01(smooth.x);
    follow.smoothY = Maths::Clamp01(smooth.y);
}

void Vantrel2DCamera::DetectWallsSet(int key) {
    if (key == static_cast<int>(DetectWalls::DetectWallsType::None)) ForceFollowSmooth();
    follow.detectWalls.Set(key);
}

// FindNamed gives a pointer into the list, so the change lands in the room itself, and an unknown
// name is ignored. The three methods below work the same way.
void Vantrel2DCamera::RoomRestrict(std::string_view roomName) {
    if (Room* room = FindNamed(rooms.rooms, roomName)) room->restrict = true;
}

void Vantrel2DCamera::RoomUnrestrict(std::string_view roomName) {
    if (Room* room = FindNamed(rooms.rooms, roomName)) room->restrict = false;
}

void Vantrel2DCamera::RoomAddMultipleTarget(std::string_view roomName, Transform* target) {
    if (Room* room = FindNamed(rooms.rooms, roomName)) room->multipleTargets.AddTarget(target, {});
}

void Vantrel2DCamera::RoomRemoveMultipleTarget(std::string_view roomName, Transform* target) {
    if (Room* room = FindNamed(rooms.rooms, roomName)) room->multipleTargets.RemoveTarget(target);
}

void Vantrel2DCamera::CinematicTrigger(std::string_view cinematicName) {
    cinematics.TriggerCinematic(cinematicName, CameraPosition());
}

// Builds a highlight that tracks a transform; the overload below fixes it to a point instead. The
// two differ in `type` and the matching field, so a new setting has to go into both.
void Vantrel2DCamera::HighlightTarget(Transform* target, float duration, float speed, float yOffset, float range,
                                      bool stay, bool ignoreClamps) {
    follow.highlightTarget.Set({.type = TargetTypes::Transform,
                                .transform = target,
                                .ignoreClamps = ignoreClamps,
                                .stay = stay,
                                .yOffset = yOffset,
                                .range = range,
                                .speed = speed,
                                .duration = duration},
                               follow);
}

void Vantrel2DCamera::HighlightTarget(Vector2 position, float duration, float speed, float yOffset, float range,
                                      bool stay, bool ignoreClamps) {
    follow.highlightTarget.Set({.type = TargetTypes::Position,
                                .position = position,
                                .ignoreClamps = ignoreClamps,
                                .stay = stay,
                                .yOffset = yOffset,
                                .range = range,
                                .speed = speed,
                                .duration = duration},
                               follow);
}

void Vantrel2DCamera::HighlightTargetTerminate() {
    follow.highlightTarget.Reset();
    ForceFollowSmooth();
}

// One second at a quarter strength; ShakeSmall lasts half as long at 0.1. Both run on scaled time
// and are not constant.
void Vantrel2DCamera::Shake() { ShakeRandom(1, flatAmplitude, 0.25f, 1, true, false); }

void Vantrel2DCamera::ShakeSmall() { ShakeRandom(0.5f, flatAmplitude, 0.1f, 1, true, false); }

// Strength is limited to 0 to 1 here and in the Perlin and sine versions, so 3 acts as 1.
void Vantrel2DCamera::ShakeRandom(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale,
                                  bool constant) {
    StartShake(ShakeType::Random, duration, amplitude, Maths::Clamp01(strength), speed, useTimeScale, constant);
}

void Vantrel2DCamera::ShakePerlin(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale,
                                  bool constant) {
    StartShake(ShakeType::Perlin, duration, amplitude, Maths::Clamp01(strength), speed, useTimeScale, constant);
}

void Vantrel2DCamera::ShakeSine(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale,
                                bool constant) {
    StartShake(ShakeType::Sine, duration, amplitude, Maths::Clamp01(strength), speed, useTimeScale, constant);
}

// The direction travels in the amplitude field, speed is fixed at 1 and strength is passed on
// unlimited.
void Vantrel2DCamera::ShakeOneShot(float duration, Vector2 direction, float strength, bool useTimeScale) {
    StartShake(ShakeType::OneShot, duration, direction, strength, 1, useTimeScale, false);
}

void Vantrel2DCamera::ShakeIsSingle(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale) {
    StartShake(ShakeType::SingleShake, duration, amplitude, std::max(strength, 0.f), speed, useTimeScale, false);
}

// Every shake started by values rather than by name passes through here. Speed is limited to 0 to
// 1 and a negative duration becomes 0, whatever the type; limiting the strength is left to the
// callers, whose ranges differ.
void Vantrel2DCamera::StartShake(ShakeType type, float duration, Vector3 amplitude, float strength, float speed,
                                 bool useTimeScale, bool constant) {
    shake.Set({.timeScale = TimeBase(useTimeScale),
               .shakeType = type,
               .speed = Maths::Clamp01(speed),
               .strength = strength,
               .duration = std::max(duration, 0.f),
               .amplitude = amplitude,
               .constant = constant});
}

void Vantrel2DCamera::ZoomReset() {
    shake.RestoreCameraValues();
    zoom.Reset(true);
}

void Vantrel2DCamera::SlowMotionHitImpact(float intensity) { timeManager.Set(intensity, hitImpactSeconds, false); }

// Sets all three at once: true, false, false pauses the pan and resumes the other two. The
// `enable` flags stay as they are.
void Vantrel2DCamera::PauseUser(bool pausePan, bool pauseZoom, bool pauseRotate) {
    follow.userPan.pause = pausePan;
    follow.userZoom.pause = pauseZoom;
    follow.userRotate.pause = pauseRotate;
}

void Vantrel2DCamera::UserPanKeyboard(KeyCode left, KeyCode right, KeyCode up, KeyCode down) {
    follow.userPan.left = left;
    follow.userPan.right = right;
    follow.userPan.up = up;
    follow.userPan.down = down;
}

void Vantrel2DCamera::UserPanMouse(Pan panType, MouseButton mouseButton, MouseButton holdButton) {
    follow.userPan.pan = panType;
    follow.userPan.mouseButton = mouseButton;
    follow.userPan.holdButton = holdButton;
}

void Vantrel2DCamera::UserZoomKeyboard(KeyCode zoomInKey, KeyCode zoomOutKey) {
    follow.userZoom.ModifyKeyboard(zoomInKey, zoomOutKey);
}

// rotateLeft is the negative key of the pair, so holding it lowers the roll's target.
void Vantrel2DCamera::UserRotateKeyboard(KeyCode rotateLeftKey, KeyCode rotateRightKey) {
    follow.userRotate.rotateLeft = rotateLeftKey;
    follow.userRotate.rotateRight = rotateRightKey;
}

}  // namespace Corvane::Vantrel2DCamera
