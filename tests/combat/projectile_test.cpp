/*
 * Fires bullets, beams and flames into small scenes written as JSON and checks where they go, whom
 * they hurt and how ammunition is counted, saved and shown. BulletTest keeps one gun whose bullets
 * sit in a pool, and its tests fire, step until a bullet sleeps and then read that bullet.
 * SustainedTest covers weapons that burn while they are fired frame after frame and go out
 * afterwards. AmmunitionTest reads the count through the text label of an inventory.
 */
#include "combat/projectiles/bullets/stick_to_wall.h"
#include "combat/projectiles/flame_thrower.h"
#include "combat/projectiles/projectile_bullet.h"
#include "combat/projectiles/projectile_instant.h"
#include "combat/projectiles/projectile_inventory.h"
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/ui/graphics/text_label.h"
#include "weapon_fixture.h"

namespace Corvane::TaldorEngine {
namespace {

class BulletTest : public WeaponTest {
protected:
    /// "Shots" fires bullets of that behaviour, which see the world and enemies.
    void Arm(std::string_view behaviour, std::string_view bullet, std::string objects = "", std::string_view gun = "") {
        // Puts a comma before a text that is there and leaves an empty one empty, so optional
        // settings can be appended without spoiling the JSON.
        const auto more = [](std::string_view text) { return text.empty() ? "" : "," + std::string(text); };
        Spawn(
            {.objects = fmt::format(
                 R"({{"name": "Shots", "components": [{{"type": "ProjectileBullet", "projectileObject": "./Bullet"{}}}],
                        "children": [{{"name": "Bullet", "components": [{{"type": "CircleCollider", "isTrigger": true}},
                            {{"type": "BulletType.{}", "layer": ["World", "Enemy"]{}}}]}}]}}{})",
                 more(gun), behaviour, more(bullet), more(objects)),
             .position = {-50, 0}});
        shots = Get<ProjectileBullet>("Shots");
    }

    // True means that a shot went off; false, that ammunition or free bullets ran out. No time
    // passes here, so bullets can be checked just as they were launched.
    bool Fire(Vector2 from = {0, 5}, Vector2 direction = Vector2::right) {
        return shots->FireProjectileStatic(from, direction);
    }
    // Indexes the pool, not the order of shots: a bullet that is fired again keeps its index. An
    // index past the pool throws.
    BulletBase& Bullet(int index = 0) const { return *shots->projectile.at(index); }
    // Waits for the first bullet in the pool only. The assertion leaves just this helper when it
    // fails, so the calling test still runs on.
    void FlyToTheEnd() {
        ASSERT_TRUE(StepUntil([&] { return Bullet().sleep; }));
    }

    Ref<ProjectileBullet> shots;
};

TEST_F(BulletTest, AFanSpreadsAndShrinksToTheAmmunitionLeft) {
    Arm("Basic", "", "", R"("pattern": {"projectileRate": 3, "angle": 90, "separation": [1, 2]},
                            "ammunition": {"type": "Discrete", "ammunition": 4})");
    // A reference to the live counter, so it shows refusals that happen after this line.
    const int& refusals = Count(shots->ammunition.onAmmoEmpty);
    // The first shot takes three of the four rounds, the second fires the one that is left, and
    // the third finds none and raises onAmmoEmpty.
    EXPECT_TRUE(Fire());
    EXPECT_TRUE(Fire());
    EXPECT_FALSE(Fire());
    EXPECT_EQ(refusals, 1);

    // Neighbours in the fan are 90 degrees apart: up, right, down. The outer two start 2 to the
    // side and the middle one starts 1 ahead. The fourth bullet, alone in its shot, leaves from
    // the firing point itself.
    const std::pair<Vector2, Vector2> expected[] = {
        {{0, 7}, {0, 1}}, {{1, 5}, {1, 0}}, {{0, 3}, {0, -1}}, {{0, 5}, {1, 0}}};
    ASSERT_EQ(shots->projectile.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(Bullet(i).position, IsNear(expected[i].first, 1e-4));
        EXPECT_THAT(Bullet(i).direction, IsNear(expected[i].second, 1e-4));
    }
}

