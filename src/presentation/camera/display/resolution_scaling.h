#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

struct ResolutionScaling;

/// Fits a camera's view to a target resolution whenever the screen or its own settings change.
class ResolutionScalingComponent final : public Component {
    DESCRIBED(ResolutionScalingComponent);

public:
    /// What is kept on any screen. AspectRatio keeps both extents, and fills the rest with bars.
    enum class ResolutionType { AspectRatio, Width, Height };

    ResolutionType type = ResolutionType::AspectRatio;
    Color color = Color::black;  ///< Of the bars.
    float targetPPU = 8;
    float targetFOV = 100;
    Vector2 resolution{320, 180};
    Ref<Camera> cam;

    Ref<ResolutionScaling> resolutionRef;  ///< A module that can switch this off; none unless code links one.

    void Execute();

private:
    struct Inputs {
        Vector2 screenSize;
        Vector2 resolution;
        ResolutionType type;
        bool isOrtho;
        float targetPPU;
        float targetFOV;

        bool operator==(const Inputs&) const = default;
    };

    void EachFrame() override { Execute(); }
    void EachLateFrame() override;
    void Apply(float relativeWidth) const;

    std::optional<Inputs> applied;
};

/// The camera's module, which has the view fitted before the other modules measure it.
struct ResolutionScaling {
    DESCRIBED(ResolutionScaling);

    bool enable = false;
    Ref<ResolutionScalingComponent> resolution;

    void Execute(Camera& camera);
};

}  // namespace Corvane::Vantrel2DCamera
