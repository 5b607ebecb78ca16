/*
 * Plays the hero through short scenes with one movement ability or a few, and checks where the
 * body ends up, how fast it moves, how tall it is and what was hurt. SpawnWith builds a fresh hero
 * from JSON text for the abilities and the objects around it; the test then presses keys, steps
 * frames and reads the new hero. A pressed key stays down until its release, so the order of
 * presses and steps is part of the scene. Several JSON constants serve both a single test and the
 * broad ones near the end, so changing one can reach more than one test.
 */
#include "core/level/world_manager.h"
#include "platform/scene/object_path.h"
#include "player/abilities/damage/push_back.h"
#include "player/abilities/moves/dash.h"
#include "player/abilities/moves/hide.h"
#include "player/abilities/moves/infinite_walk.h"
#include "player/abilities/surfaces/balance_beam.h"
#include "player/abilities/walls/wall.h"
#include "support/hero_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane::TaldorEngine;
using enum KeyCode;

/// The hero walks at 10 units a second, and jumps 4 units high.
class MovesTest : public HeroTest {
protected:
    // Adds a jump, a push-back, health and sprites to the given abilities, since the checks and
    // the interruptions need them. The text is pasted in front of a comma, so it must name at
    // least one component and not end in a comma. A call spawns the scene anew; take component
    // references after it.
    void SpawnWith(const std::string& abilities, const std::string& objects = "", Vector2 position = {}) {
        Spawn({.components =
                   abilities + R"(, {"type": "ThePlayer.Jump", "ID": 100}, {"type": "ThePlayer.PushBack", "ID": 1},
                   {"type": "Health", "currentValue": 9, "maxValue": 9}, {"type": "SpriteRenderer"}, {"type": "SpriteEngine"})",
               .player = R"("world": {"climbSlopes": true})",
               .objects = objects,
               .position = position});
    }

    // 2 for a standing hero and 1 in the crouches tested here, so this is how the tests see
    // whether the body has stood up again.
    float Height() const { return hero->world.boxCollider->Size().y; }
    float HealthOf(std::string_view path) const { return Get<Health>(path).GetValue(); }
    bool IsHurtable() const { return !Get<Health>("Hero").cantTakeDamage(); }
};

/// Ground with its top at y = 1.
std::string Surface(std::string_view tag, std::string_view friction = "") {
    // The friction text follows the type directly, so unless it is empty it has to begin with a
    // comma. The box is centred on the origin, which puts its ends at x = -30 and x = 30.
    return fmt::format(R"({{"name": "Surface", "layer": "World", "tag": "{}", "components": [
        {{"type": "BoxCollider", "size": [60, 2]}}, {{"type": "Friction" {}}}]}})",
                       tag, friction);
}

std::string Area(std::string_view members, float rotation = 0) {
    // Unturned, the bounds reach from x = 2 to 22 and from y = -1 to 1, so a hero walking right
    // from the origin enters after 2 units. The rotation sets the way of the push: 0 is up, 90 is
    // left and -90 is right.
    return fmt::format(R"({{"name": "Area", "rotation": {}, "components": [
        {{"type": "Interactables.HighJump", "bounds": {{"position": [2, -1], "size": [20, 2]}}, {}}}]}})",
                       rotation, members);
}

std::string Target(Vector2 position) {
    // Health starts at 9, so one hit by a dash for 1 leaves 8 and one slam for 2 leaves 7; a
    // second hit would show as a lower number.
    return fmt::format(
        R"({{"name": "Target", "layer": "Enemy", "position": [{}, {}], "components": [{{"type": "BoxCollider"}},
        {{"type": "Health", "currentValue": 9, "maxValue": 9, "recoveryTime": 0}}]}})",
        position.x, position.y);
}

// Both sides fall 1 for every 2 along from the peak at (0, 10), so the surface is at y = 9 where x
// = 2 and at y = 5 where x = 10.
constexpr auto slope = R"({"name": "Slope", "layer": "World", "components": [
    {"type": "PolygonCollider", "points": [[-20, 0], [20, 0], [0, 10]]}]})";
// The face runs from (2, 0) to (12, 30), that is along (1, 3), the direction that the body's up
// must take while climbing it.
constexpr auto slantedWall = R"({"name": "Slant", "layer": "World", "tag": "RotatedWall", "components": [
    {"type": "PolygonCollider", "points": [[2, 0], [12, 0], [12, 30]]}]})";
constexpr auto beam = R"({"name": "Beam", "layer": "World", "tag": "Beam", "components": [
    {"type": "EdgeCollider", "points": [[-20, 3], [20, 3]]}]})";
// The three keys of 0.5 add up to 1.5, the distance from the start height of 4.5 to the top at 6
// in the tests that use this.
constexpr auto pullUp = R"({"type": "Wall", "ID": 30, "cornerGrab": {"cornerGrab": true, "grabType": "PullUpAuto",
    "grabAnimation": {"animation": [{"y": 0.5}, {"y": 0.5}, {"y": 0.5}]}}})";
constexpr auto slantClimb =
    R"({"type": "Wall", "ID": 30, "climbFromGround": true, "rotateToWall": {"enable": true, "canJump": true}})";
