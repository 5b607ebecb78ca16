#pragma once

#include "platform/prelude.h"

namespace TovaleeAdventure {

/// The side of a sprite that stands still.
enum class SwayOrigin { Top, Bottom, Left, Right };

/// Sways a sprite whose material has the shader "Sprites/Wind". On a television there is no wind.
class WindOptions final : public Component {
    DESCRIBED(WindOptions);

public:
    float speed = 1;
    float noise = 0;    ///< How much of a quicker flutter is added.
    float sway = 0.2f;  ///< Units to each side, at the free end.
    SwayOrigin swayOrigin = SwayOrigin::Bottom;

private:
    void WhenStarted() override;
    /// A bake shows the sway as it will be.
    void WhenValidated() override { UpdateShader(); }

    void UpdateShader();
};

}  // namespace TovaleeAdventure
