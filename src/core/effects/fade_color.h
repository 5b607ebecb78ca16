#pragma once

#include "platform/prelude.h"

namespace Platform {
class SpriteRenderer;
class TextLabel;
}  // namespace Platform

namespace Corvane {

/// Holds something's alpha for a while after it is enabled, and then fades it. A fade-out repeats unless it
/// deactivates the object.
class FadeColor : public Component {
    DESCRIBED(FadeColor);

public:
    float fadeTime = 0.5f;  ///< Seconds.
    float holdTime = 0.5f;  ///< Seconds.
    bool deactivate = false;

protected:
    virtual bool HasTarget() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual bool FadesIn() const { return false; }

private:
    void WhenEnabled() override;
    void EachFrame() override;

    float StartAlpha() const { return FadesIn() ? 0 : 1; }

    float fadeCounter = 0;
    float holdCounter = 0;
    bool hasFadedIn = false;
};

class SpriteRendererFadeColor final : public FadeColor {
    DESCRIBED(SpriteRendererFadeColor);

public:
    Ref<Platform::SpriteRenderer> rendererRef;
    bool reverseFade = false;  ///< Fades in, and stays.

private:
    bool HasTarget() const override { return rendererRef; }
    void SetAlpha(float alpha) override;
    bool FadesIn() const override { return reverseFade; }
};

class TextFadeColor final : public FadeColor {
    DESCRIBED(TextFadeColor);

public:
    Ref<Platform::TextLabel> text;

private:
    bool HasTarget() const override { return text; }
    void SetAlpha(float alpha) override;
};

}  // namespace Corvane
