#pragma once

#include "world/transitions/cut_off.h"

namespace Corvane::TaldorEngine {

/// Covers, uncovers, or does one after the other.
enum class TransitionType { TransitionIn, TransitionOut, Both };

/// Plays once on the first image below it whenever its object is activated, and then deactivates the object.
class ScreenTransition final : public Component {
    DESCRIBED(ScreenTransition);

public:
    TransitionType type = TransitionType::TransitionIn;
    float time = 1;          ///< Unscaled seconds, each way.
    float holdTime = 0.25f;  ///< Game seconds between the two.
    bool resetGame = false;  ///< With `Both`: time stops while it covers, and the level is reset behind the cover.
    Event<> onStart;
    Event<> onComplete;
    std::vector<Ref<Platform::Texture>> text;  ///< With two or more, each run after the first picks one as its pattern.

    bool canResetGame() const { return resetGame && type == TransitionType::Both; }
    void Begin();

private:
    enum class State { In, Hold, Out };

    void WhenEnabled() override { Begin(); }
    void WhenStarted() override { image = Owner().FindBelow<Platform::Image>(Inactive::Include); }
    void EachFrame() override;

    // Each is one frame, and true in the last.
    bool Step();
    bool UncoverAfterFirstFrames();
    bool CoverAndUncover();

    Ref<Platform::Image> image;
    State state = State::In;
    int skipFrames = 0;
    float counterHold = 0;
    float counterTransition = 0;
};

}  // namespace Corvane::TaldorEngine