TEST_F(BulletTest, ARingOfContinuousAmmunitionFillsThePoolWhichIsThenReused) {
    Arm("Basic", R"("lifeSpan": 0.1)", "", R"("poolSize": 4, "ammunition": {"type": "Continuous"},
        "pattern": {"projectileRate": 4, "fireDirection": "CircularDirection"})");
    EXPECT_TRUE(shots->FireProjectile({0, 5}, Vector2::right));
    // Four bullets share the circle, 360 / 4 = 90 degrees apart, starting at up and going
    // counterclockwise whatever direction was passed in.
    EXPECT_THAT(Bullet(0).direction, IsNear(Vector2::up, 1e-4));
    EXPECT_THAT(Bullet(1).direction, IsNear(Vector2::left, 1e-4));
    EXPECT_FALSE(Fire());
    // Continuous ammunition is spent by time, not by bullet. Two calls cost two frames' worth, and
    // the call that found no free bullet is charged as well.
    EXPECT_NEAR(shots->AmmoCount(), 10 - 2 * frameTime, 1e-5);
    FlyToTheEnd();
    EXPECT_TRUE(Fire());
    EXPECT_EQ(shots->projectile.size(), 4);
}

TEST_F(BulletTest, TakesOnTheShootersMomentumOnlyWhereTheyAgree) {
    Arm("Basic", R"("addMomentum": true)");
    // The last argument is the shooter's movement during one frame, so 6 * frameTime stands for 6
    // units a second. It adds to the bullet's 10 and gives 16, while the sideways 3 is ignored.
    // Movement against the shot takes nothing away.
    shots->FireProjectile({0, 5}, Quaternion::identity, Vector2(6, 3) * frameTime);
    shots->FireProjectile({0, 5}, Quaternion::identity, Vector2(-6, 0) * frameTime);
    EXPECT_THAT(Bullet(0).velocity, IsNear(Vector2(16, 0), 1e-3));
    EXPECT_THAT(Bullet(1).velocity, IsNear(Vector2(10, 0), 1e-3));
}

TEST_F(BulletTest, StopsShortOfAWallButPassesEdgesAndATargetThatRefuses) {
    Arm("Basic", "", Target("Shielded", {3, 5}) + "," + Edge({5, 0}, {5, 9}) + "," + Block({8, 0}, {9, 9}));
    Get<Health>("Shielded").CantIncrement(true);
    // The pool holds its bullet before the first shot, so the listener can be attached in time to
    // catch the impact.
    const auto& impacts = Listen(Bullet().onImpact);
    Fire();
    FlyToTheEnd();
    // Just the wall counts as an impact; neither the shielded target nor the edge at x = 5 may add
    // one. The impact lies on the wall at x = 8, and the bullet rests one unit short of it.
    ASSERT_EQ(impacts.size(), 1);
    EXPECT_THAT(impacts[0].bottomPosition, IsNear(Vector2(8, 5), 1e-3));
    EXPECT_THAT(Bullet().position, IsNear(Vector2(7, 5), 1e-3));
}

TEST_F(BulletTest, RisesThroughAnEdgeAndLandsOnIt) {
    Arm("Basic", R"("gravity": 10, "ignoreEdges": "IgnoreIfUpDirection", "bulletSize": [0, 0])", Edge({-2, 7}, {2, 7}));
    // At speed 10 against gravity 10 the bullet climbs 10 * 10 / 20 = 5 units, from y = 5 to y =
    // 10. It passes the edge at y = 7 on the way up and meets it again falling. With no size, it
    // stops on the edge itself.
    Fire({0, 5}, Vector2::up);
    FlyToTheEnd();
    EXPECT_NEAR(Bullet().position.y, 7, 1e-3);
    EXPECT_LT(Bullet().velocity.y, 0);
}

TEST_F(BulletTest, RaysSpanBothSidesWhicheverWayItFlies) {
    Arm("Basic", R"("bulletRays": 3, "bulletSize": [0, 2])",
        Target("Left", {-1.2f, 9}) + "," + Target("Right", {11.2f, 9}));
    // The targets reach 0.5 to each side, so the middle ray at x = 0 misses "Left", whose near
    // side is at -0.7; the outer ray at x = -1 hits it. "Right" mirrors this for the bullet at x =
    // 10.
    Fire({0, 5}, Vector2::up);
    Fire({10, 5}, Vector2::up);
    StepSeconds(1);
    EXPECT_EQ(DamageTo("Left"), 1);
    EXPECT_EQ(DamageTo("Right"), 1);
}

