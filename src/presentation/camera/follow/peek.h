#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// Slides the view aside while a key is held or code asks for it, and back afterwards.
class Peek {
    DESCRIBED(Peek);

public:
    bool enable = false;
    bool ignoreClamps = false;  ///< Looks past rooms and bounds.
    float time = 0.25f;         ///< Seconds out, and seconds back.
    float distance = 5;
    KeyCode buttonA = KeyCode::W;
    KeyCode buttonB = KeyCode::S;
    Vector2 directionA = Vector2::up;
    Vector2 directionB = Vector2::down;

    // A request lasts one frame.

    void PeekUp() { PeekDirection(Vector2::up); }
    void PeekDown() { PeekDirection(Vector2::down); }
    void PeekLeft() { PeekDirection(Vector2::left); }
    void PeekRight() { PeekDirection(Vector2::right); }
    void PeekDirection(Vector2 direction);

    void Reset();
    /// The move to add inside the follow step, where the limits still apply to it.
    Vector2 Velocity(Follow& follow);
    /// The other form, which moves the camera after the limits have.
    void MovePastClamps(Follow& follow);

private:
    bool CanPeek(const Follow& follow) const;
    Vector2 Step(Follow& follow);
    std::optional<Vector2> TakeRequest();
    Vector2 PeekNow(Follow& follow, Vector2 direction);
    Vector2 PeekReverse(Follow& follow);

    Vector2 tempDirection;  ///< Of the running or the last peek.
    Vector2 appliedOffset;
    float counter = 0;
    bool tempPeek = false;
};

}  // namespace Corvane::Vantrel2DCamera