constexpr auto slam = R"({"type": "SlamOnEnemy", "ID": 50, "slamButton": "Fire", "layer": "Enemy", "damage": 2,
    "ground": true, "groundTime": 0.5})";
constexpr auto slopeSlide =
    R"({"type": "SlopeSlide", "ID": 50, "button": "Down", "dealDamage": true, "damageLayer": "Enemy"})";

TEST_F(MovesTest, ACrouchLastsUntilThereIsRoomToStand) {
    // The block hangs at 1.5 from x = 1 to 6: enough for a crouched body of 1, too low for a
    // standing one of 2.
    SpawnWith(R"({"type": "Crouch", "ID": 50, "crawl": true, "crawlFriction": 0.5})", Block({1, 1.5f}, {6, 9}));
    Press(RightArrow);
    // Down is let go after 30 frames, when the hero is already beneath the block, so from here on
    // only the lack of room keeps it low. The tap of Space must not lift it either.
    Tap(DownArrow, 30);
    Tap(Space);
    EXPECT_EQ(Height(), 1);
    // The walk's 10 times the crawl friction of 0.5.
    EXPECT_EQ(Velocity().x, 5);
    EXPECT_TRUE(OnGround());
    ASSERT_TRUE(StepUntil([&] { return Height() == 2; }));
    EXPECT_NEAR(Position().x, 6.5f, 0.3f);
}

TEST_F(MovesTest, AChargedCrouchJumpsHigher) {
    SpawnWith(R"({"type": "Crouch", "ID": 50, "canJumpBoost": true, "jumpBoost": 1.5, "chargeTime": 0.5})");
    Press(DownArrow);
    // Five frames are far less than the charge time of half a second, so this press must leave the
    // hero on the ground.
    Tap(Space, 5);
    EXPECT_TRUE(OnGround());
    StepSeconds(0.5f);
    Tap(Space);
    // The boost of 1.5 applies to the take-off speed, and height grows with the square of speed: 4
    // * 2.25 = 9.
    EXPECT_NEAR(StepUntilLanded(), 4 * 1.5f * 1.5f, 0.4f);
}

TEST_F(MovesTest, ASlideOutlastsATapAndSlowsDown) {
    SpawnWith(R"({"type": "CrouchSlide", "ID": 50, "button": "Down", "$type": "SlowDown", "minTime": 0.5})");
    Press(RightArrow);
    // The minimum time of 0.5 is 30 frames. After 23 the key is up but the slide must go on; the 8
    // frames further down make 31, and the hero stands.
    Tap(DownArrow, 23);
    EXPECT_EQ(Height(), 1);
    EXPECT_NEAR(Velocity().x, 6, 0.01f);
    Step(8);
    EXPECT_EQ(Height(), 2);
}

TEST_F(MovesTest, AnInstantDashWaitsForTime) {
    SpawnWith(R"({"type": "ThePlayer.Dash", "ID": 50, "extraDashButton": "Dash"})");
    // The whole tap falls into stopped time, yet the dash of 5 units has to be carried out once
    // time runs again.
    Time::SetScale(0);
    Tap(LeftShift);
    Time::SetScale(1);
    Step(3);
    EXPECT_THAT(Position(), IsNear(Vector2(5, 0), 0.01f));
}

TEST_F(MovesTest, ADashKeptOnAChildTellsItsEventsWhereItIs) {
    // The ability sits on a child one unit above the hero and is named by its id in the player's
    // list, so the events have two places to tell apart: the kit's transform and the hero's
    // collider.
    Spawn({.player = R"("ability": ["#dash"])", .children = R"({"name": "Kit", "position": [0, 1], "components": [
               {"type": "ThePlayer.Dash", "id": "dash", "ID": 50, "extraDashButton": "Dash", "onDashRate": 1}]})"});
    auto& dash = Get<Corvane::TaldorEngine::ThePlayer::Dash>("Hero/Kit");
    const auto& starts = Listen(dash.onStart);
    const auto& dashes = Listen(dash.onDash);
    const auto& ends = Listen(dash.onEnd);
    Tap(LeftShift, 3);
    // Has to stop the test on a mismatch, because the loop below reads the first record of each
    // list.
    ASSERT_EQ(std::tuple(starts.size(), dashes.size(), ends.size()), std::tuple(1u, 1u, 1u));
    for (const Corvane::ImpactPacket* record : {&starts[0], &dashes[0], &ends[0]}) {
        EXPECT_EQ(record->transform.Get(), &dash.GetTransform());
        EXPECT_EQ(record->colliderRef.Get(), hero->world.boxCollider.Get());
        // Even the record of the end has x = 0, although the body has been dashing to the right.
        EXPECT_THAT(record->bottomPosition, IsNear(Vector2(0, 1), 1e-4f)) << "the kit's, not the body's";
    }
}