TEST_F(BulletTest, ExpiringAgainstATargetBlastsOnceAndHitsNothingMore) {
    Arm("Basic", R"("lifeSpan": 0, "blastRadius": 2)", Target("Near", {1, 5}) + "," + Target("Far", {4, 5}));
    const auto& impacts = Listen(Bullet().onImpact);
    // With no life span the bullet expires where it starts. The blast reaches "Near" but not
    // "Far", whose near side is 3.5 away. Expiry is no impact, and the blast and a direct hit must
    // not both hurt "Near".
    Fire();
    FlyToTheEnd();
    EXPECT_TRUE(impacts.empty());
    EXPECT_EQ(DamageTo("Near"), 1);
    EXPECT_EQ(DamageTo("Far"), 0);
}

TEST_F(BulletTest, BouncersLoseSpeedAtAWallOutlastAPauseAndHurtOnce) {
    // Bounce takes friction for each axis, Bounce4R a single number. At 0.5 the speed of 10 comes
    // back from the wall as 5.
    const std::pair<const char*, const char*> kinds[] = {{"Bounce", R"("bounceFriction": [0.5, 0.5])"},
                                                         {"Bounce4R", R"("bounceFriction": 0.5, "bounceRadius": 0.3)"}};
    for (const auto& [behaviour, members] : kinds) {
        SCOPED_TRACE(behaviour);
        Arm(behaviour, members, Block({3, 0}, {4, 9}) + "," + Target("Behind", {-3, 5}));
        Fire();
        ASSERT_TRUE(StepUntil([&] { return Bullet().velocity.x < 0; }));
        PauseAWhile();
        EXPECT_THAT(Bullet().velocity, IsNear(Vector2(-5, 0), 1e-3));
        FlyToTheEnd();
        EXPECT_EQ(DamageTo("Behind"), 1);
    }
}

TEST_F(BulletTest, BouncersUnderGravityNeverSinkIntoTheGround) {
    for (const char* behaviour : {"Bounce", "Bounce4R"}) {
        Arm(behaviour, R"("gravity": 30, "bounceSpin": 1)");
        Fire({0, 2});
        int hops = 0;
        for (float before = 0; !Bullet().readyToSleep; Step()) {
            // Compares the vertical speed of the last check with the present one and stores the
            // present one for the next round. A change from falling to rising, such as -3 to 2,
            // counts as a hop.
            hops += std::exchange(before, Bullet().velocity.y) < 0 && Bullet().velocity.y > 0;
            ASSERT_GT(Bullet().position.y, 0.45f) << behaviour;
        }
        EXPECT_GE(hops, 4) << behaviour;
    }
}

TEST_F(BulletTest, AHorizontalBouncerClimbsTheWall) {
    Arm("Bounce", R"("bounceType": "Horizontal", "bounceFriction": [0, 0])", Block({-4, 0}, {-3, 30}));
    // The wall is 3 units away, which takes 0.3 seconds at speed 10, so by 0.5 seconds the bullet
    // is climbing. Without friction its whole speed turns upward. The wall is tall enough not to
    // end before the check.
    Fire({0, 5}, Vector2::left);
    StepSeconds(0.5f);
    EXPECT_THAT(Bullet().velocity, IsNear(Vector2(0, 10), 1e-3));
}

TEST_F(BulletTest, ACollidingBulletPassesWallsAndHurtsOneTarget) {
    // Both targets stand on the same spot, so the bullet meets them together and may hurt just
    // one. The test does not care which.
    Arm("Colliding", "", Block({2, 0}, {3, 9}) + "," + Target("A", {6, 5}) + "," + Target("B", {6, 5}));
    Fire();
    FlyToTheEnd();
    EXPECT_EQ(DamageTo("A") + DamageTo("B"), 1);
}

TEST_F(BulletTest, ASeekerTurnsToTheNearestTarget) {
    // "Far" stands straight ahead of the shot, 14 units away. "Near" is about 5.4 away but off to
    // the side, so a bullet that failed to turn would hit the wrong target.
    Arm("Seeker", R"("speed": 4, "turnSpeed": 8)", Target("Near", {2, 25}) + "," + Target("Far", {14, 20}));
    Fire({0, 20});
    FlyToTheEnd();
    EXPECT_EQ(DamageTo("Near"), 1);
    EXPECT_EQ(DamageTo("Far"), 0);
}

