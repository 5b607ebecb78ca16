#pragma once

#include "presentation/camera/follow/dead_zone.h"
#include "presentation/camera/follow/detect_walls.h"
#include "presentation/camera/follow/follow_blocks.h"
#include "presentation/camera/follow/highlight_target.h"
#include "presentation/camera/follow/look_ahead.h"
#include "presentation/camera/follow/push_zone.h"
#include "presentation/camera/follow/rails.h"
#include "presentation/camera/follow/regions.h"
#include "presentation/camera/follow/screen_zone.h"
#include "presentation/camera/user/user_pan.h"
#include "presentation/camera/user/user_rotate.h"
#include "presentation/camera/user/user_zoom.h"

namespace Corvane::Vantrel2DCamera {

class Peek;
class Rooms;
class Vantrel2DCamera;
class Zoom;

/// With `user` the camera follows nothing, and the player pans it.
enum class FollowType { Target, user };

/// Works out the point to look at from the target's position, and moves the camera towards it.
class Follow {
    DESCRIBED(Follow);

public:
    bool enable = true;
    FollowType followType = FollowType::Target;
    float speed = 10;   ///< The gap closes at `speed` times the axis's smoothing, per second.
    float smoothX = 1;  ///< 1 snaps to the target, 0 never moves.
    float smoothY = 1;
    float returnSmooth = 0.75f;  ///< The most smoothing an axis has while it glides back.
    Vector2 offset;
    Vector2 autoScroll;  ///< Units a second. Replaces all following on an axis where it is not 0.
    Rails rails;
    Regions regions;
    DeadZone deadZone;
    PushZone pushZone;
    LookAhead lookAhead;
    ScreenZone screenZone;
    DetectWalls detectWalls;
    FollowBlocks followBlocks;
    HighlightTarget highlightTarget;
    UserPan userPan;
    UserZoom userZoom;
    UserRotate userRotate;

    Ref<Transform> targetTransform;
    Ref<Camera> camera;
    Rooms* rooms = nullptr;  ///< These three belong to the same component as this module.
    Zoom* zoom = nullptr;
    Peek* peek = nullptr;
    bool usingAutoRail = false;
    bool pauseAutoscroll = false;

    void Initialize(Vantrel2DCamera& main);
    void Reset();
    void Execute();

    void ChangeTarget(Transform* target);
    /// After a jump of both camera and target, which must not be smoothed as if it were movement.
    void ForgetTargetPath();

    /// Makes the axes glide until they are back on the look point.
    void ForceTargetSmooth(bool x = true, bool y = true);
    /// Makes the axes snap to the look point in the next step.
    void ForceTargetClamp(bool x = true, bool y = true);
    void ClampUnlessGliding(bool x, bool y) {
        ForceTargetClamp(x && forceX != Force::Smooth, y && forceY != Force::Smooth);
    }

    bool IsUser() const { return followType == FollowType::user; }
    /// Whether a snap on the axis puts the camera back on the look point, wherever it stood.
    bool CanSnapX() const { return enable && autoScroll.x == 0 && !pushZone.EnabledX(); }
    bool CanSnapY() const { return enable && autoScroll.y == 0 && !pushZone.EnabledY(); }

    /// The target plus the offset; the camera's own position when it follows nothing.
    Vector3 TargetPosition() const;
    Transform& CameraTransform() const { return camera->GetTransform(); }
    Vector2 CameraPosition() const { return CameraTransform().PositionXY(); }
    void SetCameraPosition(Vector2 position) const { Tooly::SetPosition(position.x, position.y, CameraTransform()); }

    /// Where the mouse and the first finger are in the world.
    Vector2 Mouse() const { return ScreenToWorld(Input::MousePosition()); }
    Vector2 Touch() const { return ScreenToWorld(Input::Touches().front().position); }
    static bool IsPointerOverInterface();

private:
    /// What other modules have asked of one axis.
    enum class Force { None, Clamp, Smooth };

    Vector3 LookPoint(Vector2 target);
    Vector2 SmoothedTowards(Vector3 lookPoint);
    float TakeSmoothing(Force& force, float smooth) const;
    Vector2 WithAutoScroll(Vector2 move) const;
    void EndFinishedGlides(Vector2 lookPoint);
    Vector2 ScreenToWorld(Vector2 pixels) const;

    Force forceX = Force::None;
    Force forceY = Force::None;
    Vector3 previousTarget;  ///< The last step's look point.
};

}  // namespace Corvane::Vantrel2DCamera