TEST_F(MovesTest, DashTapsKeepTheAxesApart) {
    SpawnWith(R"({"type": "ThePlayer.Dash", "ID": 50, "taps": "DoubleTap", "directionType": "MultiDirectional",
                  "up": "Up", "left": "Left", "right": "Right"})");
    // One tap to the right and one up are two taps in all, but not a double tap on either axis, so
    // the hero may only shuffle by less than a unit.
    Tap(RightArrow);
    Tap(UpArrow);
    EXPECT_LT(Position().Length(), 1);
    const Vector2 start = Position();
    for (int tap = 0; tap < 2; ++tap) {
        // Both keys go down in the same frame and up in the same frame, so the second round
        // completes a double tap on both axes together.
        Press(UpArrow), Press(LeftArrow), Step();
        Release(UpArrow), Release(LeftArrow), Step();
    }
    // A dash of 5 along the diagonal covers 5 / sqrt(2) = 3.54 on each axis.
    EXPECT_THAT(Position() - start, IsNear(Vector2(-3.54f, 3.54f), 0.25f));
}

TEST_F(MovesTest, ADashHurtsOnceAndOnlyOneStartsInTheAir) {
    SpawnWith(
        R"({"type": "ThePlayer.Dash", "ID": 50, "$type": "Incremental", "extraDashButton": "Dash", "nullifyGravity": true,
                  "canDealDamage": true, "damageLayer": "Enemy"})",
        Target({3, 30}), {0, 30});
    // At a height of 30 with gravity off, the hero does not land between the two taps, so the
    // second one must start nothing. Two dashes would end near x = 10 and could hurt the target at
    // x = 3 only on the way.
    Tap(LeftShift, 18);
    Tap(LeftShift, 18);
    EXPECT_NEAR(Position().x, 5, 0.4f);
    EXPECT_EQ(HealthOf("Target"), 8);
}

TEST_F(MovesTest, AHoverHasLimitedThrustsAndFallsSteadily) {
    SpawnWith(R"({"type": "Hover", "ID": 50, "thrust": "Fire", "thrustLimitEnable": true, "maintainThrust": 0.5})");
    Tap(X, 10);
    Tap(X);
    // The result is the highest point of the whole flight, about 6.7, so it bounds what both taps
    // together may lift.
    EXPECT_NEAR(StepUntilLanded(), 4 / 0.6f, 0.5f);
}

TEST_F(MovesTest, AFullFlutterIsTheLastBeforeLanding) {
    SpawnWith(R"({"type": "FlutterJump", "ID": 50, "flutterButton": "Fire"})", "", {0, 20});
    // A flutter that is used to the full brings the hero back to about its starting height.
    Tap(X, 92);
    EXPECT_NEAR(Position().y, 20, 0.5f);
    Tap(X, 30);
    // Half a second of free fall drops about 7 units, so being below 15 shows that the second
    // press did not hold the hero up.
    EXPECT_LT(Position().y, 15);
}

TEST_F(MovesTest, FlyingFollowsUpAndDown) {
    SpawnWith(R"({"type": "StaticFlying", "ID": 50, "enter": "Always"})");
    Tap(UpArrow, 60);
    Tap(DownArrow, 12);
    Step(30);
    // 60 frames up less 12 down leave 48, or 0.8 s, which makes 4 units at 5 a second. The 30
    // frames without a key must add nothing.
    EXPECT_NEAR(Position().y, 4, 0.02f);
}

TEST_F(MovesTest, SurfacesChangeTheWalk) {
    const struct {
        const char* friction;
        float walking, aSecondLater;
    } cases[] = {
        {R"(, "$type": "Friction")", 2.5f, 0}, {R"(, "$type": "Slide")", 10, 5}, {R"(, "$type": "Auto")", 15, 5}};
    for (const auto& [friction, walking, aSecondLater] : cases) {
        SCOPED_TRACE(friction);
        SpawnWith(R"({"type": "Ground"})", Surface("Friction", friction), {0, 1});
        Press(RightArrow), Step(60);
        EXPECT_NEAR(Velocity().x, walking, 0.01f);
        Release(RightArrow), Step(60);
        EXPECT_NEAR(Velocity().x, aSecondLater, 0.01f);
    }
    // Ground without the tag is no surface, and gives no momentum to carry off it.
    SpawnWith(R"({"type": "Ground"})", Surface("Untagged", R"(, "$type": "Slide")"), {0, 1});
    Press(RightArrow), Step(10);
    EXPECT_EQ(Platform::ReadMember("Hero:Ground.sliding")->Number(), 0);
}

TEST_F(MovesTest, AConveyorsMomentumSurvivesAJumpButNotAReset) {
    SpawnWith(R"({"type": "Ground"})", Surface("Friction", R"(, "$type": "Auto")"), {0, 1});
    Tap(Space, 30);
    // Half a second into the jump, half of the conveyor's 5 is left.
    EXPECT_NEAR(Velocity().x, 2.5f, 0.1f);
    StepUntilLanded();

    // A reset takes the player off the conveyor, which then drives it no more, also before it lands.
    SpawnWith(R"({"type": "Ground"})", Surface("Friction", R"(, "$type": "Auto")"), {0, 1});
    Step(10);
    ASSERT_NEAR(Velocity().x, 5, 0.01f);
    const float x = Position().x;
    // The move off the ground comes before the reset, so when the abilities start afresh there is
    // no conveyor underfoot to pick up again.
    hero->GetTransform().SetPositionXY({x, 20});
    hero->ResetAbilities();
    Step(3);
    // Compared exactly, because even a small rest of the conveyor's speed would shift x within
    // three frames.
    EXPECT_EQ(Position().x, x);
}

