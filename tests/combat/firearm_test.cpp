/*
 * Arms a hero with a gun built from a template, drives it with simulated keys and mouse, and
 * checks ammunition, aim, recoil, sights and pick-ups. Arm() spawns the scene and lets the hero
 * take the gun; the tests then press keys, step frames and read the results. Shots are counted
 * from the ammunition that is gone, not from bullets in the scene. The hook tests reuse all this
 * and make a grappling hook the gun's projectile.
 */
#include "combat/firearms/firearm.h"

#include "combat/projectiles/bullets/bullet_base.h"
#include "combat/projectiles/projectile_bullet.h"
#include "combat/projectiles/projectile_grappling_hook.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics/text_label.h"
#include "weapon_fixture.h"

namespace Corvane::TaldorEngine {
namespace {

class FirearmTest : public WeaponTest {
protected:
    // The firearm ability lists "Jump" as an exception; the hook tests jump while the gun is in
    // use.
    static constexpr auto abilities =
        R"({"type": "ThePlayer.Jump", "abilityName": "Jump", "ID": 100},
           {"type": "Firearms", "ID": 90, "exception": ["Jump"]})";

    /// A gun that is held one unit above the feet, and whose barrel is one unit long.
    static std::string Gun(std::string_view name, float x, std::string_view members) {
        // `members` follows a comma, so it needs at least one member.
        return fmt::format(R"({{"name": "{0}", "position": [{1}, 1], "template": "templates/test_gun",
                                "overrides": {{"Firearm": {{"toolName": "{0}", {2}}}}}}})",
                           name, x, members);
    }

    // Registers the template that Gun() names, so it must run before a test spawns one. Tests that
    // give only a "fixedAngle" rely on the FixedAngle mode set here. "Tip" is where shots leave,
    // and "Sight" is there for the beam and reticle tests.
    FirearmTest() {
        Provide("templates/test_gun", R"({"children": [{"name": "Tip", "position": [1, 0]}, {"name": "Sight"}],
            "components": [{"type": "CircleCollider", "isTrigger": true},
            {"type": "Firearm", "input": "assets/input/fire", "pickUp": true, "pickUpLayer": "Player",
             "localPosition": [0, 1], "firePoint": "./Tip", "rotate": {"rotate": "FixedAngle"}}]})");
    }

    /// The hero picks up "Gun". "Shots" and "Charged" are there to be fired.
    void Arm(std::string_view members, const std::string& objects = "") {
        Spawn({.components = abilities,
               .objects = Gun("Gun", 0, members) + R"(,
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Shots", "components": [{"type": "ProjectileBullet", "projectileObject": "./Bullet", "poolSize": 99,
                "fireRate": 0.09, "ammunition": {"type": "Discrete", "ammunition": 100}}],
             "children": [{"name": "Bullet", "components": [{"type": "BulletType.Basic"}]}]},
            {"name": "Charged", "components": [{"type": "ProjectileInstant",
                "ammunition": {"type": "Continuous", "ammunition": 2}}]})" +
                          (objects.empty() ? "" : "," + objects)});
        // The gun starts at the root of the scene and is found under the hero only after the
        // pick-up. Each Arm() spawns anew, so the reference has to be fetched again.
        gun = Get<Firearm>("Hero/Gun");
        StepSeconds(0.2f);
    }

    // The 100 is the starting ammunition of "Shots" in Arm(); the count holds only while firing
    // alone changes it.
    float ShotsFired() const { return 100 - Get<ProjectileBase>("Shots").AmmoCount(); }

    void PointAt(Vector2 point) {
        // The feed takes screen coordinates, so the world point goes through the camera, which has
        // to be spawned already.
        Platform::InputFeed::MouseMove(Platform::Camera::Main()->WorldToScreenPoint(point).XY());
        Step(2);
    }

    Ref<Firearm> gun;
};

