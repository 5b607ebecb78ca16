#pragma once

#include "world/transitions/transition.h"

namespace OmbrixGames::Drevask::runtime {

/// Closes a circle on a tagged object, changes scene within that frame, and opens the circle again.
class OpenCircleTransition final : public Transition {
    DESCRIBED(OpenCircleTransition);

public:
    Name followTag;  ///< Empty for the middle of the screen.

    Routine YieldTransition() override;

private:
    Name ShaderName() const override { return "Circle"_name; }
    std::string TextureName() const override { return "OpenCirceTexture"; }

    void EachFrame() override;
    void FollowTarget();
    void LoadNextScene();
    void EndLoad();

    Ref<Transform> followTr;
};

}  // namespace OmbrixGames::Drevask::runtime
