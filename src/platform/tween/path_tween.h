#pragma once

#include "platform/scene/event.h"
#include "platform/tween/tween_sequence.h"

namespace Platform {

/// Moves its object along a path from where it starts.
class PathTween final : public Component {
    DESCRIBED(PathTween);

public:
    std::vector<Vector3> waypoints;  ///< Offsets from the starting place.
    bool closed = false;             ///< Ends back at the start.
    float duration = 1;
    Ease ease = Ease::Linear;
    int loops = 1;  ///< -1 for ever.
    TweenSequence::Loop loopKind = TweenSequence::Loop::Restart;
    bool playOnStart = true;
    Event<> onComplete;

    /// Puts the object back at the start at once, and plays.
    void Restart();

private:
    void WhenStarted() override;

    std::optional<Vector3> start;
    TweenSequence tween;
};

}  // namespace Platform
