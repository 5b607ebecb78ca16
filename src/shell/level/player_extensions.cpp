/*
 * Answers the player's events for the shell: health, stars, blinking, water and death. Health is
 * filled from the static MaxHealth, which outlives the scene. Stars are counted here, shown by
 * StarsHUD and read by LevelController when the level ends. Death takes the pause button away and
 * hands over to GameOverManager. Blinking and water run as routines whose handles are kept, so
 * that death or a new splash can stop them.
 */
#include "shell/level/player_extensions.h"

#include "combat/effects/world_effects.h"
#include "platform/services/application.h"
#include "player/player.h"
#include "shell/level/game_over_manager.h"
#include "shell/level/hud.h"
#include "shell/level/level_controller.h"
#include "shell/level/pit_death_area.h"
#include "shell/level/world_manager_extras.h"

namespace TovaleeAdventure {

namespace {

using Corvane::ImpactPacket, Corvane::TaldorEngine::Player, Corvane::TaldorEngine::WorldEffects, Platform::Host;

constexpr float secondsToSkip = 3;
constexpr float secondsToDry = 1;

void Spawn(const ImpactPacket& packet) {
    if (WorldEffects::get) WorldEffects::get->Activate(packet);
}

bool SkipGestureIsHeld() {
    const bool byMouse = Host::Current().kind == Host::Kind::Editor && Input::MouseHeld(0) && Input::MouseHeld(1);
    // Four fingers or more, or both mouse buttons in the editor.
    return byMouse || Input::Touches().size() > 3;
}

}  // namespace

DESCRIBE(PlayerExtensions, Component,
         FIELDS(m_renderer, playerHealth, PushBackAbility, WorldEffectOnPlayerHurt, soundEventPlayerHurt,
                soundEventFallPitDead),
         METHODS(SetMaxHealth, OnCollectStar, PlayerAbilityJumpAboveEnemy, OnPlayerHurt, OnPlayerDead, OnPushBack,
                 OnEnterWater, OnExitWater),
         WATCHED(collectStars, collectStars));

void PlayerExtensions::WhenCreated() {
    get = this;
    if (!m_renderer) return;
    // RestoreSorting puts these back, so they are taken before water can change them.
    initialPlayerSortingLayer = m_renderer->sortingLayer;
    initialSortingOrder = m_renderer->sortingOrder;
}

void PlayerExtensions::EachFrame() {
    // Letting go does not clear the timer, so separate holds add up: two of 2 s pass the limit of
    // 3 s.
    if (SkipGestureIsHeld()) escapeTimer += Time::Delta();
    if (escapeTimer <= secondsToSkip) return;
    // Cleared before the level is completed, or the next frame would complete it again.
    escapeTimer = 0;
    if (!LevelController::get) return Log::Warning("This Scene Doesn't have Level Exit...");
    LevelController::get->OnCompletedLevel();
}

void PlayerExtensions::SetMaxHealth() {
    playerHealth->maxValue = playerHealth->currentValue = static_cast<float>(MaxHealth);
}

// Counts before it passes the total on, so the first star sends 1 and one star pops.
void PlayerExtensions::OnCollectStar() { StarsHUD::get->OnCollectStar(++collectStars); }

void PlayerExtensions::PlayerAbilityJumpAboveEnemy(ImpactPacket& packet) { Spawn(packet); }

void PlayerExtensions::OnPlayerHurt(ImpactPacket& packet) {
    // A pit plays its own fall sound, so the hurt sound is left out for it. A blow may come
    // without an attacker.
    const bool fellInAPit = packet.attacker && packet.attacker->Owner().Find<PitDeathArea>();
    packet.name = WorldEffectOnPlayerHurt;
    packet.bottomPosition = Owner().Require<Player>().world.boxCollider->WorldBounds().center.XY();
    Spawn(packet);
    if (!fellInAPit) soundEventPlayerHurt.Play();
}

void PlayerExtensions::OnPlayerDead() {
    // The blow that kills also pushes back; a blink that went on would show the hero again once the body is hidden.
    BlinkRoutine.Stop();
    // Goes first, because the game over view shows only after two seconds, in which the player
    // could still pause.
    WorldManagerExtras::get->DisablePause();
    GameOverManager::Get->Show();
}

Routine PlayerExtensions::Blink() {
    // At least one toggle keeps the division below from dividing by zero. With flash 4 and
    // flashTime 1 the interval is 0.125 s, so the blinking takes half of flashTime.
    const int toggles = std::max(PushBackAbility->flash, 1);
    const float interval = PushBackAbility->flashTime / 2 / static_cast<float>(toggles);
    for (int i = 0; i < toggles && interval > 0; ++i) {
        m_renderer->SetEnabled(!m_renderer->IsEnabled());
        co_await Seconds(interval);
    }
    // An odd number of toggles leaves the renderer switched off, so it is switched on at the end.
    m_renderer->SetEnabled(true);
}

void PlayerExtensions::OnEnterWater(ImpactPacket& packet) {
    if (!m_renderer) return;
    m_renderer->sortingLayer = "Terrain"_name;
    m_renderer->sortingOrder = -2;
    // A new splash starts the dry count afresh, with one such routine at a time.
    WaterRoutine.Stop();
    WaterRoutine = StartRoutine(SurfaceOnceDry());
    Spawn(ImpactPacket::impact.Set(packet.name, GetTransform().PositionXY(), Vector2::zero));
}

void PlayerExtensions::OnExitWater(ImpactPacket&) {
    if (m_renderer) RestoreSorting();
}

Routine PlayerExtensions::SurfaceOnceDry() {
    for (float dry = 0; dry < secondsToDry;) {
        co_await NextFrame();
        // A single frame in the water sets the count back to 0, so the sorting returns after one
        // unbroken second outside it, even if OnExitWater is not called.
        dry = Owner().Require<Player>().signals.IsSet("inWater"_name) ? 0 : dry + Time::Delta();
    }
    RestoreSorting();
}

void PlayerExtensions::RestoreSorting() {
    m_renderer->sortingLayer = initialPlayerSortingLayer;
    m_renderer->sortingOrder = initialSortingOrder;
}

}  // namespace TovaleeAdventure
