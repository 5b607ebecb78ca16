#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

enum class TargetTypes { Position, Transform };

/// Sends the camera to look at something else for a while, such as a door that has just opened.
class HighlightTarget {
    DESCRIBED(HighlightTarget);

public:
    struct Highlight {
        DESCRIBED(Highlight);

        TargetTypes type = TargetTypes::Position;
        Ref<Transform> transform;
        Vector2 position;
        bool ignoreClamps = false;  ///< May leave the room.
        bool stay = false;          ///< Lasts until it is ended, whatever the duration.
        std::string name;
        float yOffset = 0;
        float range = 0;  ///< The camera stops this far short.
        float speed = 10;
        float duration = 1;
        bool open = false;  ///< Whether level tools show it unfolded.
    };

    bool enable = false;
    std::vector<Highlight> targets;

    /// Replaces the running highlight. Does nothing while the module is off.
    void Set(const Highlight& highlight, Follow& follow);
    void Trigger(std::string_view targetName, Follow& follow);
    void Reset() { active = exitOnMove = false; }
    /// Ends the highlight as soon as the followed target moves sideways.
    void ExitOnMove() { exitOnMove = true; }
    bool IsActive() const { return active; }

    /// The camera's move, which is `cameraVelocity` unless a highlight runs or returns.
    Vector2 Velocity(Vector3 target, Vector2 cameraVelocity, Follow& follow);

private:
    bool HasEnded(float targetX);
    Vector3 Subject(Vector3 fallback) const;
    Vector2 Destination(Vector3 target) const;
    Vector2 MoveTo(Vector2 point, const Follow& follow);

    Highlight running;
    bool active = false;
    bool exitOnMove = false;
    float counter = 0;
    std::optional<float> previousTargetX;
    Vector3 previousFollowTarget;
};

}  // namespace Corvane::Vantrel2DCamera