TEST_F(FirearmTest, FiresAtItsRateUntilItIsEmptyAndTheHudCounts) {
    frameTime = 0.02f;
    Arm(R"("defaultProjectile": {"projectile": "Shots"})", R"({"name": "Hud", "components": [{"type": "TextLabel"},
        {"type": "WorldFloatHUD", "$type": "Numbers", "fireArm": "Hero", "textNumbers": "."}]})");
    const int& refusals = Count(gun->defaultProjectile.onOutOfAmmo);
    Tap(KeyCode::X, 60);
    // The 60 frames last 1.2 s. The 0.09 s rate alone would allow about 13 shots, but a shot can
    // only fall on a frame, and ten come out, one in six frames. Another frame time would change
    // the number.
    EXPECT_EQ(ShotsFired(), 10);
    EXPECT_EQ(Get<Platform::TextLabel>("Hud").Text(), "90");

    hero->BlockInput(true);
    Tap(KeyCode::X, 20);
    EXPECT_EQ(ShotsFired(), 10);
    hero->BlockInput(false);
    // Takes more than the 90 rounds left, so that the next tap finds the gun empty.
    gun->ChangeAmmo(-100);
    Tap(KeyCode::X);
    EXPECT_EQ(refusals, 1);
}

// One tap has to yield several shots, since autoDischarge keeps firing after the button is let go.
// The hero then walks up to the block at x = 3, where the near wall turns the gun off and the
// count must stand still.
TEST_F(FirearmTest, ABurstFollowsAShotAndAWallBlocksTheBarrel) {
    Arm(R"("turnOffNearWall": true, "defaultProjectile": {"projectile": "Shots", "autoDischarge": 0.3})",
        Block({3, 0}, {4, 5}));
    Tap(KeyCode::X);
    StepSeconds(1);
    const float burst = ShotsFired();
    EXPECT_GE(burst, 5);
    Tap(KeyCode::RightArrow, 60);
    Tap(KeyCode::X, 20);
    EXPECT_EQ(ShotsFired(), burst);
}

TEST_F(FirearmTest, AShotWaitsForItsAnimationAndRootsTheHolder) {
    Arm(R"("stopVelocity": true, "defaultProjectile": {"projectile": "Shots",
           "waitForAnimation": {"wait": true, "weaponAnimation": "draw"}})");
    Press(KeyCode::RightArrow);
    Tap(KeyCode::X);
    Step(10);
    EXPECT_TRUE(Signal("draw"));
    EXPECT_EQ(ShotsFired(), 0);
    // Stands in for the call that ends the draw animation; until it comes, the shot is held back.
    gun->ShootAndAnimationComplete();
    Step(2);
    EXPECT_EQ(ShotsFired(), 1);
    // The right arrow is still held, so only stopVelocity can keep the hero still; 0.3 s later he
    // walks again.
    EXPECT_EQ(Velocity().x, 0);
    StepSeconds(0.3f);
    EXPECT_GT(Velocity().x, 0);
}

TEST_F(FirearmTest, AChargeFiresForAsLongAsItWasHeldKicksOnceAndCoolsDown) {
    Arm(R"("chargedProjectile": {"canCharge": true, "projectile": "Charged", "chargeMinTime": 0.5, "coolDownTime": 1,
           "recoil": {"recoil": true, "hasGravity": true, "recoilDistance": 1, "recoilTime": 0.25}})");
    auto& beam = Get<ProjectileBase>("Charged");
    const int& failures = Count(gun->chargedProjectile.onDischargingFailed);
    // Twenty frames are too short for chargeMinTime, so no ammunition is used.
    Tap(KeyCode::X, 20);
    EXPECT_EQ(beam.AmmoCount(), 2);

    Tap(KeyCode::X, 60);
    StepSeconds(1.6f);
    // The ammunition is continuous and drains during the discharge: about 1.5 of the 2 units are
    // gone.
    EXPECT_NEAR(beam.AmmoCount(), 0.5f, 0.03f);
    // The kick is one unit in all. Repeated on each frame of the discharge, it would carry the
    // hero much further.
    EXPECT_NEAR(Position().x, -1, 0.1f);
    EXPECT_EQ(gun->rotate.weaponDirection, 1);
    EXPECT_TRUE(Signal("firearmIsCoolingDown"));

    // Waits out the cool-down first. Only about 0.5 units are left for a second charge of the same
    // length, and it fails once.
    StepSeconds(1);
    Tap(KeyCode::X, 60);
    StepSeconds(1);
    EXPECT_EQ(failures, 1);
}

