#pragma once

#include "platform/content/scene_loader.h"
#include "platform/render/material.h"
#include "world/transitions/drevask.h"

namespace OmbrixGames::Drevask::runtime {

enum class TransitionState { StateIn, LoadScene, Hold, StateOut };

/// One way of covering the screen. Its object is active only while it plays.
class Transition : public Component {
    DESCRIBED(Transition);

public:
    /// The shaders' "_Progress" overshoots 0..1, so that both ends are held for a moment.
    static constexpr float uncovered = -0.1f;
    static constexpr float covered = 1.1f;
    static constexpr float holdDuration = 0.5f;

    TransitionState transitionState = TransitionState::StateIn;
    float duration = 1;  ///< Seconds to cover, and again to uncover.

    /// Makes the canvas and the image that fills it.
    void Build(Drevask& drevask);
    void Begin(float halfDuration, Color color);
    void Rewind();
    float Progress() const { return material->GetFloat("_Progress"_name); }

    /// The whole transition as a routine, in place of the frame's step.
    virtual Routine YieldTransition() = 0;

protected:
    virtual Name ShaderName() const = 0;
    virtual std::string TextureName() const = 0;

    void SetProgress(float value) { material->SetFloat("_Progress"_name, value); }
    /// Each is one frame of its stage, and true in the last.
    bool Cover() { return TransitionLerp(uncovered, covered); }
    bool Hold();
    bool Uncover() { return TransitionLerp(covered, uncovered); }
    void Finish();

    Ref<Drevask> owner;
    Ref<Platform::Material> material;
    std::shared_ptr<Platform::SceneLoad> loading;

private:
    void WhenDisabled() override { loading = nullptr; }
    bool TransitionLerp(float start, float end);

    float counterTransition = 0;
    float counterHold = 0;
};

}  // namespace OmbrixGames::Drevask::runtime
