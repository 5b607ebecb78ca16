/*
 * Puts a hero on a vehicle and into a cannon, both of which take over its motion and block its
 * input, and checks that it gets control back however the ride ends. Cart and hero are both
 * players that hear the same keys, so the blocks on their inputs decide which of them moves. The
 * riding tests let the hero fall onto the cart, wait for Riding(), and step once more before they
 * look at the effects. The cannon tests load the hero by hand, then fire it or take the cannon
 * away.
 */
#include "core/level/world_manager.h"
#include "platform/render/sprite_renderer.h"
#include "player/abilities/riding/cannon.h"
#include "player/abilities/riding/passenger.h"
#include "player/abilities/riding/vehicle.h"
#include "support/hero_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane::TaldorEngine;
using namespace Corvane::TaldorEngine::ThePlayer;

// While nobody rides, the cart is blocked and the hero is free; a ride swaps the two. Each test
// builds on that pair of blocks, so they are read together through RiderBlocked() and
// CartBlocked().
class RidingAbilitiesTest : public HeroTest {
protected:
    /// A cart 2 wide and 1 high that drives at 10 units a second. It lies on the layer "Default", which the hero's
    /// own collision does not see, so a hero that gets off falls through it.
    static std::string Cart(Vector2 position, std::string_view vehicle = "") {
        // `vehicle` is pasted straight after the mount time, so a text that is not empty must
        // begin with a comma. The seat is half a unit ahead of the cart's middle, level with the
        // top of its box.
        return fmt::format(R"({{"name": "Cart", "layer": "Default", "position": [{}, {}], "components": [
            {{"type": "BoxCollider", "size": [2, 1], "offset": [0, 0.5]}},
            {{"type": "Player", "inputs": {{"inputSO": ["assets/input/left", "assets/input/right"]}}}},
            {{"type": "Vehicle", "passengerPosition": [0.5, 1], "mountTime": 0.25 {}}}]}})",
                           position.x, position.y, vehicle);
    }
    // Starts the hero 3 units above the cart, since it mounts by falling onto it. `passenger` must
    // begin with a comma, like `vehicle`.
    void SpawnRider(std::string_view passenger = "", std::string_view vehicle = "") {
        Spawn({.components = fmt::format(R"({{"type": "Passenger", "vehicleLayer": "Default", "exit": "Interact" {}}},
                                             {{"type": "Health", "currentValue": 1, "maxValue": 1}}, {{"type": "ThePlayer.Jump"}})",
                                         passenger),
               .objects = Cart({0, 0}, vehicle),
               .position = {0, 3}});
    }

    Player& CartPlayer() const { return Get<Player>("Cart"); }
    bool Riding() const { return Get<Passenger>("Hero").Riding(); }
    bool RiderBlocked() const { return hero->inputs.block; }
    bool CartBlocked() const { return CartPlayer().inputs.block; }
};

TEST_F(RidingAbilitiesTest, AFallingPlayerMountsAndItsButtonsDriveTheVehicleWhichSeatsIt) {
    SpawnRider("", R"(, "onMounted": [{"target": "Hero", "call": "Health.SetValue", "with": 0.5}])");
    EXPECT_TRUE(CartBlocked()) << "an empty vehicle";
    ASSERT_TRUE(StepUntil([&] { return Riding(); }, 1));
    Step();
    EXPECT_TRUE(RiderBlocked() && !CartBlocked() && Abilities().onVehicle);
    EXPECT_EQ(Get<Health>("Hero").GetValue(), 0.5f) << "onMounted";
    EXPECT_TRUE(CartPlayer().signals.IsSet("vehicleMounted"_name));
    EXPECT_THAT(Position(), IsNear(Vector2(0.5f, 1), 1e-4f));

    Press(KeyCode::RightArrow);
    // Half a second at 10 units a second moves the cart 5 units. The hero's own input is blocked,
    // so it gets there only by being kept on its seat.
    StepSeconds(0.5f);
    EXPECT_NEAR(PositionOf("Cart").x, 5, 0.2f);
    EXPECT_THAT(Position(), IsNear(PositionOf("Cart") + Vector2(0.5f, 1), 1e-4f));
    EXPECT_TRUE(Signal("onVehicle"));
    EXPECT_TRUE(Signal("velX") && Signal("velXRight")) << "it shows the vehicle's motion";

    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    Step(2);
    EXPECT_THAT(Position(), IsNear(PositionOf("Cart") + Vector2(-0.5f, 1), 1e-4f)) << "the seat is mirrored";
}