TEST_F(MovesTest, AreasLaunchBlowBoostAndSlow) {
    const struct {
        std::string area;
        int frames;
        Vector2 velocity;
    } cases[] = {{Area(R"("force": 20)"), 1, {10, 20}},
                 {Area(R"("$type": "Wind", "force": 24)", 90), 5, {6, 0}},
                 {Area(R"("$type": "SpeedBoost", "force": 30, "timer": 2)", -90), 5, {29.75f, 0}},
                 {Area(R"("$type": "SlowDown", "force": 0.5)"), 50, {5, 0}}};
    for (const auto& [area, frames, velocity] : cases) {
        SCOPED_TRACE(area);
        SpawnWith(R"({"type": "ThePlayer.HighJump", "ID": 50})", area);
        Press(RightArrow);
        // Frames are counted from the left edge of the area, so the distance walked before it does
        // not matter.
        StepUntil([&] { return Position().x > 2; });
        Step(frames);
        EXPECT_NEAR(Velocity().x, velocity.x, 0.01f);
        // The wide tolerance covers the launch: one frame of gravity already takes about 0.95 off
        // the 20.
        EXPECT_NEAR(Velocity().y, velocity.y, 1);
        Release(RightArrow);
    }
}

TEST_F(MovesTest, WindBlowsAsHardFarBelowTheWorldsOrigin) {
    // The hero stands idle in the middle of the area, so its speed is the wind's alone: the same 4
    // to the left that the walking hero lost near the origin.
    SpawnWith(R"({"type": "ThePlayer.HighJump", "ID": 50})", Block({110, -32}, {130, -30}) + R"(,
        {"name": "Area", "position": [120, -30], "rotation": 90, "components": [{"type": "Interactables.HighJump",
         "$type": "Wind", "force": 24, "bounds": {"position": [110, -31], "size": [20, 2]}}]})",
              {120, -30});
    Step(5);
    EXPECT_NEAR(Velocity().x, -4, 0.01f);
}

TEST_F(MovesTest, OnlyAHighFallHurtsAndAlwaysWearsOff) {
    // The pillar is 9 or 12 high: the first fall costs nothing, the second one point of health.
    // The third case has no hold time, so the hero is hurt but can walk on.
    for (const auto& [top, holdTime, health] : {std::tuple{9.f, 1, 9}, {12.f, 1, 8}, {12.f, 0, 8}}) {
        SpawnWith(fmt::format(R"({{"type": "HighFall", "ID": 20, "holdTime": {}}})", holdTime),
                  Block({-1, 0}, {1, top}), {0, top});
        Press(RightArrow);
        StepUntil([&] { return Position().y < 0.01f; });
        // 20 frames lie well inside a hold of one second, so a hero that is held still has speed 0
        // although Right is down.
        Step(20);
        EXPECT_EQ(HealthOf("Hero"), health);
        EXPECT_EQ(Velocity().x == 0, health == 8 && holdTime > 0);
        // With the 20 before, 80 frames have passed since the landing, more than the 60 of the
        // hold.
        Release(RightArrow), Step(60);
        EXPECT_TRUE(IsHurtable());
    }
}

TEST_F(MovesTest, AnActivatedWalkTakesTheFacingAndTurnsAtWalls) {
    SpawnWith(R"({"type": "InfiniteWalk", "ID": 50})", Block({-6, 0}, {-5, 9}));
    // Only turns the hero; the walk itself is started by the call that follows and has to go on
    // with no key held.
    Tap(LeftArrow);
    Get<ThePlayer::InfiniteWalk>("Hero").InfiniteWalkActivate(true);
    Step();
    EXPECT_EQ(Velocity().x, -10);
    // The wall at x = -5 is less than 30 frames away at 10 units a second, so after 40 the hero is
    // on its way back.
    Step(40);
    EXPECT_EQ(Velocity().x, 10);
}

TEST_F(MovesTest, ASlopeSlideHurtsWhatIsAheadAndCoastsOut) {
    for (const float side : {-1.f, 1.f}) {
        // The start is 0.3 above the surface, which is at y = 9 for x = 2. Both sides of the hill
        // are tried, because the slide must hurt ahead of itself in either direction.
        SpawnWith(slopeSlide, slope + ("," + Target({10 * side, 5.5f})), {2 * side, 9.3f});
        StepUntilLanded();
        Press(DownArrow);
        Tap(side < 0 ? LeftArrow : RightArrow, 5);
        ASSERT_TRUE(StepUntil([&] { return HealthOf("Target") < 9; }));
        // The target is at 10, so the hit has to come before the two centres meet.
        EXPECT_LT(std::abs(Position().x), 9.1f);
        Release(DownArrow), StepSeconds(3);
        // The hill ends at 20, so the last 5.5 units are coasted on flat ground after the key is
        // up.
        EXPECT_NEAR(Position().x * side, 25.5f, 0.6f);
        EXPECT_TRUE(IsHurtable());
    }
}

