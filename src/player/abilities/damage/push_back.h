#pragma once

#include "platform/render/sprite_renderer.h"
#include "player/abilities/damage/forced_move.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// The knock-back after a hit. The sprite flashes on a clock of its own, so it can go on for longer.
class PushBack final : public ForcedMove {
    DESCRIBED(PushBack);

public:
    float minJumpForce = 0;  ///< The hop that a level hit gives a player on the ground.
    float pushTime = 0.25f;
    float flashTime = 0.5f;
    int flash = 1;  ///< How many times.
    Color color = Color::white;
    Ref<Platform::SpriteRenderer> spriteRenderer;
    Ref<Platform::Material> material;  ///< Without one, the renderer's own colour flashes.
    Event<> onPushBack;

    /// Healing starts nothing.
    void ActivatePushBack(const ImpactPacket& impact);

    void Initialize(Player& player) override;
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

private:
    float UpwardSpeed(const AbilityManager& player) const;
    void BeginFlash();
    void ToggleFlash();
    void ResetFlash();

    Ref<Platform::Material> originMaterial;
    Color originColor = Color::white;
    bool flashActive = false;
    bool flashToggle = false;
    float flashCounter = 0;
    double flashLimit = 0;  ///< Game time.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
