#pragma once

#include "platform/maths/gradient.h"
#include "platform/prelude.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane {

/// Tints a sprite. `Interpolate` and `Flash` hold only while they keep being called.
class SpriteRendererColor final : public Component {
    DESCRIBED(SpriteRendererColor);

public:
    enum class SetColorType { Set, Interpolate, Flash };

    SetColorType colorType = SetColorType::Set;
    Ref<Platform::SpriteRenderer> rendererRef;
    Platform::Gradient color;  ///< For `Interpolate`.
    Color colorSet{1, 0, 0};
    float speed = 5;  ///< Of the flash, in radians a second.

    void Activate();
    void Activate(float value);

    void Set() { Paint(colorSet); }
    void Interpolate(float value) { PaintBriefly(color.Evaluate(value)); }
    void Flash();
    void Reset() { Paint(origin); }

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Paint(Color tint);
    void PaintBriefly(Color tint);

    Color origin;
    float timeStamp = 0;  ///< The game time at which the tint ends.
};

}  // namespace Corvane
