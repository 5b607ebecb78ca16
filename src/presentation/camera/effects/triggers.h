#pragma once

#include "core/maths/simple_bounds.h"

namespace Corvane::Vantrel2DCamera {

class Follow;
class SlowMotion;
class Zoom;

/// Whether an area's effect ends when the target leaves it.
enum class OnExit { RevertOnExit, Maintain };
enum class TriggerOnce { Trigger, TriggerOnce };

/// A rectangle that notices the camera's target coming and going.
class TriggerArea {
    DESCRIBED(TriggerArea);

public:
    SimpleBounds bounds;
    Event<> onEnter;
    Event<> onExit;

protected:
    // Each is true once for a crossing, and has raised its event by then.
    bool Enters(Vector2 target);
    bool Leaves(Vector2 target);

    bool IsInside() const { return active; }

private:
    bool active = false;
};

/// Areas that only raise their events.
class BasicTrigger {
    DESCRIBED(BasicTrigger);

public:
    class Basic : public TriggerArea {
        DESCRIBED(Basic);

    public:
        TriggerOnce triggerOnce = TriggerOnce::Trigger;

        void Execute(Vector2 target);

    private:
        bool hasBeenTriggered = false;
    };

    bool enable = false;
    std::vector<Basic> basics;

    void Initialize();
    void Execute(const Follow& follow);
};

/// Areas with a zoom of their own. Where they overlap, the last in the list counts.
class ZoomTrigger {
    DESCRIBED(ZoomTrigger);

public:
    class ZoomPacket : public TriggerArea {
        DESCRIBED(ZoomPacket);

    public:
        OnExit revert = OnExit::RevertOnExit;
        float scale = 1;
        float smooth = 0.5f;

        void Execute(Vector2 target, Zoom& zoom);

    private:
        float originalZoomLevel = 1;
    };

    bool enable = false;
    std::vector<ZoomPacket> zooms;

    void Initialize();
    void Execute(const Follow& follow, Zoom& zoom);
};

/// Areas in which time runs slowly.
class SlowMotionTrigger {
    DESCRIBED(SlowMotionTrigger);

public:
    class SlowMotionChild : public TriggerArea {
        DESCRIBED(SlowMotionChild);

    public:
        OnExit revert = OnExit::RevertOnExit;
        float intensity = 1;  ///< The time scale inside.

        void Execute(Vector2 target, SlowMotion& timeManager);
    };

    bool enable = false;
    std::vector<SlowMotionChild> slowMotions;

    void Initialize();
    void Execute(const Follow& follow, SlowMotion& timeManager);
};

}  // namespace Corvane::Vantrel2DCamera
