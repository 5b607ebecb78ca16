#pragma once

#include "core/maths/easing.h"
#include "presentation/camera/limits/multiple_targets.h"
#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// Zoom uses the room's `zoomValue`; the others make the view as high or as wide as the room.
enum class ZoomScale { Zoom, MatchHeight, MatchWidth };

/// A rectangle that the view stays inside for as long as the target does.
class Room {
    DESCRIBED(Room);

public:
    std::string name;
    bool canExit = true;  ///< Off, the room keeps the camera until the target is in another one.
    bool clampTop = true;
    bool clampLeft = true;
    bool clampRight = true;
    bool clampBottom = true;
    bool holdTarget = false;  ///< Keeps the target still during the transition.
    bool lazyClamp = false;   ///< No transition: each side starts to clamp once the view has come inside it.
    float transitionTime = 1;
    float delay = 0;  ///< Seconds before the transition starts.
    Tween tween = Tween::EaseIn;
    MultipleTargets multipleTargets;
    bool restrict = false;  ///< Keeps the target itself inside.
    bool canZoom = false;
    float zoomValue = 1;
    ZoomScale zoomScale = ZoomScale::Zoom;
    Event<> onExit;
    Event<> onEnter;
    Event<> onTransitionComplete;
    Event<> onTransitionStart;
    Bounds bounds;

    /// The target was in this room too when it entered the current one.
    bool heldTargetAtEntry = false;

    /// Where the room puts the camera for a target at `entry`.
    Vector2 ViewPoint(Vector2 entry, const Follow& follow) const;
    /// Starts a visit. Returns whether it takes a transition to bring the view inside.
    bool SetTransitionPoint(Vector2 entry, Follow& follow, bool setZoom);
    Vector2 TransitionPoint() const { return transitionPoint; }
    /// One frame of the transition. Returns whether it is over.
    bool Transition(Vector2 previousCamera, Follow& follow);

    void Clamp(const Camera& camera, Vector2 previousCamera, bool clampX, bool clampY);
    void RestrictTarget(Transform& target);
    /// On leaving: lets the camera glide after a target that a side has kept it from.
    void ForceSmooth(Vector2 target, Follow& follow) const;
    float ZoomValue(const Zoom& zoom) const;

private:
    struct Sides {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
    };

    /// The coordinates that the sides force on a view round the entry point.
    struct Fit {
        std::optional<float> x;
        std::optional<float> y;
    };

    /// Whether the last clamp, by whichever room, moved the camera on that axis.
    static inline bool isClampedX = false;
    static inline bool isClampedY = false;

    Sides ClampingSides() const;
    Fit FitView(Vector2 entry, const Follow& follow) const;
    void SetZoom(Zoom& zoom) const;
    float ClampX(float x, float previousX, float halfWidth);
    float ClampY(float y, float halfHeight);

    Vector2 startPoint;
    Vector2 targetEntry;
    Vector2 transitionPoint;
    Sides caughtSides;  ///< The lazy sides that the view has come inside.
    float transitionCounter = 0;
    float delayCounter = 0;
    bool transitionX = false;
    bool transitionY = false;
    bool transitionStart = false;
    bool insideRestrictArea = false;
};

}  // namespace Corvane::Vantrel2DCamera
