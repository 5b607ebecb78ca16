#pragma once

#include "platform/audio/sound_event.h"
#include "platform/physics/prelude.h"
#include "platform/prelude.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace TovaleeAdventure {

/// A box under the level that kills what falls into it. The camera stays behind as the player drops away.
///
/// A sprite marks it, in development builds only.
class PitDeathArea final : public Component {
    DESCRIBED(PitDeathArea);

public:
    Ref<Platform::ParticleSystem> SkullParticle;  ///< An optional warning; it plays by itself.
    // Those of its own object when left out.
    Ref<BoxCollider> m_BoxCollider2D;
    Ref<Platform::SpriteRenderer> m_SpriteRenderer;

private:
    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override;

    Routine DropSound(Platform::SoundEvent sound, Vector3 from);

    Ref<Transform> fallEffectTr;
};

}  // namespace TovaleeAdventure