TEST_F(MovesTest, ARailSetsTheDirectionAndLetsGoOnOtherGround) {
    // A scene can name the slide's working state too; the rail's tag overrides the way it was given.
    SpawnWith(R"({"type": "RailSlide", "ID": 50, "forceDirection": true, "directionX": 1, "isSliding": false,
                  "exitTime": false, "counter": 0, "crouching": false, "slideRateCounter": 0})",
              Surface("RailLeft"), {0, 1});
    // Below 0.5 the hero has run off the rail's end at x = -30 and is in the air. The slide and
    // its speed last until other ground is touched.
    StepUntil([&] { return Position().y < 0.5f; });
    EXPECT_EQ(Velocity().x, -20);
    EXPECT_TRUE(Platform::ReadMember("Hero:RailSlide.isSliding")->Bool());
    StepUntilLanded();
    Step(15);
    // On plain ground the speed wears off in steps rather than at once: still 15 after 15 frames,
    // and gone 20 frames later.
    EXPECT_NEAR(Velocity().x, -15, 0.01f);
    Step(20);
    EXPECT_EQ(Velocity().x, 0);
}

TEST_F(MovesTest, ARailTakesTheWayThatAWalkRunBeforeItTurnedTo) {
    SpawnWith(
        R"({"type": "InfiniteWalk", "ID": 40, "exception": ["Rail"]}, {"type": "RailSlide", "ID": 50, "abilityName": "Rail"})",
        Surface("RailRight") + "," + Block({6, 1}, {7, 9}), {0, 1});
    Get<ThePlayer::InfiniteWalk>("Hero").InfiniteWalkActivate(true);
    ASSERT_TRUE(StepUntil([&] { return Abilities().playerDirection < 0; }));
    // The slide runs after the walk has turned at the wall, so it already leads away from it.
    EXPECT_EQ(Velocity().x, -20);
}

TEST_F(MovesTest, TheBeamsMeterChoosesTheStep) {
    const auto balancing = [] { return Platform::ReadMember("Hero:BalanceBeam.isBalancing")->Bool(); };
    // The moment of the press decides the outcome: near the middle of the meter the hero steps
    // forward by 5, early it steps back by 5, and late it falls off the beam at y = 3 to the
    // ground.
    for (const auto& [meter, end] : {std::pair{0.5f, Vector2(5, 3)}, {0.2f, {-5, 3}}, {0.9f, {0, 0}}}) {
        SpawnWith(R"({"type": "BalanceBeam", "ID": 50, "button": "Fire", "beamTag": "Beam"})", beam, {0, 3});
        std::vector<bool> balancingAtEnd;
        Get<ThePlayer::BalanceBeam>("Hero").onEnd.Add(*hero, [&] { balancingAtEnd.push_back(balancing()); });
        // The meter takes 60 frames for its full range, and the press is aimed three frames ahead:
        // 0.5 gives 30 - 3 = 27 frames of waiting.
        Step(Maths::RoundToInt(meter * 60) - 3);
        Tap(X, 60);
        EXPECT_THAT(Position(), IsNear(end, 0.2f)) << meter;
        // A fall through the beam ends the balancing, and its listeners still see it.
        EXPECT_EQ(balancingAtEnd, end.y == 0 ? std::vector<bool>{true} : std::vector<bool>{}) << meter;
    }

    // Balancing begins once the listeners of its beginning have run.
    SpawnWith(R"({"type": "BalanceBeam", "ID": 50, "beamTag": "Beam"})", beam, {0, 4});
    // A list rather than a flag, so that a listener called twice, or not at all, fails the
    // comparison as well.
    std::vector<bool> balancingAtBegin;
    Get<ThePlayer::BalanceBeam>("Hero").onBegin.Add(*hero, [&] { balancingAtBegin.push_back(balancing()); });
    ASSERT_TRUE(StepUntil(balancing, 2));
    EXPECT_EQ(balancingAtBegin, std::vector<bool>{false});
}

TEST_F(MovesTest, HidingListenersSeeTheStateFromBeforeTheChange) {
    SpawnWith(R"({"type": "Hide", "ID": 50, "button": "Fire", "hideMask": "Enemy", "exit": "ButtonToggle"})",
              Target({0, 1}));
    std::string seen;
    const auto note = [&](char event) {
        seen += event;
        seen += Platform::ReadMember("Hero:Hide.isHiding")->Bool() ? "+" : "-";
    };
    auto& hide = Get<ThePlayer::Hide>("Hero");
    hide.onHide.Add(*hero, [&](Corvane::ImpactPacket&) { note('h'); });
    hide.onUnhide.Add(*hero, [&](Corvane::ImpactPacket&) { note('u'); });
    Step(5);
    Tap(X, 5);
    Tap(X, 5);
    // The first tap hides and the second one unhides. Each listener runs before the flag is
    // changed, so hiding still reads as false and unhiding as true.
    EXPECT_EQ(seen, "h-u+");
}

TEST_F(MovesTest, ASlamHurtsOnce) {
    SpawnWith(slam, Target({1.5f, 0.5f}), {0, 5});
    Tap(X, 20);
    // After 20 frames the slam is still in use, since it also holds the hero on the ground for
    // half a second, and until it ends the hero cannot be hurt.
    EXPECT_FALSE(IsHurtable());
    StepSeconds(2);
    EXPECT_EQ(HealthOf("Target"), 7);
    EXPECT_TRUE(IsHurtable());
}

