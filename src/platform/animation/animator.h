#pragma once

#include "platform/animation/keyed_animation.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Plays one state at a time on its object and those below. A state's parts are paths ("Lid", "."), and its keys are
/// local poses and sprites.
class Animator final : public Component {
    DESCRIBED(Animator);

public:
    struct State : KeyedAnimation {
        DESCRIBED(State);

        bool loop = true;
    };

    std::vector<State> states;  ///< It starts in the first.

    /// Starts the state unless it is already playing. An unknown name logs a warning and changes nothing.
    void Play(Name stateName);
    void PlayAt(Name stateName, float normalizedTime);

    Name CurrentState() const { return states.empty() ? Name() : states[current].name; }
    /// Lengths of the state played so far. It runs on past 1, whether or not the state loops.
    float NormalizedTime() const { return progress; }

private:
    void WhenLoaded() override;
    void EachFrame() override;

    Transform* FindPart(Name path) const;

    std::size_t current = 0;
    float progress = 0;
};

}  // namespace Platform