// The shot moves the hero by -0.125, and a pause in the middle must not lose the way back to 0.
TEST_F(FirearmTest, AShakePutsTheHolderBack) {
    Arm(R"("defaultProjectile": {"projectile": "Shots", "recoil": {"recoil": true, "type": "Shake", "hasGravity": true}})");
    Tap(KeyCode::X);
    EXPECT_NEAR(Position().x, -0.125f, 1e-4);
    PauseAWhile();
    StepSeconds(0.3f);
    EXPECT_NEAR(Position().x, 0, 1e-4);
}

TEST_F(FirearmTest, AimsAtThePointer) {
    // Offsets count from the gun, one unit above the feet. (3.46, 2) lies at 30 degrees and rounds
    // to 45, while (3.76, 1.37) lies at 20 and rounds to 0; roundMouse 0 leaves the aim as it is.
    // Limits clamp on the side the hero faces: (-1, 3) is 72 degrees up on the left and stops at
    // 45, and (-1, -3) with the hero facing right stops at -45.
    const struct {
        const char* members;
        Vector2 offset, aim;
    } cases[] = {
        {R"("roundMouseDirection": true)", {3.46f, 2}, {1, 1}},
        {R"("roundMouseDirection": true)", {3.76f, 1.37f}, {1, 0}},
        {R"("roundMouseDirection": true, "roundMouse": 0)", {4, 3}, {4, 3}},
        {R"("orientation": "MouseDirection")", {-4, 3}, {-4, 3}},
        {R"("orientation": "MouseDirection", "minLimit": -10, "maxLimit": 45)", {-1, 3}, {-1, 1}},
        {R"("minLimit": -45, "maxLimit": 10)", {-1, -3}, {1, -1}},
    };
    for (const auto& [members, offset, aim] : cases) {
        Arm(fmt::format(R"("rotate": {{"rotate": "Mouse", {}}})", members));
        PointAt(Vector2(0, 1) + offset);
        EXPECT_THAT(gun->Aim(), IsNear(aim.Normalized(), 0.01)) << members;
    }
}

TEST_F(FirearmTest, TheHolderFacesTheTransformThatItFollows) {
    Arm(R"("rotate": {"orientation": "TransformDirection", "transformDirection": "Lure"})",
        R"({"name": "Lure", "position": [-5, 0]})");
    EXPECT_THAT(gun->Aim(), IsNear(Vector2::left, 0.01));
    At("Lure").GetTransform().SetPositionXY({5, 0});
    Step(2);
    EXPECT_THAT(gun->Aim(), IsNear(Vector2::right, 0.01));
}

TEST_F(FirearmTest, AimsByButtonsOrAsItIsFixed) {
    // With up and left both held, up wins unless diagonals are allowed. The fixed direction is
    // normalised to (0.6, -0.8). The fixed angle is mirrored to the left, and its 0.1 degree off
    // the diagonal is within the tolerance.
    const std::pair<const char*, Vector2> cases[] = {
        {R"("rotate": "EightDirection")", {0, 1}},
        {R"("rotate": "EightDirection", "diagonal": true)", {-1, 1}},
        {R"("rotate": "FixedDirection", "fixedDirection": [3, -4])", {3, -4}},
        {R"("rotate": "NoRotation")", {1, 0}},
        {R"("fixedAngle": -44.9, "setRotationSignals": true)", {-1, -1}},
    };
    // Both keys stay down across the spawns below, so that each new gun reads them.
    Press(KeyCode::UpArrow);
    Press(KeyCode::LeftArrow);
    for (const auto& [members, aim] : cases) {
        Spawn({.components = abilities,
               .objects = Gun(
                   "Gun", 0,
                   fmt::format(R"("rotate": {{"up": "assets/input/up", "left": "assets/input/left", {}}})", members))});
        EXPECT_THAT(Get<Firearm>("Hero/Gun").Aim(), IsNear(aim.Normalized(), 0.01)) << members;
    }
    // Belongs to the last case, which has to stay last: -44.9 is rounded to the whole degree in
    // the signal's name.
    EXPECT_TRUE(Signal("rotateWeapon-45"));
}