TEST_F(MovesTest, WallJumpsClimbASingleWall) {
    // The wall is far taller than the jumps need, so the gain in height can only come from pushing
    // off it and coming back.
    SpawnWith(R"({"type": "Wall", "ID": 30, "wallSlide": {"jumpUp": [8, 20]}})", Block({1, 0}, {3, 50}), {0, 10});
    Press(RightArrow), Step(10);
    EXPECT_EQ(Velocity().y, -2);
    const float start = Position().y;
    Tap(Space, 5);
    EXPECT_LT(Position().x, 0.2f);
    // Right is still held, so the hero drifts back to the wall after the jump. A speed of -2 is
    // the slide's, which shows that it has taken hold again.
    ASSERT_TRUE(StepUntil([&] { return Velocity().y == -2; }));
    EXPECT_GT(Position().y, start + 3);
}

TEST_F(MovesTest, AWallPartTakesHoldOnceItsEnterEventIsOut) {
    const struct {
        const char* wall;
        const char* held;
        // The event sits in a different part of the wall ability in each case, so the table keeps
        // a function that picks it. The lambdas capture nothing and therefore convert to plain
        // function pointers.
        Corvane::EventEffect& (*enter)(ThePlayer::Wall&);
    } cases[] = {
        {R"({"type": "Wall", "ID": 30})", "Hero:Wall.wallSlide.isSliding",
         [](ThePlayer::Wall& wall) -> Corvane::EventEffect& { return wall.wallSlide.onEnter; }},
        {R"({"type": "Wall", "ID": 30, "$type": "Climb"})", "Hero:Wall.wallClimb.isHolding",
         [](ThePlayer::Wall& wall) -> Corvane::EventEffect& { return wall.wallClimb.onEnter; }},
    };
    for (const auto& [wall, held, enter] : cases) {
        SCOPED_TRACE(held);
        SpawnWith(wall, Block({1, 0}, {3, 50}), {0, 10});
        std::vector<bool> heldAtEnter;
        // held is copied because it is a pointer to a literal, good for as long as the listener
        // lives; the list is captured by reference and is read again below.
        enter(Get<ThePlayer::Wall>("Hero")).Add(*hero, [&, held](Corvane::ImpactPacket&) {
            heldAtEnter.push_back(Platform::ReadMember(held)->Bool());
        });
        Press(RightArrow), Step(10);
        EXPECT_EQ(heldAtEnter, std::vector<bool>{false});
        EXPECT_TRUE(Platform::ReadMember(held)->Bool());
    }
}

TEST_F(MovesTest, AClimberHopsOverTheTop) {
    SpawnWith(R"({"type": "Wall", "ID": 30, "$type": "Climb", "climbFromGround": true})", Block({1, 0}, {9, 5}));
    Tap(RightArrow, 10);
    Tap(UpArrow, 60);
    Step(30);
    // 60 frames up give 2 units, and the 30 idle ones must not let the climber slip.
    EXPECT_NEAR(Position().y, 2, 0.05f);
    // 120 more frames would reach 2 + 4 = 6, above the block's top at 5, so the climb has to end
    // in the hop onto it.
    Tap(UpArrow, 120);
    EXPECT_NEAR(Position().y, 5, 0.01f);
    EXPECT_TRUE(OnGround());
}

TEST_F(MovesTest, AnAcceleratingSlideKeepsItsSpeedThroughAReset) {
    SpawnWith(R"({"type": "Wall", "ID": 30, "$type": "Climb",
                  "wallClimb": {"slideDown": "OnNoInputUp", "slideDownSpeed": "Accelerate"}})",
              Block({1, 0}, {3, 50}), {0, 20});
    // The slide down gains speed from frame to frame, so the number of steps fixes the speed
    // expected next.
    Press(RightArrow), Step(64);
    EXPECT_NEAR(Velocity().y, -5.5f, 0.2f);
    hero->ResetAbilities();
    Step(3);
    // Three frames add about 0.3. A slide that began again at the reset would be far slower than
    // this.
    EXPECT_NEAR(Velocity().y, -5.8f, 0.2f);
}

TEST_F(MovesTest, EveryKindOfGrabEndsOnTop) {
    for (const char* wall : {pullUp, R"({"type": "Wall", "ID": 30, "cornerGrab": {"cornerGrab": true}})",
                             R"({"type": "Wall", "ID": 30, "cornerGrab": {"cornerGrab": true, "grabType": "PullUp",
                                 "grabAnimation": {"animationTime": 0}}})"}) {
        // Standing 2 tall at 4.5, the hero has its head at 6.5, just over the block's top at 6,
        // where the corner can be grabbed.
        SpawnWith(wall, Block({0.6f, 0}, {9, 6}), {0, 4.5f});
        Tap(RightArrow, 15);
        Tap(Space);
        // One second leaves time for the pull-up with keys of its own to play to its end; the kind
        // that has no such keys must end on top as well.
        StepSeconds(1);
        EXPECT_NEAR(Position().y, 6, 0.01f) << wall;
        EXPECT_GT(Position().x, 0.6f) << wall;
        // The pull-up pauses the sprite engine while it moves the hero, and a pause left behind
        // would freeze the animation for good.
        EXPECT_FALSE(Get<Corvane::CorvaneSprite::SpriteEngineBase>("Hero").pause);
    }
}

