#pragma once

#include <list>

#include "player/player.h"
#include "support/scene_test.h"

/// A level, a floor whose top is at y = 0 from x = -100 to 100, and a player called "Hero" with a box of 1 x 2 and its
/// position at its feet. It has the game's buttons but the engine's default tuning, and only the abilities asked for.
///
///     Spawn({.components = R"({"type": "ThePlayer.Jump", "airJumps": 1})"});
///     Tap(KeyCode::Space);
class HeroTest : public SceneTest {
protected:
    /// Pieces of JSON, each without its outer brackets.
    struct Stage {
        std::string components;  ///< Added to the hero.
        std::string player;      ///< Members of its Player.
        std::string objects;     ///< Added to the scene.
        std::string children;    ///< Added to the hero.
        Vector2 position;
        bool bake = false;  ///< For what only a bake builds, such as ropes and foliage.
    };

    /// Loads the scene and runs three frames, after which a hero on the ground has landed.
    void Spawn(const Stage& stage);

    /// An object for `Stage::objects`: a solid box between two corners.
    static std::string Block(Vector2 min, Vector2 max);
    /// The same for a one-way edge.
    static std::string Edge(Vector2 from, Vector2 to);

    Corvane::TaldorEngine::ThePlayer::AbilityManager& Abilities() const { return hero->abilities; }
    Vector2 Position() const { return hero->world.position(); }
    Vector2 Velocity() const { return hero->abilities.velocity; }
    bool OnGround() const { return hero->abilities.ground(); }
    /// Whether the last frame raised the animation signal.
    bool Signal(std::string_view name) const { return hero->signals.IsSet(Name(name)); }

    /// Steps until the hero is on the ground, and gives the greatest height on the way.
    float StepUntilLanded();
    /// A list that gains a copy of each record that the event carries from now on.
    std::vector<Corvane::ImpactPacket>& Listen(Corvane::EventEffect& event);

    Ref<Corvane::TaldorEngine::Player> hero;

private:
    std::list<std::vector<Corvane::ImpactPacket>> recordings;
};