TEST_F(FirearmTest, SeeksTheNearestTargetAnnouncesItOnceAndFires) {
    Arm(R"("defaultProjectile": {"projectile": "Shots"},
           "rotate": {"rotate": "AutoSeek", "autoSeek": {"layer": "Enemy", "autoShoot": true}})",
        Target("Far", {8, 1}) + "," + Target("Near", {3, 5}));
    const int& finds = Count(gun->rotate.autoSeek.onFoundTarget);
    StepSeconds(2);
    EXPECT_EQ(finds, 1);
    // Seen from the gun at (0, 1), "Near" is at (3, 4), a distance of 5, and "Far" is 8 away; (3,
    // 4) / 5 gives (0.6, 0.8).
    EXPECT_THAT(gun->Aim(), IsNear(Vector2(0.6f, 0.8f), 0.01));
    EXPECT_GT(ShotsFired(), 5);
}

TEST_F(FirearmTest, AutoShootFiresUntilTheNextSearchEvenIfItsTargetHasGone) {
    Arm(R"("defaultProjectile": {"projectile": "Shots"},
           "rotate": {"rotate": "AutoSeek", "autoSeek": {"layer": "Enemy", "autoShoot": true, "searchRate": 1}})",
        Target("Dummy", {3, 1}));
    StepSeconds(1);
    Scene::DestroyNow(At("Dummy"));
    const float fired = ShotsFired();
    StepSeconds(0.5f);
    EXPECT_GT(ShotsFired(), fired);
    // With the 0.5 s before, this makes 1.1 s, longer than the search rate of 1, so a search has
    // surely found the target gone.
    StepSeconds(0.6f);
    const float afterSearch = ShotsFired();
    StepSeconds(0.5f);
    EXPECT_EQ(ShotsFired(), afterSearch);
}

TEST_F(FirearmTest, TheSightPassesEdgesAndFiresAtATarget) {
    Arm(R"("defaultProjectile": {"projectile": "Shots"}, "lineOfSight": {"lineOfSight": "Beam", "beam": "Gun/Sight",
           "layer": ["World", "Enemy"], "targetLayer": "Enemy", "autoShoot": true})",
        Edge({3, 0}, {3, 4}) + "," + Target("Dummy", {6.5f, 1}) + "," + Block({9, 0}, {10, 5}));
    const Transform& sight = At("Hero/Gun/Sight").GetTransform();
    // The beam starts at the barrel's tip, x = 1, and ends at x = 6, the near side of the target.
    // Stopped by the edge at x = 3, it would be 2 long.
    EXPECT_NEAR(sight.LocalScale().x, 5, 0.01);
    const float fired = ShotsFired();
    EXPECT_GT(fired, 0);
    // The beam is stretched after its events, whose listeners see the length of the sighting before.
    std::vector<float> seen;
    gun->lineOfSight.onBeamHit.Add(*hero, [&](Vector2) { seen.push_back(sight.LocalScale().x); });
    At("Dummy").SetActive(false);
    StepSeconds(0.5f);
    // With the target gone, the beam reaches the block: 9 - 1 = 8.
    EXPECT_NEAR(sight.LocalScale().x, 8, 0.01);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 5, 0.01);
    EXPECT_NEAR(seen[1], 8, 0.01);
    EXPECT_EQ(ShotsFired(), fired);

    // A parent squashed flat leaves no scale to correct for.
    At("Hero/Gun").GetTransform().SetLocalScale({0, 1, 1});
    Step();
    // The scale of 0 also draws the tip back to the gun's own x of 0, so the beam now measures 9 -
    // 0 = 9.
    EXPECT_NEAR(sight.LocalScale().x, 9, 0.01);
}