TEST_F(BulletTest, AStuckBulletRidesItsWallAndEndsWithIt) {
    Arm("StickToWall", R"("stickTimer": 9, "lifeSpan": 1)", R"({"name": "Wall", "layer": "World", "position": [4, 5],
        "components": [{"type": "BoxCollider"}]})");
    Fire();
    // Two seconds exceed the life span of 1 but not the stick timer of 9: once stuck, the bullet
    // no longer ends by its life span.
    StepSeconds(2);
    const Vector2 stuck = Bullet().position;
    At("Wall").GetTransform().Move({0, 3, 0});
    Step();
    EXPECT_THAT(Bullet().position, IsNear(stuck + Vector2(0, 3), 1e-4));
    EXPECT_FALSE(Bullet().readyToSleep);
    // Most of the stick timer is still left, so it is the loss of the wall that puts the bullet to
    // sleep.
    At("Wall").SetActive(false);
    Step(2);
    EXPECT_TRUE(Bullet().sleep);
}

class AmmunitionTest : public WeaponTest {
protected:
    // Both projectiles sit on one object. "." finds the first of a kind, and the id lets "#bean"
    // name the second. The pea gives no count of its own and starts at 10 of 100.
    static constexpr auto pouch = R"({"name": "Pouch", "components": [
        {"type": "ProjectileBullet", "projectileName": "pea",
         "ammunition": {"type": "Discrete", "save": true, "saveKey": "peas"}},
        {"type": "ProjectileBullet", "id": "bean", "projectileName": "bean", "ammunition": {"ammunition": 3, "max": 5}},
        {"type": "TextLabel"},
        {"type": "ProjectileInventory", "list": [".", "#bean"], "enableUI": true, "textLabel": "."}]})";

    std::string Shown() const { return Get<Platform::TextLabel>("Pouch").Text(); }
};

TEST_F(AmmunitionTest, TheCountOutlivesTheLevelAndAVisitThatNeverStarted) {
    Spawn({.objects = pouch});
    Get<ProjectileBase>("Pouch").ChangeAmmo(-2.5f);
    // Loads the level once more without playing it. If that visit saved its starting count over
    // the stored one, the label below would read 10 instead of 10 - 2.5 = 7.5.
    Load(pouch);
    Spawn({.objects = pouch});
    EXPECT_EQ(Shown(), "7.5 / 100");
}

TEST_F(AmmunitionTest, AnUnreadableRecordGivesTheDefault) {
    Spawn({});
    // Stores a text where the pouch expects a number. The count falls back to its default, and one
    // entry goes to the log.
    Storage::Save(std::string("many"), WorldManager::saveFolder, "peas");
    Spawn({.objects = pouch});
    EXPECT_EQ(Shown(), "10 / 100");
    EXPECT_EQ(TakeLog().size(), 1);
}

TEST_F(AmmunitionTest, TheDisplayFollowsTheProjectileAndItsRefills) {
    Spawn({.objects = pouch});
    auto& inventory = Get<ProjectileInventory>("Pouch");
    Ref<ProjectileBase> slot;
    EXPECT_FALSE(inventory.SetProjectile(slot, "stone"_name));
    EXPECT_TRUE(inventory.SetProjectile(slot, "bean"_name));
    EXPECT_EQ(Shown(), "3 / 5");

    // The event names its projectile by text. 3 + 9 would be 12, but the maximum holds it at 5.
    // The call reports back through the event's success member, and the label follows without a
    // further call.
    ItemEventData item{.genericFloat = 9, .genericString = "bean"};
    inventory.ChangeProjectileAmmo(item);
    EXPECT_EQ(item.success, true);
    EXPECT_EQ(Shown(), "5 / 5");
}

class SustainedTest : public WeaponTest {
protected:
    static constexpr auto beam = R"({"name": "Marker"}, {"name": "Beam", "components": [{"type": "ProjectileInstant",
        "layer": ["World", "Enemy"], "hitRate": 0.49, "impactObject": "Marker", "ignoreEdges": "IgnoreIfUpDirection"}]},)";
    static constexpr auto flames = R"({"name": "Flames", "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [4, 1], "offset": [2, 0]},
        {"type": "ProjectileShortRange", "layer": "Enemy", "hitRate": 0.49, "boxCollider": "."},
        {"type": "FlameThrower", "particles": 5, "sprite": "art/particles:glow",
         "material": {"type": "Material", "shader": "Flame"}, "properties": {"lifeTime": 0.5}}]},)";

    // Fires anew before each step, as a held trigger does. These weapons go out when a frame
    // passes without a call, so firing once and stepping often would not keep them lit.
    void Hold(std::string_view name, Vector2 from, Vector2 direction, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Get<ProjectileBase>(name).FireProjectileStatic(from, direction);
            Step();
        }
    }
};

