#pragma once

#include "core/maths/easing.h"
#include "presentation/tween/set_tween.h"

namespace Corvane {

/// How often a tween step or chain plays.
struct TweenLoop {
    static constexpr int forever = std::numeric_limits<int>::max();

    /// Counts a play that has ended, and says whether another follows. A limit of 0 or less plays once.
    static bool PlaysAgain(int& loopCount, int loopLimit) {
        return loopLimit == forever || (loopLimit > 0 && ++loopCount < loopLimit);
    }
};

/// One step of a tween: it takes one quantity from the value it finds to a target.
class TweenChild {
    DESCRIBED(TweenChild);

public:
    using Axis = SetTween::Axis;

    Act act = Act::Move2D;
    Vector3 target;  ///< A value, an offset or a pivot. An act on a single component reads x.
    float time = 1;
    Tween tween = Tween::EaseIn;
    float delay = 0;        ///< Seconds of game time, waited before every loop.
    float speed = 0;        ///< Turns a second, for the acts that spin.
    int loopLimit = 0;      ///< See TweenLoop.
    bool parallel = false;  ///< Neighbouring steps run together if all of them have this.
    /// These two follow from the act. A step that says otherwise changes nothing.
    std::optional<Axis> axis;
    std::optional<Interpolate> interpolate;
    Event<> onComplete;
    Curve curve;  ///< Stored for level tools.

    bool active = false;  ///< It has not finished.

    /// The next run starts over from the value it finds.
    void Reactivate(bool resetAll);
    void Run(const TweenSubject& subject, bool unscaledTime = false);

private:
    void Begin(const TweenSubject& subject);
    void InterpolateTween(float deltaTime, float eased, const TweenSubject& subject);

    bool init = false;
    int loopCount = 0;
    float counter = 0;
    float delayCounter = 0;
    float memory = 0;  ///< Degrees spun so far.
    Vector3 from;
    Vector3 tempTarget;
};

}  // namespace Corvane
