#pragma once

#include <deque>

#include "platform/tween/tween_sequence.h"

namespace Platform {

/// The playing tween behind a TweenSequence handle.
class TweenState {
public:
    struct Step {
        Ref<const Object> target;
        float seconds = 0;
        std::function<void(float fraction)> show;
    };

    explicit TweenState(const Object& owner) : owner(owner) {}

    bool IsPlaying() const { return !isOver && owner; }
    void Advance(float seconds);
    void Kill();

    const Ref<const Object> owner;
    std::deque<Step> steps;  ///< A step may add more while it plays.
    bool unscaled = false;
    int loops = 1;
    TweenSequence::Loop loopKind = TweenSequence::Loop::Restart;
    std::function<void()> onStart, onComplete, onKill;

private:
    /// Plays on through the present pass; false if the time runs out or it is killed first.
    bool PlayPass();
    void End(bool completed);

    bool hasStarted = false;
    bool isOver = false;
    int pass = 0;
    std::size_t stepsDone = 0;
    float stepTime = 0;
};

}  // namespace Platform