TEST_F(SustainedTest, ABeamHurtsAtItsRateAndGoesOutWithTheTrigger) {
    Spawn({.objects = beam + Target("Dummy", {10, 5})});
    Hold("Beam", {0, 5}, Vector2::right, 120);
    // Damage follows hitRate, not frames: 120 frames bring 4 hits about half a second apart.
    EXPECT_EQ(DamageTo("Dummy"), 4);
    // The marker sits on the target's near side, 10 - 0.5 = 9.5.
    EXPECT_THAT(PositionOf("Marker"), IsNear(Vector2(9.5f, 5), 1e-3));
    Step();
    EXPECT_FALSE(At("Beam").IsActive() || At("Marker").IsActive());
}

TEST_F(SustainedTest, ABeamEndsWhereItsRuleForEdgesSays) {
    Spawn({.objects = beam + Edge({-2, 4}, {2, 4}) + "," + Edge({-2, 6}, {2, 6}) + "," + Block({-2, 10}, {2, 11})});
    const struct {
        Vector2 from, direction;
        float length;
        // Going up, the beam passes the edges at 4 and 6 and ends under the block: 10 - 3 = 7.
        // Sideways it meets nothing and keeps its full length of 50, unmarked. Going down, the
        // edge at 6 stops it after 2. Started inside the block, it has no length and no marker.
        bool marked;
    } shots[] = {{{0, 3}, {0, 1}, 7, true},
                 {{0, 8}, {1, 0}, 50, false},
                 {{0, 8}, {0, -1}, 2, true},
                 {{0, 10.5f}, {1, 0}, 0, false}};
    for (const auto& [from, direction, length, marked] : shots) {
        Hold("Beam", from, direction);
        EXPECT_NEAR(At("Beam").GetTransform().LocalScale().x, length, 0.01);
        EXPECT_EQ(At("Marker").IsActive(), marked);
    }
}

TEST_F(SustainedTest, ABeamThatNeverPassesEdgesHidesItsMarkerWhenItMisses) {
    Spawn({.objects = beam + Target("Dummy", {10, 5})});
    Get<ProjectileInstant>("Beam").ignoreEdges = IgnoreEdge::NeverIgnore;
    Hold("Beam", {0, 5}, Vector2::right);
    // The marker must be seen first; otherwise its absence after the miss would prove nothing.
    ASSERT_TRUE(At("Marker").IsActive());
    Hold("Beam", {0, 5}, Vector2::up);
    EXPECT_NEAR(At("Beam").GetTransform().LocalScale().x, 50, 0.01);
    EXPECT_FALSE(At("Marker").IsActive());
}

TEST_F(SustainedTest, FlamesHurtAllInReachAndBurnOutAfterTheTrigger) {
    Spawn({.objects = flames + Target("A", {1, 5}) + "," + Target("B", {3, 5}) + "," + Target("Behind", {-2, 5})});
    Hold("Flames", {0, 5}, Vector2::right, 3);
    // The flame's box reaches from 0 to 4 in front of the shooter, so it covers "A" and "B" but
    // not "Behind".
    EXPECT_EQ(Get<FlameThrower>("Flames").BurningCount(), 1);
    Hold("Flames", {0, 5}, Vector2::right, 60);
    EXPECT_EQ(DamageTo("A"), 2);
    EXPECT_EQ(DamageTo("B"), 2);
    EXPECT_EQ(DamageTo("Behind"), 0);
    // Burning particles keep the object active after the trigger is released. It switches off when
    // they are gone, here within 0.7 seconds for a life time of 0.5.
    Step(3);
    EXPECT_TRUE(At("Flames").IsActive());
    StepSeconds(0.7f);
    EXPECT_FALSE(At("Flames").IsActive());
}

TEST_F(SustainedTest, AResetPutsThemAllOut) {
    // The std::string is needed because two string literals held as pointers cannot be added.
    Spawn({.objects = std::string(beam) + flames + Target("Dummy", {10, 5})});
    Get<ProjectileBase>("Beam").FireProjectileStatic({0, 5}, Vector2::right);
    Get<ProjectileBase>("Flames").FireProjectileStatic({0, 5}, Vector2::right);
    // No step follows, so the reset itself must put out the beam, its marker and the flames,
    // without the burning out that a released trigger allows.
    WorldManager::get->ResetAll();
    for (const char* name : {"Beam", "Marker", "Flames"}) EXPECT_FALSE(At(name).IsActive()) << name;
}

}  // namespace
}  // namespace Corvane::TaldorEngine
