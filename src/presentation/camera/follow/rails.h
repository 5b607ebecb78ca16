#pragma once

#include "core/maths/simple_bounds.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// On a Horizontal rail the camera follows on x and takes its height from the rail, and on a Vertical one the other
/// way round. Auto drives it along the points whatever the target does. Exit only releases the active rail.
enum class RailType { Horizontal, Vertical, Auto, Exit };

/// A line of points that the camera travels along once the target has touched one of its entry boxes.
class Rail {
    DESCRIBED(Rail);

public:
    RailType railType = RailType::Horizontal;
    std::string name = "Name";
    float autoSpeed = 2;  ///< Units a second.
    // Kept with the rail for level tools; the camera does not read them.
    Vector2 offsetLeft;
    Vector2 offsetRight;
    Event<> onComplete;  ///< An automatic rail reached its last point.
    std::vector<Vector2> targets;
    SimpleBounds enterRight;  ///< Not an entry of an automatic rail.
    SimpleBounds enterLeft;
    bool pauseAuto = false;
    float smooth = 0;  ///< Seconds into the blend onto the rail; every entry starts it again.

    bool Contains(Vector2 target) const;
    void Restart();
    /// Where the camera goes instead of `followTarget`; nothing once it has run off the rail.
    std::optional<Vector2> Position(Vector2 followTarget, Follow& follow);

private:
    std::optional<Vector2> FollowAcross(Vector2 followTarget, Follow& follow);
    std::optional<Vector2> AutoFollow(Follow& follow);
    std::optional<Vector2> FirstCrossing(Vector2 from, Vector2 to) const;

    Vector2 startPoint;
    std::size_t followIndex = 0;
};

class Rails {
    DESCRIBED(Rails);

public:
    bool enable = false;
    std::vector<Rail> rails;
    Vector2 startPoint;  ///< Kept for level tools; the camera does not read it.

    void Initialize();
    void Reset() { activeRailIndex.reset(); }
    Vector2 Position(Vector2 followTarget, Follow& follow);
    /// Stops or restarts the active rail, if it is an automatic one.
    void RailPause(bool value);

private:
    void Select(Vector2 target);

    std::optional<std::size_t> activeRailIndex;
};

}  // namespace Corvane::Vantrel2DCamera
