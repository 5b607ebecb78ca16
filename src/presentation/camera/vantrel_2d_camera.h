#pragma once

#include "presentation/camera/cinematics/cinematics.h"
#include "presentation/camera/display/pixel_perfect.h"
#include "presentation/camera/display/resolution_scaling.h"
#include "presentation/camera/effects/shakes.h"
#include "presentation/camera/effects/slow_motion.h"
#include "presentation/camera/effects/speed_zoom.h"
#include "presentation/camera/effects/triggers.h"
#include "presentation/camera/effects/zoom.h"
#include "presentation/camera/follow/follow.h"
#include "presentation/camera/follow/peek.h"
#include "presentation/camera/limits/rooms.h"
#include "presentation/camera/limits/world_bounds.h"
#include "presentation/camera/limits/world_clamp.h"
#include "presentation/camera/parallax/parallax.h"
#include "presentation/camera/parallax/parallax_finite.h"

namespace Corvane::Vantrel2DCamera {

/// Drives a camera through a level: late in each frame it runs its modules in the order of CameraUpdate.
/// Outside this namespace, call it GameCamera.
class Vantrel2DCamera final : public Component {
    DESCRIBED(Vantrel2DCamera);

public:
    /// Every camera that has been enabled and still exists.
    static inline Registry<Vantrel2DCamera> cameras;
    /// The camera that was created last.
    static inline Ref<Vantrel2DCamera> mainCamera;

    Ref<Transform> targetTransform;
    Ref<Camera> cameraRef;  ///< The one on this object, if not given.
    Corvane::Vantrel2DCamera::Zoom zoom;
    Peek peek;
    Rooms rooms;
    Shakes shake;
    Follow follow;
    Parallax parallax;
    ParallaxFinite parallaxFinite;
    ResolutionScaling resolutionScaling;
    SpeedZoom speedZoom;
    Cinematics cinematics;
    Corvane::Vantrel2DCamera::SlowMotion timeManager;
    WorldBounds worldBounds;
    WorldClamp worldClamp;
    Ref<PixelPerfect> pixelPerfect;
    bool enablePixelPerfect = false;  ///< Kept for level tools; the camera goes by `pixelPerfect` alone.
    ZoomTrigger zoomTrigger;
    BasicTrigger basicTrigger;
    SlowMotionTrigger slowMotionTrigger;

    static void ResetCameras();
    /// Makes the first camera that follows `target` glide to it, for a target that has just jumped.
    static void ForceFollowSmooth(const Transform* target);

    /// Ends every effect and puts the camera on its target, within the level's limits.
    void ResetAll();

    /// An unknown name does nothing.
    void Module(std::string_view moduleName, bool enable);
    void ModuleEnable(std::string_view moduleName) { Module(moduleName, true); }
    void ModuleDisable(std::string_view moduleName) { Module(moduleName, false); }

    // Following.

    void ForceFollowSmooth() { follow.ForceTargetSmooth(); }
    void CenterCameraOnTarget();
    void SetCameraPosition(Vector3 position);
    void ChangeTargetTransform(Transform* newTransform);
    /// Stops the follow, the rooms and the limits. Shakes, zoom, parallax and triggers carry on.
    void PauseFollowMechanics(bool enable) { pauseFollow = enable; }
    void SetFollowSpeed(float speed);
    void SetFollowSmooth(Vector2 smooth);
    void SetAutoScrollSpeed(Vector2 speed) { follow.autoScroll = speed; }
    void PauseAutoScroll(bool enable) { follow.pauseAutoscroll = enable; }
    /// `key` is the number of a DetectWallsType.
    void DetectWallsSet(int key);
    void RailPause(bool value) { follow.rails.RailPause(value); }

    // A peek lasts for as long as it is asked for every frame.

    void PeekUp() { peek.PeekUp(); }
    void PeekDown() { peek.PeekDown(); }
    void PeekLeft() { peek.PeekLeft(); }
    void PeekRight() { peek.PeekRight(); }
    void PeekDirection(Vector2 direction) { peek.PeekDirection(direction); }

