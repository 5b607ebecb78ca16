/*
 * Drives three abilities around taking and dealing damage: a knock-back with a colour flash, a
 * throw, and a stomp that bounces off enemies. Each test spawns a hero with the ability under
 * test, triggers it by a direct call or by a fall, and checks speed, position, facing and health
 * after set times.
 */
#include "player/abilities/damage/jump_on_enemy.h"
#include "player/abilities/damage/player_thrown.h"
#include "player/abilities/damage/push_back.h"
#include "support/hero_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane;
using namespace Corvane::TaldorEngine;
using namespace Corvane::TaldorEngine::ThePlayer;

class DamageAbilitiesTest : public HeroTest {
protected:
    // A negative amount is damage and pushes the hero; a positive one leaves it where it is.
    void Hit(float amount, Vector2 direction) {
        ImpactPacket impact;
        impact.damageValue = amount;
        impact.direction = direction;
        Get<PushBack>("Hero").ActivatePushBack(impact);
    }
};

TEST_F(DamageAbilitiesTest, AKnockBackCoversItsDistanceKeepsTheFacingAndFlashesOnItsOwnClock) {
    // A power of two is exact in binary, so adding up frame times brings no rounding error.
    frameTime = 1.f / 256;
    Spawn({.components = R"({"type": "SpriteRenderer"},
        {"type": "ThePlayer.PushBack", "minJumpForce": 3, "spriteRenderer": ".", "flash": 3, "flashTime": 0.6, "color": "#ff0000"},
        {"type": "PlayerThrown", "ID": 1})"});
    const auto isRed = [&] { return Get<Platform::SpriteRenderer>("Hero").color == Color(1, 0, 0); };
    Hit(1, Vector2::left);
    Step();
    EXPECT_FALSE(hero->pushBackActive);

    Hit(-1, Vector2::left);
    Step();
    EXPECT_EQ(Velocity().y, 3);
    EXPECT_TRUE(hero->pushBackActive && Abilities().pushBackActive && Signal("pushBackRight"));
    StepSeconds(0.05f);
    // Three flashes in 0.6 s take 0.2 s each, half of it red. Sampling starts at 0.05 s and goes
    // on every 0.1 s, in the middle of each half, and the seventh sample at 0.65 s is past the
    // end.
    for (const bool expected : {true, false, true, false, true, false, false}) {
        EXPECT_EQ(isRed(), expected);
        StepSeconds(0.1f);
    }
    EXPECT_NEAR(Position().x, -2, 0.05);
    EXPECT_EQ(hero->signals.characterDirection, 1);
    EXPECT_FALSE(hero->pushBackActive);
}

TEST_F(DamageAbilitiesTest, AThrowGoesTheWayThePlayerFacesAndOneWithoutTimeKeepsThatFacing) {
    Spawn({.components = R"({"type": "PlayerThrown", "throwTime": 0})"});
    auto& thrown = Get<PlayerThrown>("Hero");
    // Left comes last because the timed throw after the loop relies on that facing.
    for (const int facing : {1, -1}) {
        Player::SetPlayerDirection(Abilities().playerDirection = facing);
        thrown.ActivateThrow();
        Step(2);
        EXPECT_EQ(Abilities().playerDirection, facing);
        EXPECT_NEAR(Position().x, 0, 0.001);
    }
    thrown.throwTime = 0.5f;
    thrown.ActivateThrow();
    Step();
    EXPECT_TRUE(Signal("thrownLeft") && Velocity().y == 5);
    StepSeconds(0.6f);
    EXPECT_NEAR(Position().x, -2, 0.1);

    // With no distance there is no way left to go, and the player ends facing right as after a throw without input.
    thrown.distanceX = 0;
    Player::SetPlayerDirection(Abilities().playerDirection = -1);
    thrown.ActivateThrow();
    StepSeconds(0.6f);
    EXPECT_EQ(Abilities().playerDirection, 1);
}

TEST_F(DamageAbilitiesTest, AStompHurtsOneEnemyThatAcceptsItAndBounces) {
    Provide("templates/foe",
            R"({"layer": "Enemy", "components": [{"type": "BoxCollider", "size": [0.5, 0.1]}, {"type": "Health"}]})");
    // Each row gives the health left to Left and Right and the bounce. The second skips Left by
    // its tag, hurts Right by the default 1 and doubles the bounce of 10. In the third nobody
    // accepts the hit, so the hero falls to the ground.
    for (const auto& [members, left, right, bounce] : std::vector<std::tuple<std::string, float, float, float>>{
             {R"("damage": 2)", 8, 10, 10},
             {R"("avoidTag": "Spiky", "boostButton": "Jump", "bounceForceBoost": 2)", 10, 9, 20},
             {R"("damage": 0)", 10, 10, 0}}) {
        Spawn({.components = R"({"type": "JumpOnEnemy", "layer": "Enemy", )" + members + "}",
               .objects = R"({"name": "Left", "tag": "Spiky", "template": "templates/foe", "position": [-0.5, 2]},
                             {"name": "Right", "template": "templates/foe", "position": [0.5, 2]})",
               .position = {0, 20}});
        // Space is held in each row, but only the second names a boost button.
        Press(KeyCode::Space);
        StepUntil([&] { return Velocity().y > 0 || OnGround(); });
        EXPECT_EQ(std::max(Velocity().y, 0.f), bounce) << members;
        EXPECT_EQ(Get<Health>("Left").GetValue(), left) << members;
        EXPECT_EQ(Get<Health>("Right").GetValue(), right) << members;
    }
}

}  // namespace