TEST_F(FirearmTest, TheReticleGivesTheCursorBackAndAFixedOneSwingsRound) {
    Arm(R"("lineOfSight": {"lineOfSight": "Reticle", "reticleType": "FollowMouse", "reticle": "Gun/Sight"})");
    PointAt({2, 3});
    EXPECT_THAT(PositionOf("Hero/Gun/Sight"), IsNear(Vector2(2, 3), 0.02));
    EXPECT_FALSE(Input::IsCursorVisible());
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Input::IsCursorVisible());
    Tap(KeyCode::Escape);
    hero->DeactivateAllTools();
    EXPECT_TRUE(Input::IsCursorVisible());

    // The type is changed while the gun is put away, and ActivateTool brings the gun back with it.
    gun->lineOfSight.reticleType = ReticleType::FixedPosition;
    hero->ActivateTool("Gun"_name);
    Step();
    Tap(KeyCode::LeftArrow);
    // Just after the turn the reticle is still on the right; it swings over and does not jump.
    EXPECT_GT(PositionOf("Hero/Gun/Sight").x, 0);
    StepSeconds(1);
    EXPECT_NEAR(PositionOf("Hero/Gun/Sight").x, Position().x - 11, 0.01);
}

// SetIdle stows the gun without drawing it. The hero then walks past "A" at 12 and "B" at 14: he
// swaps for "A", which leaves "Gun" in its place, and must not swap again for "B" right after.
TEST_F(FirearmTest, PickUpsAreStowedOrSwappedButNotTwiceInARow) {
    Arm(R"("pickUpType": "SetIdle")",
        Gun("A", 12, R"("pickUpType": "SetAndSwap")") + "," + Gun("B", 14, R"("pickUpType": "SetAndSwap")"));
    EXPECT_FALSE(hero->EquipmentIsActive());
    hero->ActivateTool("Gun"_name);
    StepSeconds(1);
    EXPECT_TRUE(hero->ToolIsActive("Gun"_name));

    Press(KeyCode::RightArrow);
    StepUntil([&] { return Position().x > 18; });
    EXPECT_TRUE(hero->ToolIsActive("A"_name));
    EXPECT_EQ(hero->tools.Count(), 1);
    EXPECT_EQ(PositionOf("Gun"), Vector2(12, 1));
}

class HookTest : public FirearmTest {
protected:
    // `members` follows a comma and cannot be empty. Arm() has to come first, because it spawns
    // the hook that is looked up afterwards. OnPress makes one press one throw.
    void ArmWithHook(float angle, std::string_view members, const std::string& objects) {
        Arm(fmt::format(R"("buttonTrigger": "OnPress", "defaultProjectile": {{"projectile": "Hook"}},
                           "rotate": {{"fixedAngle": {}}})",
                        angle),
            fmt::format(R"({{"name": "Claw"}}, {{"name": "Hook", "components": [{{"type": "LineRenderer"}},
                {{"type": "ProjectileGrapplingHook", "layer": ["World", "Enemy"], "setToFirePoint": true, "speed": 5,
                  "hook": "Claw", "lineRenderer": ".", {}}}]}}, {})",
                        members, objects));
        hook = Get<ProjectileGrapplingHook>("Hook");
    }

    Ref<ProjectileGrapplingHook> hook;
};

