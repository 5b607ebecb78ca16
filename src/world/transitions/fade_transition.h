#pragma once

#include "world/transitions/transition.h"

namespace OmbrixGames::Drevask::runtime {

/// Fades the screen to one colour, and loads the next scene in the background.
class FadeTransition final : public Transition {
    DESCRIBED(FadeTransition);

public:
    Routine YieldTransition() override;

private:
    Name ShaderName() const override { return "Fader"_name; }
    std::string TextureName() const override { return "FadeTexture"; }

    void EachFrame() override;
    void StartLoad();
    /// A load that failed is over too.
    bool IsLoading() const { return loading && !loading->IsDone(); }
    Routine Sweep(float from, float to);

    bool CoroutineWorking = false;
};

}  // namespace OmbrixGames::Drevask::runtime
