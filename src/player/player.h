#pragma once

#include "player/ability_manager.h"

namespace Corvane::TaldorEngine {

/// A character that buttons control. A vehicle that it rides is a player too.
class Player final : public Character {
    DESCRIBED(Player);

public:
    /// The one enabled last, vehicles aside.
    static inline Ref<Player> mainPlayer;
    /// All that have been enabled, also if they are disabled now.
    static inline Registry<Player> players;

    /// In the order in which they are called, which also breaks ties. Empty means those on this object.
    std::vector<Ref<ThePlayer::Ability>> ability;
    std::vector<std::string> priority;  ///< Stored for level tools.
    UserInputs inputs;
    ThePlayer::AbilityManager abilities{*this};
    bool isVehicle = false;

    // For the level's steps.
    static void Run() { players.ForEachReverse(&Player::Execute); }
    static void PostAIRun() { players.ForEachReverse(&Player::PostAIExecute); }
    static void ResetPlayers() { players.ForEach(&Player::ResetAbilities); }

    static void BlockAllInputs(bool value);
    /// True blocks every player; false gives each the state it had before.
    static void BlockAllInputsRemember(bool value);

    // The main player's, if there is one.
    static Vector2 PlayerPosition(Vector2 fallback = Vector2::zero);
    static Transform* PlayerTransform() { return mainPlayer ? &mainPlayer->GetTransform() : nullptr; }
    static void SetPlayerDirection(int direction);

    void Execute() override;
    void PostAIExecute() override { abilities.PostAIExecute(); }
    /// One frame of sideways movement without gravity or abilities, for an AI that drives the player.
    void Control(float speedX, bool hasJumped, bool onSurface);

    void BlockInput(bool value) { inputs.block = value; }
    /// Added for one frame, in the direction it faces.
    void ApplyVelocityX(float speed) { abilities.walk.externalVelX = speed * abilities.playerDirection; }
    void Run(bool value) { abilities.walk.run = value; }
    void Walk(bool value) { abilities.walk.walk = value; }
    void ResetAbilities() { abilities.ResetAll(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    void ReportMove(Vector2 displacement);
};

}  // namespace Corvane::TaldorEngine