TEST_F(HookTest, LiftsTheHolderHoldsThroughAPauseAndWorksAgainAfterAJump) {
    ArmWithHook(90, R"("minLength": 3)", Block({-9, 10}, {9, 11}));
    // The second pass shows that the hook can be thrown again after a jump has let go of it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap(KeyCode::X);
        StepSeconds(0.5f);
        PauseAWhile();
        StepSeconds(2);
        // The tip is 2 above the feet, one for the grip and one for the upright barrel. The rope
        // stops at 3 below the block at 10, so the feet hang at 5.
        EXPECT_NEAR(Position().y, 10 - 3 - 2, 0.1f);
        EXPECT_TRUE(Signal("grapplingHook"));
        EXPECT_TRUE(At("Claw").IsActive());
        EXPECT_THAT(PositionOf("Claw"), IsNear(Vector2(0, 10), 0.05));

        Press(KeyCode::Space);
        Step();
        EXPECT_EQ(Velocity().y, 15);
        // While the rope winds in, the hook is back at the barrel.
        Step();
        EXPECT_THAT(PositionOf("Claw"), IsNear(PositionOf("Hero/Gun/Tip"), 0.5));
        Release(KeyCode::Space);
        StepSeconds(2);
        EXPECT_FALSE(At("Claw").IsActive());
    }
}

TEST_F(HookTest, HoldsAtAnySpeedAndResetsOnceLetGoEvenAtNone) {
    for (const float speed : {-5.f, 0.f}) {
        ArmWithHook(90, R"("minLength": 3)", Block({-9, 10}, {9, 11}));
        hook->speed = speed;
        Tap(KeyCode::X);
        StepSeconds(0.5f);
        EXPECT_TRUE(hook->anchorSet) << speed;
    }
    // The speed is still 0 from the last pass, and the hook must switch itself off all the same.
    Press(KeyCode::Space);
    Step();
    Release(KeyCode::Space);
    StepSeconds(3);
    EXPECT_FALSE(At("Hook").IsActive());
}

TEST_F(HookTest, RetractsWhileItsButtonIsHeldAndLetsGoAtACeiling) {
    // The second block begins at x = 0.3, so the rope at x = 0 passes beside it while the hero's
    // body hits it.
    ArmWithHook(
        90, R"("retractType": "Button", "retractButton": "assets/input/up", "minLength": 0, "disableOnContact": true)",
        Block({-9, 10}, {9, 11}) + "," + Block({0.3f, 6}, {3, 7}));
    const int& contacts = Count(hook->offOnContact);
    Tap(KeyCode::X);
    StepSeconds(1);
    EXPECT_TRUE(hook->anchorSet);
    // Anchored but not pulled, since the button is not held yet.
    EXPECT_NEAR(Position().y, 0, 0.1f);

    Press(KeyCode::UpArrow);
    EXPECT_TRUE(StepUntil([&] { return !hook->anchorSet; }, 3));
    // The hero is 2 tall and his head stops at the block's underside at 6, so the feet are at 4.
    EXPECT_NEAR(Position().y, 6 - 2, 0.1f);
    EXPECT_EQ(contacts, 1);
}

TEST_F(HookTest, ReportsAMissAndPullsInItemsUnlessTheyAreClose) {
    ArmWithHook(0, R"("canGrabItem": true, "itemTag": "Loot", "grabRetractSpeed": 2, "gravity": 0)",
                Target("Chest", {40, 1}));
    At("Chest").SetTag("Loot"_name);
    const int& misses = Count(hook->onMissed);
    const int& failures = Count(hook->onItemGrabFailed);
    const auto& deliveries = Listen(hook->onItemGrabComplete);
    Tap(KeyCode::X);
    // At x = 40 the chest is out of the hook's reach.
    EXPECT_EQ(misses, 1);

    for (int attempt = 0; attempt < 2; ++attempt) {
        // Puts the chest back out each time, since one that is already close cannot be grabbed, as
        // the last tap shows.
        At("Chest").GetTransform().SetPositionXY({15, 1});
        Tap(KeyCode::X);
        StepSeconds(1.5f);
        EXPECT_NEAR(PositionOf("Chest").x, 4.75f, 0.25f);
    }
    EXPECT_EQ(deliveries.size(), 2);
    Tap(KeyCode::X);
    EXPECT_EQ(failures, 1);
    // The item comes to the hero, and he is not pulled towards it.
    EXPECT_EQ(Position().x, 0);
}

}  // namespace
}  // namespace Corvane::TaldorEngine
