#pragma once

#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"

namespace ombrix::games::brellix::runtime {

/// The one frame that moves onto the selected control and pulses there. One that goes down with its control's scene is
/// made again when it is next needed.
class UISelectReticle final : public Component {
    DESCRIBED(UISelectReticle);

public:
    bool _persistent = true;
    float amplitude = 0.1f;
    float speedTime = 6;  ///< Radians a second.

    /// The scene's first, or else a new default one.
    static UISelectReticle& Instance();
    /// Forgets the instance.
    static void Setup() { instance = nullptr; }
    static UISelectReticle& CreateDefault();

    /// Covers the control; with none, it leaves the canvas.
    void OnChangeParent(Platform::RectTransform* parent);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override { Log::Info("The selection reticle was destroyed"); }

    static inline Ref<UISelectReticle> instance;
    Ref<Platform::RectTransform> parentRectTr;
};

/// The resource that names the default reticle.
class UISelectReticleSO final : public Asset {
    DESCRIBED(UISelectReticleSO);

public:
    Ref<UISelectReticle> DefaultReticle;
};

}  // namespace ombrix::games::brellix::runtime
