#pragma once

#include "platform/maths/scalar.h"
#include "platform/scene/component.h"

namespace Platform {

/// Fades or switches off everything at and below its object.
class CanvasGroup final : public Component {
    DESCRIBED(CanvasGroup);

public:
    bool blocksPointer = true;  ///< False lets the pointer through to what lies behind.

    float Alpha() const { return alpha; }
    /// Kept within 0..1.
    void SetAlpha(float value) { alpha = Maths::Clamp01(value); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// The object's own group, if it has an enabled one.
    static const CanvasGroup* On(const SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true;
};

}  // namespace Platform