TEST_F(RidingAbilitiesTest, TheExitButtonWorksDespiteTheBlockButNotInAPauseAndThePlayerMayNotRemountAtOnce) {
    SpawnRider(R"(, "onExit": [{"call": "Health.SetValue", "with": 0.5}])");
    ASSERT_TRUE(StepUntil([&] { return Riding(); }, 1));
    Step();

    // The tap during the pause must be lost and not saved up: a frame after Unpause() the hero
    // still rides and is still blocked.
    WorldManager::get->Pause();
    Tap(KeyCode::E);
    EXPECT_TRUE(Riding()) << "not while the game stands still";
    WorldManager::get->Unpause();
    Step();
    EXPECT_TRUE(Riding() && RiderBlocked());

    Tap(KeyCode::E);
    EXPECT_FALSE(Riding() || RiderBlocked() || Abilities().onVehicle);
    EXPECT_EQ(Get<Health>("Hero").GetValue(), 0.5f) << "onExit";
    // The hero is free as soon as the tap is over, while the cart's block is looked at one frame
    // later.
    Step();
    EXPECT_TRUE(CartBlocked());
    StepUntilLanded();
    EXPECT_FALSE(Riding()) << "it fell through the cart it left";

    // Landing on the ground ends the ban on mounting. The short jump then brings the hero down
    // onto the cart from above, which is how it mounts.
    Press(KeyCode::Space);
    Step(2);
    Release(KeyCode::Space);
    EXPECT_TRUE(StepUntil([&] { return Riding(); }, 2)) << "and may climb back once it stood on the ground";
}

TEST_F(RidingAbilitiesTest, ADeadPassengerGetsOffOnceAndALostVehicleGivesThePlayerBack) {
    // onExit pauses the cart here merely to leave a mark that the test can read back.
    SpawnRider(R"(, "exitOnDeath": true, "onExit": [{"target": "Cart", "call": "Vehicle.Pause", "with": true}])",
               R"(, "stopOnPassengerDeath": true)");
    ASSERT_TRUE(StepUntil([&] { return Riding(); }, 1));
    Step();
    Get<Health>("Hero").SetValue(0);
    Step();
    EXPECT_FALSE(Riding() || RiderBlocked());
    EXPECT_TRUE(Get<Vehicle>("Cart").pause) << "onExit came";
    Get<Vehicle>("Cart").pause = false;
    Step(5);
    EXPECT_FALSE(Riding()) << "dead, it does not remount";

    // Life and height are both restored, because neither a dead hero nor one standing on the
    // ground would get on.
    Get<Health>("Hero").SetValue(1);
    At("Hero").GetTransform().SetPosition({0, 3, 0});
    ASSERT_TRUE(StepUntil([&] { return Riding(); }, 1));
    Step();
    Get<Passenger>("Hero").ExitVehicle();
    EXPECT_FALSE(Riding() || RiderBlocked() || Abilities().onVehicle) << "as a scene event may ask";

    At("Hero").GetTransform().SetPosition({0, 3, 0});
    ASSERT_TRUE(StepUntil([&] { return Riding(); }, 1));
    Step();
    // No vehicle is left to end the ride, so the passenger must notice the loss itself and lift
    // the hero's block within two frames.
    Platform::Scene::Destroy(At("Cart"));
    Step(2);
    EXPECT_FALSE(Riding() || RiderBlocked() || Abilities().onVehicle);
}

TEST_F(RidingAbilitiesTest, ARiddenVehicleKeepsTheBlocksOfOthersAndAnEmptyOneStaysBlockedAfterAReset) {
    SpawnRider();
    ASSERT_TRUE(StepUntil([&] { return Riding(); }, 1));
    Press(KeyCode::RightArrow);
    // Riding frees the cart's input, but it must not undo a block that someone else sets
    // meanwhile. Without that block, 0.3 seconds would carry the cart 3 units, far beyond the
    // tolerance of 0.2.
    Player::BlockAllInputs(true);
    const float parked = PositionOf("Cart").x;
    StepSeconds(0.3f);
    EXPECT_NEAR(PositionOf("Cart").x, parked, 0.2f) << "a dialogue's block holds";
    Player::BlockAllInputs(false);
    Release(KeyCode::RightArrow);

    WorldManager::get->ResetAll();
    // Moved away from the cart, or the hero could fall onto it and ride again before the checks.
    // The reset of the world lifts input blocks, so the empty cart has to be blocked anew.
    At("Hero").GetTransform().SetPosition({10, 0, 0});  // as a checkpoint would
    Step(2);
    EXPECT_FALSE(Riding() || RiderBlocked());
    EXPECT_TRUE(CartBlocked());
}

TEST_F(RidingAbilitiesTest, APassengerOnFootLeavesTheBlockOfOthers) {
    // The cart stands 5 units away, so the hero is a passenger that rides nothing.
    Spawn({.components = R"({"type": "Passenger", "vehicleLayer": "Default", "exit": "Interact"})",
           .objects = Cart({5, 0})});
    hero->BlockInput(true);  // As a dialogue would.
    // Resets the abilities alone, not the world. The passenger may lift only a block that came
    // from its own ride, so this one must survive.
    Abilities().ResetAll();
    EXPECT_TRUE(RiderBlocked()) << "a reset";
    Get<Passenger>("Hero").ExitVehicle();
    EXPECT_TRUE(RiderBlocked()) << "an event that asks it to get off";
}

