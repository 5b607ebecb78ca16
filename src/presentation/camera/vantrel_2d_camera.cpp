/*
 * Creates, updates and resets the camera, calling its modules in a fixed order. WhenCreated finds
 * the camera and target and initialises the modules; from then on CameraUpdate runs late in each
 * frame. The modules work on the same camera, and previousCamera carries its unshaken position
 * from one frame to the next, where it is handed to the limits.
 */
#include "presentation/camera/vantrel_2d_camera.h"

#include "presentation/tween/wiggle.h"

namespace Corvane::Vantrel2DCamera {

// The priority puts the camera after everything that moves what it looks at.
DESCRIBE(Vantrel2DCamera, Component, PRIORITY(1000),
         FIELDS(targetTransform, cameraRef, zoom, peek, rooms, shake, follow, parallax, parallaxFinite,
                resolutionScaling, speedZoom, cinematics, worldBounds, worldClamp, pixelPerfect, enablePixelPerfect,
                zoomTrigger, basicTrigger, slowMotionTrigger),
         METHODS(ResetAll, ModuleEnable, ModuleDisable, CenterCameraOnTarget, SetCameraPosition, ChangeTargetTransform,
                 PauseFollowMechanics, SetFollowSpeed, SetFollowSmooth, SetAutoScrollSpeed, PauseAutoScroll,
                 DetectWallsSet, RailPause, PeekUp, PeekDown, PeekLeft, PeekRight, PeekDirection, RoomRestrict,
                 RoomUnrestrict, CinematicTrigger, CinematicNextTarget, CinematicPause, HighlightTargetTerminate,
                 HighlightTargetTerminateOnTargetMove, ShakeSmall, TurnOffConstantShake, TurnOffAllShakes, ZoomSetToOne,
                 ZoomReset, SlowMotionHitImpact, TurnOffSlowMotion, RefreshParallaxImage),
         OVERLOAD(ForceFollowSmooth), OVERLOAD(HighlightTarget, std::string_view), OVERLOAD(Shake),
         OVERLOAD(Shake, std::string_view), OVERLOAD(Zoom, float));

void Vantrel2DCamera::CameraUpdate() {
    // Last frame's shake comes off first, so that no module measures from or builds on a shaken
    // position.
    shake.RestoreCameraValues();
    GetPlayerDepth();
    timeManager.Execute();

    // The size of the view is settled before anything measures it.
    speedZoom.Execute(follow, zoom);
    zoomTrigger.Execute(follow, zoom);
    zoom.Execute();

    rooms.RestrictTarget();
    worldBounds.Exit(follow);
    // The order decides who holds the camera: a running cinematic or a paused follow cuts the test
    // short, and rooms.Execute is then not called.
    const bool isTaken = cinematics.Execute() || pauseFollow || rooms.Execute(previousCamera);
    if (!isTaken) FollowWithinLimits();

    slowMotionTrigger.Execute(follow, timeManager);
    basicTrigger.Execute(follow);
    // Read before the shake, which must not leak into the next frame's limits.
    previousCamera = CameraPosition();

    // Backdrops and the pixel grid go by the shaken position, which is the one that is drawn.
    shake.Execute();
    parallax.Execute(*cameraRef);
    parallaxFinite.Execute(*cameraRef, follow);
    if (pixelPerfect) pixelPerfect->Execute();
}

// The follow moves first and each limit then corrects the result. The peek comes after them, since
// a clamp run later could take it back.
void Vantrel2DCamera::FollowWithinLimits() {
    follow.Execute();
    worldBounds.Clamp(*cameraRef, previousCamera, follow);
    rooms.Clamp(previousCamera);
    worldClamp.Clamp(*cameraRef, previousCamera);
    peek.MovePastClamps(follow);
}

// Without a target to follow, the depth counts as 0.
void Vantrel2DCamera::GetPlayerDepth() {
    Cammy::playerDepth = zoom.playerDepth = !follow.IsUser() && targetTransform ? targetTransform->Position().z : 0;
}

void Vantrel2DCamera::WhenCreated() {
    // Without a camera the component switches itself off and does not become mainCamera.
    if (!FindCameraAndTarget()) return SetEnabled(false);
    InitializeModules();
    Owner().Add<Wiggle>();
    previousCamera = CameraPosition();
    mainCamera = this;
}

bool Vantrel2DCamera::FindCameraAndTarget() {
    if (!cameraRef) cameraRef = Owner().Find<Camera>();
    if (!cameraRef) {
        Log::Warning("Vantrel 2D Camera: main camera is missing. Initialization failed.");
        return false;
    }
    // A missing target is not fatal: the view falls to the player's control.
    if (!follow.IsUser() && !targetTransform) {
        Log::Warning("Vantrel 2D Camera: target transform is missing.");
        follow.followType = FollowType::user;
    }
    return true;
}

void Vantrel2DCamera::InitializeModules() {
    resolutionScaling.Execute(*cameraRef);
    GetPlayerDepth();
    timeManager.Initialize();
    worldClamp.Initialize();
    zoom.Initialize(*this);
    follow.Initialize(*this);
    speedZoom.Reset(follow);
    // Needs the follow ready for its target position; the modules below then start with the camera
    // in place.
    CenterCameraOnTarget();
    rooms.Initialize(follow);
    cinematics.Initialize(*this);
    shake.Initialize(cameraRef->GetTransform());
    parallax.Initialize(*cameraRef);
    parallaxFinite.Initialize(*this);
    zoomTrigger.Initialize();
    slowMotionTrigger.Initialize();
    basicTrigger.Initialize();
}

void Vantrel2DCamera::ResetCameras() { cameras.ForEach(&Vantrel2DCamera::ResetAll); }

void Vantrel2DCamera::ResetAll() {
    shake.RestoreCameraValues();
    zoom.Reset(true);
    timeManager.Reset();
    follow.Reset();
    peek.Reset();
    cinematics.Reset();
    parallaxFinite.Reset();
    speedZoom.Reset(follow);
    CenterCameraOnTarget();
    shake.Reset();
    rooms.Reset();
    worldBounds.Reset();
    // Passing the current position as the previous one tells the clamp that nothing has moved.
    worldClamp.Clamp(*cameraRef, CameraPosition());
    parallax.Reset(*cameraRef);
    // Read again, as the clamp may have shifted the camera off the target.
    previousCamera = CameraPosition();
    pauseFollow = false;
}

}  // namespace Corvane::Vantrel2DCamera