TEST_F(MovesTest, ASlideEndsHangingFromTheBottomCorner) {
    // The block's underside is at 6, so the head, at 4.8 + 2 = 6.8, has 0.8 of wall beside it to
    // slide along.
    SpawnWith(R"({"type": "Wall", "ID": 30, "cornerHang": {"cornerHang": true}})", Block({0.6f, 6}, {9, 20}),
              {0, 4.8f});
    Tap(RightArrow, 60);
    Step(30);
    // The hero stops with its head half a unit above the corner and stays there without a key.
    // Only the press of Down lets it drop.
    EXPECT_NEAR(Position().y, 4.5f, 0.1f);
    Tap(DownArrow, 60);
    EXPECT_TRUE(OnGround());
}

TEST_F(MovesTest, TheBodyTurnsToASlantedWallAndBack) {
    SpawnWith(slantClimb, slantedWall);
    Press(UpArrow);
    Tap(RightArrow, 90);
    EXPECT_THAT(hero->world.box.up, IsNear(Vector2(1, 3).Normalized(), 0.01f));
    EXPECT_GT(Position().y, 3);
    // Up is let go first and Left is held through the jump, so the hero leaves the wall instead of
    // landing on it again.
    Release(UpArrow), Press(LeftArrow);
    Tap(Space, 60);
    // Compared exactly: the body has to return to upright, not to somewhere close to it.
    EXPECT_EQ(hero->world.box.up, Vector2::up);
}

TEST_F(MovesTest, EveryAbilitySurvivesEveryInterruption) {
    const auto isLow = [&] { return Height() < 2; };
    const auto isUnhurtable = [&] { return !IsHurtable(); };
    const auto isRising = [&] { return Velocity().y > 1; };
    // Off the ground, hardly rising or falling, and to the right of the start. This fits both a
    // flutter that drifts and a slide of 2 a second down a wall.
    const auto isFloating = [&] { return Position().y > 1 && std::abs(Velocity().y) < 2.5f && Position().x > 0.3f; };
    const struct {
        std::string ability, objects;
        Vector2 start;
        std::vector<KeyCode> keys;
        std::function<bool()> isInUse;
    } cases[] = {
        {R"({"type": "Crouch", "ID": 50})", "", {}, {DownArrow}, isLow},
        {R"({"type": "CrouchSlide", "ID": 50, "button": "Down"})", "", {}, {RightArrow, DownArrow}, isLow},
        {R"({"type": "ThePlayer.Dash", "ID": 50, "$type": "Incremental", "extraDashButton": "Fire", "crouch": true,
             "canTakeDamage": false})",
         "",
         {},
         {X},
         isUnhurtable},
        {R"({"type": "Hover", "ID": 50, "thrust": "Fire", "maintainThrust": 0.5})", "", {}, {X}, isRising},
        {R"({"type": "FlutterJump", "ID": 50, "flutterButton": "Fire"})", "", {0, 9}, {X, RightArrow}, isFloating},
        {R"({"type": "StaticFlying", "ID": 50, "enterButton": "Fire"})", "", {}, {X, UpArrow}, isRising},
        {R"({"type": "InfiniteWalk", "ID": 50, "button": "Fire", "changeOnInput": true})",
         "",
         {},
         {X},
         [&] { return Velocity().x > 0; }},
        {R"({"type": "Hide", "ID": 50, "button": "Fire", "hideMask": "Enemy"})",
         Target({0, 1}),
         {},
         {X},
         [&] { return hero->world.wasHiding; }},
        {R"({"type": "Ground"})",
         Surface("Friction", R"(, "$type": "Slide")"),
         {28, 1},
         {RightArrow},
         [&] { return Velocity().x > 5; }},
        {R"({"type": "ThePlayer.HighJump", "ID": 50})", Area(R"("force": 20)"), {}, {RightArrow}, isRising},
        {R"({"type": "HighFall", "ID": 20})", Block({-1, 0}, {1, 12}), {0, 12}, {RightArrow}, isUnhurtable},
        {slam, "", {0, 9}, {X}, isUnhurtable},
        {slopeSlide, slope, {2, 9.3f}, {RightArrow, DownArrow}, isUnhurtable},
        {R"({"type": "RailSlide", "ID": 50})", Surface("RailRight"), {20, 1}, {}, [&] { return Velocity().x == 20; }},
        {R"({"type": "BalanceBeam", "ID": 50, "beamTag": "Beam"})",
         beam,
         {0, 3},
         {RightArrow},
         [&] { return Velocity().x == 0; }},
        {R"({"type": "Ceiling", "ID": 50})",
         Block({-9, 4}, {9, 5}),
         {},
         {Space},
         [&] { return hero->world.wasOnCeiling && hero->world.onCeiling; }},
        {R"({"type": "Wall", "ID": 30})", Block({1, 0}, {3, 50}), {0, 9}, {RightArrow}, isFloating},
        {R"({"type": "Wall", "ID": 30, "cornerHang": {"cornerHang": true}})",
         Block({0.6f, 6}, {9, 20}),
         {0, 4.8f},
         {RightArrow},
         [&] { return Velocity().y == 0 && !OnGround() && Position().y > 4; }},
        {R"({"type": "Wall", "ID": 30, "$type": "Climb"})",
         Block({1, 0}, {3, 50}),
         {0, 9},
         {RightArrow, UpArrow},
         isRising},
        {pullUp,
         Block({0.6f, 0}, {9, 6}),
         {0, 4.5f},
         {RightArrow},
         [&] { return Get<Corvane::CorvaneSprite::SpriteEngineBase>("Hero").pause; }},
        {slantClimb, slantedWall, {}, {RightArrow, UpArrow}, [&] { return hero->world.box.up.x > 0.2f; }}};
    // The three ways to break into an ability: a pause that is opened and closed again, a push up
    // and to the left, and a reset of the level. The ability's keys stay down through all of them.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"pause", [&] { Tap(Escape, 20), Tap(Escape); }},
        {"knock-back",
         [&] {
             // The push-back is left unfinished after two frames; the wait of the final check has
             // to cover the rest of it.
             Get<ThePlayer::PushBack>("Hero").ActivatePushBack({.damageValue = -1, .direction = {-1, 1}}), Step(2);
         }},
        {"reset", [&] { WorldManager::get->ResetAll(); }}};

    for (const auto& [ability, objects, start, keys, isInUse] : cases) {
        for (const auto& [name, interrupt] : interruptions) {
            SCOPED_TRACE(name + (" of " + ability));
            SpawnWith(ability, objects, start);
            std::ranges::for_each(keys, [&](KeyCode key) { Press(key); });
            // The ability must be seen working first, or the checks after the interruption would
            // pass without having tested anything.
            ASSERT_TRUE(StepUntil(isInUse));
            interrupt();
            // A NaN or infinite position would otherwise be hidden by the move that follows.
            ASSERT_TRUE(Position().IsFinite());
            // Keys are let go before the hero is moved, so that the ability does not start again
            // out in the open.
            std::ranges::for_each(keys, [&](KeyCode key) { Release(key); });

            // Out in the open nothing is left to hold on to, so whatever lingers is a fault.
            hero->GetTransform().SetPositionXY({-50, 0.5f});
            Press(LeftArrow);
            // One plain walk proves several things together: full speed to the left, open to
            // damage, standing height, an upright body and the player's own layer. They may come
            // back at different times, so the test waits until they hold in the same frame.
            EXPECT_TRUE(StepUntil(
                [&] {
                    return Velocity().x == -10 && IsHurtable() && Height() == 2 && hero->world.box.up == Vector2::up &&
                           hero->Owner().Layer() == WorldManager::playerLayer;
                },
                3));
            EXPECT_FALSE(Get<Corvane::CorvaneSprite::SpriteEngineBase>("Hero").pause);
            Release(LeftArrow);
        }
    }
}

