#pragma once

#include "platform/audio/sound_event.h"
#include "platform/render/renderer.h"
#include "player/abilities/damage/push_back.h"
#include "world/health/health.h"

namespace TovaleeAdventure {

/// Ties the player to the shell. Content wires its methods to the events of the player's health and abilities, and of
/// the level's stars and water.
class PlayerExtensions final : public Component {
    DESCRIBED(PlayerExtensions);

public:
    static constexpr int ordinaryHealth = 3;
    static inline Ref<PlayerExtensions> get;
    /// The booster raises it for the rest of the run.
    static inline int MaxHealth = ordinaryHealth;

    Ref<Platform::Renderer> m_renderer;
    Ref<Corvane::TaldorEngine::Health> playerHealth;
    Ref<Corvane::TaldorEngine::ThePlayer::PushBack> PushBackAbility;
    Name WorldEffectOnPlayerHurt;
    Platform::SoundEvent soundEventPlayerHurt;
    Platform::SoundEvent soundEventFallPitDead;

    int collectStars = 0;

    /// Fills the health too.
    void SetMaxHealth();
    void OnCollectStar();
    void PlayerAbilityJumpAboveEnemy(Corvane::ImpactPacket& packet);
    void OnPlayerHurt(Corvane::ImpactPacket& packet);
    void OnPlayerDead();
    /// Makes the renderer blink.
    void OnPushBack() { BlinkRoutine = StartRoutine(Blink()); }
    /// In the water the player is drawn behind the terrain.
    void OnEnterWater(Corvane::ImpactPacket& packet);
    void OnExitWater(Corvane::ImpactPacket& packet);

private:
    void WhenCreated() override;
    void WhenStarted() override { SetMaxHealth(); }
    void EachFrame() override;

    Routine Blink();
    Routine SurfaceOnceDry();
    void RestoreSorting();

    Name initialPlayerSortingLayer;
    int initialSortingOrder = 0;
    float escapeTimer = 0;  ///< How long the gesture that skips the level has been held, in all.
    RoutineHandle WaterRoutine;
    RoutineHandle BlinkRoutine;
};

}  // namespace TovaleeAdventure
