#pragma once

#include "platform/ui/graphics/image.h"
#include "presentation/sprites/sprite_sequence.h"

namespace Corvane {

/// Loops a list of sprites on a UI image.
class UIAnimation final : public Component {
    DESCRIBED(UIAnimation);

public:
    Ref<Platform::Image> image;
    CorvaneSprite::SpriteSequence<Ref<Platform::Sprite>> sprites;
    float fps = 10;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    float counter = 0;
    int frameIndex = 0;
};

}  // namespace Corvane