    // Rooms, bounds and cinematics.

    void RoomRestrict(std::string_view roomName);
    void RoomUnrestrict(std::string_view roomName);
    void RoomAddMultipleTarget(std::string_view roomName, Transform* target);
    void RoomRemoveMultipleTarget(std::string_view roomName, Transform* target);
    void WorldBoundsPause(int index, bool value) { worldBounds.Pause(index, value); }
    void CinematicTrigger(std::string_view cinematicName);
    void CinematicNextTarget() { cinematics.NextCinematicTarget(); }
    void CinematicPause(std::string_view cinematicName) { cinematics.CinematicPause(cinematicName); }

    // Highlights. HighlightTarget::Highlight explains the values.

    void HighlightTarget(std::string_view name) { follow.highlightTarget.Trigger(name, follow); }
    void HighlightTarget(Transform* target, float duration, float speed, float yOffset, float range, bool stay,
                         bool ignoreClamps);
    void HighlightTarget(Vector2 position, float duration, float speed, float yOffset, float range, bool stay,
                         bool ignoreClamps);
    void HighlightTargetTerminate();
    void HighlightTargetTerminateOnTargetMove() { follow.highlightTarget.ExitOnMove(); }

    // Shakes. An amplitude is in world units on x and y, and in degrees of roll on z.

    void Shake(std::string_view shakeName) { shake.Shake(shakeName); }
    void Shake();
    void ShakeSmall();
    void ShakeRandom(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale, bool constant);
    void ShakePerlin(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale, bool constant);
    void ShakeSine(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale, bool constant);
    /// One kick against `direction`.
    void ShakeOneShot(float duration, Vector2 direction, float strength, bool useTimeScale);
    /// Repeated calls build up. Here `duration` is the trauma lost each second.
    void ShakeIsSingle(float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale);
    void TurnOffConstantShake() { shake.TurnOffConstantShake(); }
    void TurnOffAllShakes() { shake.TurnOffAllShakes(false); }

    // Zoom and slow motion. A scale of 2 shows twice the height; an intensity is a time scale.

    void Zoom(float scale, float duration) { zoom.TweenTo(scale, duration); }
    void Zoom(float scale) { Zoom(scale, 1); }
    void ZoomSetToOne() { Zoom(1); }
    void ZoomReset();
    void SlowMotion(float intensity, float duration, bool constant) { timeManager.Set(intensity, duration, constant); }
    void SlowMotionHitImpact(float intensity);
    void TurnOffSlowMotion() { timeManager.Reset(); }

    // The player's own control of the view.

    void PauseUser(bool pausePan, bool pauseZoom, bool pauseRotate);
    void UserPanKeyboard(KeyCode left, KeyCode right, KeyCode up, KeyCode down);
    void UserPanMouse(Pan panType, MouseButton mouseButton, MouseButton holdButton);
    void UserZoomKeyboard(KeyCode zoomInKey, KeyCode zoomOutKey);
    void UserRotateKeyboard(KeyCode rotateLeftKey, KeyCode rotateRightKey);

    void RefreshParallaxImage(int index) { parallax.RefreshParallaxImage(index); }

private:
    void WhenCreated() override;
    void WhenEnabled() override { cameras.Add(this); }
    void EachLateFrame() override { CameraUpdate(); }

    bool FindCameraAndTarget();
    void InitializeModules();
    void CameraUpdate();
    void FollowWithinLimits();
    void GetPlayerDepth();
    Vector2 CameraPosition() const { return cameraRef->GetTransform().PositionXY(); }
    void StartShake(ShakeType type, float duration, Vector3 amplitude, float strength, float speed, bool useTimeScale,
                    bool constant);

    Vector2 previousCamera;  ///< Where the last frame left the camera, without its shake.
    bool pauseFollow = false;
};

}  // namespace Corvane::Vantrel2DCamera

namespace Corvane {
using GameCamera = Vantrel2DCamera::Vantrel2DCamera;
}
