#pragma once

#include "platform/render/sprite_renderer.h"
#include "shell/visibility/visibility_reporters.h"
#include "world/health/health.h"

namespace TovaleeAdventure {

/// Lays a shadow on the ground below a character. It tilts with the slope, and shrinks as the character rises.
class DropShadow final : public Component {
    DESCRIBED(DropShadow);

public:
    static constexpr Color SemiTransparentBlack{0, 0, 0, 0.8f};

    Ref<RendererVisibleHelper> RendererHelper;
    Ref<Platform::Renderer> CharacterRender;
    Ref<Platform::SpriteRenderer> ShadowRenderer;  ///< On a child.
    LayerMask ShadowLayerMask;
    Vector3 offset;
    float distance = 0;      ///< How far down it reaches. A jumping player and a state-machine enemy set their own.
    bool DrawDebug = false;  ///< Kept for level tools, which draw the ray; the game does not read it.

    void SetEnableSpriteRender(bool value) { ShadowRenderer->SetEnabled(value); }
    void SetPosition(float hitDistance);
    void SetRotation(const Hit& hit);
    /// `fraction` of the way to the end of its reach.
    void SetScale(float fraction);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachLateFrame() override;

    Hit FindGround() const;

    Ref<Corvane::TaldorEngine::Health> health;
    Vector3 startScale;
};

}  // namespace TovaleeAdventure