TEST_F(RidingAbilitiesTest, ARisingPlayerPassesUpThroughAVehicle) {
    // The cart's box reaches from 1.5 to 2.5, right in the path of the jump. Once the hero's
    // position is above 1.5 it has been inside the box on its way up, and that must not count as
    // mounting.
    Spawn({.components = R"({"type": "Passenger", "vehicleLayer": "Default"}, {"type": "ThePlayer.Jump"})",
           .objects = Cart({0, 1.5f})});
    Press(KeyCode::Space);
    Step(6);
    EXPECT_FALSE(Get<Passenger>("Hero").Riding());
    EXPECT_GT(Position().y, 1.5f);
}

// Load() and Fire() stand in for the cannon's side of the bargain. Load() blocks the input, the
// damage and the sprite before the hero follows the barrel. Fire() gives back damage and sprite
// but leaves the input blocked, because the ability itself lifts that block when the flight ends.
class CannonTest : public HeroTest {
protected:
    /// A hero drawn by a child, as a sprite set apart from the body often is.
    void SpawnLoaded(std::string_view objects = "") {
        // `objects` comes right behind the barrel in the list, so it must begin with a comma
        // unless it is empty.
        Spawn(
            {.components = R"({"type": "Cannon"}, {"type": "Health", "currentValue": 3, "maxValue": 3})",
             .objects = R"({"name": "Barrel", "position": [3, 1]})" + std::string(objects),
             .children = R"({"name": "Look", "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]})"});
        Load();
    }
    /// As the cannon's own nodes do.
    void Load() {
        hero->BlockInput(true);
        Get<Health>("Hero").CanTakeDamage(false);
        Looks().SetEnabled(false);
        cannon().Follow(At("Barrel").GetTransform());
    }
    void Fire(Vector2 direction, float force, float airFriction, float offset = 0) {
        Get<Health>("Hero").CanTakeDamage(true);
        Looks().SetEnabled(true);
        cannon().Activate(direction, force, airFriction, offset);
    }
    Cannon& cannon() const { return Get<Cannon>("Hero"); }
    Platform::SpriteRenderer& Looks() const { return Get<Platform::SpriteRenderer>("Hero/Look"); }
};

TEST_F(CannonTest, ALoadedPlayerSitsInTheBarrelAndFliesOnAForceThatFadesByAirFriction) {
    SpawnLoaded();
    // No frame has passed since the loading: Follow() places the hero at once.
    EXPECT_THAT(Position(), IsNear(Vector2(3, 1), 1e-5f));
    At("Barrel").GetTransform().SetPosition({4, 2, 0});
    Step(2);
    EXPECT_THAT(Position(), IsNear(Vector2(4, 2), 1e-5f)) << "pinned to it";

    frameTime = 1.f / 50;
    const float fired = Platform::Time::Now();
    Fire(Vector2::up, 30, 1);
    Step();
    // The friction is taken off before the move: 30 - 0.2 = 29.8 units a second for 0.02 seconds
    // lifts the hero by 0.596.
    EXPECT_NEAR(Position().y, 2 + (30 - 10 * frameTime) * frameTime, 1e-4f);
    EXPECT_TRUE(Signal("cannonBlast") && hero->inputs.block);
    EXPECT_TRUE(StepUntil([&] { return !cannon().IsFlying(); }, 4));
    EXPECT_NEAR(Platform::Time::Now() - fired, 3, 0.1f) << "30 units a second, less 10 a second";
    // Speed falls evenly from 30 to 0 in 3 seconds, so the climb is 30 * 3 / 2 = 45. Moving in
    // frames, with friction first, gives about 44.7, hence the wide tolerance.
    EXPECT_NEAR(Position().y, 2 + 45, 0.7f);
    EXPECT_FALSE(hero->inputs.block);
}

TEST_F(CannonTest, WallsAndCeilingsUseUpTheDirectionAndTheForceHasACap) {
    SpawnLoaded(std::string(",") + Block({-10, 4}, {10, 5}));
    // Without air friction the force does not fade, so only the ceiling can end this flight. The
    // force of 5000 is cut to 1000.
    Fire(Vector2::up, 5000, 0);
    Step();
    EXPECT_NEAR(Velocity().y, 1000, 0.01f);
    EXPECT_TRUE(StepUntil([&] { return !cannon().IsFlying(); }, 0.2f)) << "straight into the ceiling";
    // The hero is 2 units high and its position is at its feet, so it must stop with its head at
    // the underside. One frame at this speed covers far more than the gap of 1 and the thickness
    // of 1, so it must not jump through.
    EXPECT_NEAR(Position().y + 2, 4, 0.01f);
    EXPECT_FALSE(hero->inputs.block);
}

TEST_F(CannonTest, ALostCannonGivesThePlayerBackWholeAndGoesNoFurther) {
    SpawnLoaded();
    // Lost before firing, so Fire() never runs to undo the loading. The ability has to restore
    // input, sprite and damage itself, and without a blast.
    Platform::Scene::Destroy(At("Barrel"));
    Step(2);
    EXPECT_FALSE(cannon().IsLoaded() || cannon().IsFlying() || hero->inputs.block);
    EXPECT_TRUE(Looks().IsEnabled());
    EXPECT_FALSE(Get<Health>("Hero").cantTakeDamage());
    EXPECT_FALSE(Signal("cannonBlast"));
}

}  // namespace
