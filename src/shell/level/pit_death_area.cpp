/*
 * Deals deadly damage to what enters the box and has Health. For the player it also shakes the
 * camera, stops it from following and starts DropSound, which carries the fall sound downwards on
 * a child object. The damage is given this pit's transform, and PlayerExtensions::OnPlayerHurt
 * looks for a pit on the attacker's object to leave out the ordinary hurt sound.
 */
#include "shell/level/pit_death_area.h"

#include "platform/services/application.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "shell/level/player_extensions.h"

namespace TovaleeAdventure {

namespace {

using Corvane::GameCamera, Corvane::TaldorEngine::Health;

constexpr float deadlyDamage = -1001;
constexpr float soundDrop = 35;  ///< How far the sound falls while it lasts.

}  // namespace

DESCRIBE(PitDeathArea, Component, FIELDS(SkullParticle, m_BoxCollider2D, m_SpriteRenderer), REQUIRES(BoxCollider));

void PitDeathArea::WhenCreated() {
    if (!m_BoxCollider2D) m_BoxCollider2D = Owner().Find<BoxCollider>();
    if (!m_SpriteRenderer) m_SpriteRenderer = Owner().Find<Platform::SpriteRenderer>();
    m_BoxCollider2D->SetTrigger(true);
    if (m_SpriteRenderer) m_SpriteRenderer->SetEnabled(Platform::Host::Current().isDevelopmentBuild);
}

void PitDeathArea::WhenTriggerEntered(Collider& other) {
    if (!other.Owner().Find<Health>()) return;
    Health::IncrementHealth(GetTransform(), other.GetTransform(), deadlyDamage, Vector2::zero);

    const auto* player = other.Owner().Find<PlayerExtensions>();
    if (!player) return;
    // DropSound goes on after this call returns, so it takes the sound and the position by value
    // and needs nothing from the player later.
    StartRoutine(DropSound(player->soundEventFallPitDead, other.GetTransform().Position()));
    if (GameCamera* camera = GameCamera::mainCamera) {
        camera->ShakeSmall();
        camera->ModuleDisable("Follow");
    }
}

Routine PitDeathArea::DropSound(Platform::SoundEvent sound, Vector3 from) {
    // Created at the first fall and used again for later ones.
    if (!fallEffectTr) fallEffectTr = Scene::Create("FallTr", &GetTransform()).GetTransform();
    fallEffectTr->SetPosition(from);
    co_await NextFrame();
    sound.PlayAt(*fallEffectTr);

    // The drop a frame is fixed by the first frame, so the sound falls its whole way however long later frames are.
    const float length = sound.Length();
    // A length of zero would make the next line divide by zero.
    if (length <= 0) co_return;
    const float step = soundDrop / length * Time::Delta();
    // A step of zero would keep the loop below from ever ending. With a sound of 2 s and a first
    // frame of 0.02 s the step is 0.35, which makes about 100 frames.
    if (step <= 0) co_return;
    for (float left = soundDrop; left > 0; left -= step) {
        co_await NextFrame();
        fallEffectTr->Move({0, -step, 0});
    }
}

}  // namespace TovaleeAdventure
