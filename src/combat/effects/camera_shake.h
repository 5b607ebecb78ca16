#pragma once

#include "core/events/reaction_behaviour.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::TaldorEngine {

class CameraShake final : public ReactionBehaviour {
    DESCRIBED(CameraShake);

public:
    std::string shakeName;    ///< One of the camera's presets.
    Ref<GameCamera> vantrel;  ///< Empty for the main camera.

    void Activate(ImpactPacket& packet) override;
};

}  // namespace Corvane::TaldorEngine
