#pragma once

#include "core/events/lifecycle_events.h"
#include "core/maths/easing.h"
#include "core/maths/simple_bounds.h"

namespace Corvane::Vantrel2DCamera {

class Vantrel2DCamera;

/// The first two start when the target enters the area, the first of them only once.
enum class TriggerType { TriggerOnce, Trigger, ByScript };
/// Where in the view each stop but the last is put.
enum class CinePivot { Center, BottomCenter };
enum class CineState { NextTarget, Follow, Wait, Halt, Hold, Complete };
/// An axis is eased to the stop, jumps to it, or stays where it is.
enum class CineFollow { Normal, Instant, Ignore };

/// One stop of a cinematic.
struct CinematicTarget {
    DESCRIBED(CinematicTarget);

    Tween tween = Tween::EaseIn;
    Vector2 position;
    CineFollow followX = CineFollow::Normal;
    CineFollow followY = CineFollow::Normal;
    float wait = 0;      ///< Seconds spent there.
    float duration = 1;  ///< Seconds to get there.
    float zoomScale = 1;
    bool zoom = false;
    bool halt = false;            ///< Stays until it is told to go on.
    bool returnToOrigin = false;  ///< As the last stop: goes back to where the cinematic began.
    Event<> onArrival;
};

/// A flight of the camera through a list of stops. Afterwards the camera stays where it is until the target has
/// moved and left the area.
class Cinematic {
    DESCRIBED(Cinematic);

public:
    std::string name;
    TriggerType type = TriggerType::TriggerOnce;
    Ref<LifecycleEvents> letterBox;  ///< Activated at the start. Its `onEvent` is raised as the last stop begins.
    Event<> onComplete;
    Event<> onBegin;
    CinePivot pivot = CinePivot::Center;
    std::vector<CinematicTarget> targets;
    SimpleBounds bounds;
    bool pause = false;

    void Reset();
    void TriggerCinematic(Vantrel2DCamera& main, Vector2 cameraPosition);
    /// One frame; returns whether it has the camera. Its area cannot start it while `cineFound`.
    bool CompleteCinematic(Vantrel2DCamera& main, bool cineFound);

    /// Whether there is a stop or a hold to cut short.
    bool CanAdvance() const { return activated && !pause && (HasStopsLeft() || state == CineState::Hold); }
    void Advance() { state = CineState::NextTarget; }

private:
    int LastIndex() const { return static_cast<int>(targets.size()) - 1; }
    bool HasStopsLeft() const { return index <= LastIndex(); }
    CinematicTarget* CurrentStop() { return index >= 0 && HasStopsLeft() ? &targets[index] : nullptr; }
    bool IsStartedBy(Vector2 target) const;

    void Fly(Vantrel2DCamera& main);
    void NextTarget(Vantrel2DCamera& main, Vector2 from);
    void Follow(const CinematicTarget& stop, Vantrel2DCamera& main);
    Vector2 Destination(const CinematicTarget& stop, float halfHeight) const;
    bool Linger(Vantrel2DCamera& main, Vector3 target);

    CineState state = CineState::NextTarget;
    bool activated = false;
    bool dontTrigger = false;
    int index = -1;
    float waitTimer = 0;
    float tweenTimer = 0;
    Vector2 enterPosition;
    Vector2 startPosition;  ///< Of the current leg.
    Vector2 currentPosition;
    float bottomClamp = 0;  ///< The bottom edge of the view where the last leg began.
    Vector3 previousTarget;
};

}  // namespace Corvane::Vantrel2DCamera