TEST_F(MovesTest, AHeroWithEveryMoveAllocatesNothing) {
    SpawnWith(fmt::format("{}, {}, {}, {}", pullUp, slam, slopeSlide, R"(
        {"type": "Wall", "ID": 29, "$type": "Climb", "exception": ["Wall"], "wallClimb": {"holdType": "HoldButton", "hold": "Up"},
         "cornerHang": {"cornerHang": true}, "rotateToWall": {"enable": true}},
        {"type": "Ground"}, {"type": "HighFall", "ID": 15}, {"type": "Ceiling", "ID": 40}, {"type": "RailSlide", "ID": 52},
        {"type": "BalanceBeam", "ID": 45, "button": "Fire", "beamTag": "Beam"}, {"type": "Crouch", "ID": 56, "crawl": true},
        {"type": "ThePlayer.Dash", "ID": 51, "extraDashButton": "Dash", "canDealDamage": true, "damageLayer": "Enemy"},
        {"type": "CrouchSlide", "ID": 55, "button": "Down", "height": 0.9}, {"type": "Hover", "ID": 61, "thrust": "Up"},
        {"type": "StaticFlying", "ID": 60, "enterButton": "Interact", "exitButton": "Jump"},
        {"type": "FlutterJump", "ID": 62, "flutterButton": "Jump"}, {"type": "InfiniteWalk", "ID": 70, "button": "Left"},
        {"type": "Hide", "ID": 65, "button": "Fire", "hideMask": "World"}, {"type": "ThePlayer.HighJump", "ID": 75})"),
              fmt::format("{}, {}, {}", Block({8, 0}, {9, 6}), Block({-9, 0}, {-8, 6}), Area(R"("force": 20)")));
    // Starts from the same place with the abilities reset, so the first and the second run go
    // through the same moves. Each direction is held while six keys are tapped for 20 frames,
    // which takes the hero to the wall on that side.
    const auto play = [&] {
        hero->GetTransform().SetPositionXY({});
        hero->ResetAbilities();
        for (const KeyCode held : {RightArrow, LeftArrow}) {
            Press(held);
            for (const KeyCode key : {DownArrow, E, Space, LeftShift, UpArrow, X}) Tap(key, 20);
            Release(held);
        }
    };
    // A first run, not counted, in which lists and caches can grow to the size they need. From
    // then on the same play must allocate nothing.
    play();
    EXPECT_EQ(AllocationsDuring(play), 0);
}

}  // namespace
