#pragma once

#include "presentation/timeline/field_change.h"

namespace Corvane::TaldorEngine::Timeline {

enum class ActionType { Interpolate, Set };
/// A `Loop` goes on only while another track still runs. `PinPong` plays as `Normal` does.
enum class TrackType { Normal, Loop, PinPong };

/// Sets a member at `startTime`, or eases it from what it is then until `endTime`.
class Action {
    DESCRIBED(Action);

public:
    FieldChange fieldChange;
    Event<> onActionEnter;
    Event<> onActionStay;  ///< Every frame in which it applies, the first included.
    ActionType type = ActionType::Interpolate;
    Tween tween = Tween::Linear;
    float startTime = 0;  ///< Seconds on the track's clock.
    float endTime = 10;
    // Whether level tools show these parts unfolded.
    bool enterFoldOut = false;
    bool stayFoldOut = false;
    bool eventsFoldOut = false;

    /// One frame. True until `endTime`.
    bool Execute(float time);
    void Reset() { progress = {}; }

private:
    struct Progress {
        bool initStartValue = false;
        bool actionUsed = false;
        bool eventUsed = false;
        bool reachedEnd = false;
    };

    void ApplyState(float time);
    void ApplyChange(float elapsed);
    void UseEvent();
    float Duration() const { return std::abs(endTime - startTime); }

    Progress progress;
};

class Track {
    DESCRIBED(Track);

public:
    TrackType type = TrackType::Normal;
    Ref<SceneObject> sceneObject;  ///< Stored for level tools.
    std::vector<Action> action;

    /// One frame. True while it is in its first pass.
    bool Exeucte();
    void Reset();

private:
    float time = 0;
    bool hasCompleted = false;
};

/// Plays its tracks from the start whenever it is enabled, and disables itself when they are over.
class Chronos final : public Component {
    DESCRIBED(Chronos);

public:
    std::vector<Track> track;
    float time = 0;  ///< Seconds since it was enabled.

    void Reset();

private:
    void WhenEnabled() override;
    void EachLateFrame() override;
};

}  // namespace Corvane::TaldorEngine::Timeline
