/*
 * Drops a hero into pools and walks him through teleports, with the whole scene running frame by
 * frame. Each fixture turns short JSON members into a stage, then the tests press keys and read
 * back position, signals and recorded events. Listeners are attached before the step that should
 * raise their event, because only what is raised afterwards gets recorded. Many checks depend on
 * what earlier lines of the same test left behind, so their order matters.
 */
#include "combat/teleports/teleport.h"
#include "combat/teleports/teleport_bonus.h"
#include "combat/water/water.h"
#include "core/level/world_manager.h"
#include "player/abilities/water/swim.h"
#include "presentation/camera/vantrel_2d_camera.h"
#include "support/hero_test.h"
#include "world/transitions/drevask.h"

namespace {

using namespace Corvane::TaldorEngine;
using Interactables::Water;

class WaterTest : public HeroTest {
protected:
    /// Calm, 20 wide and 5 deep, around x = 0.
    static std::string Pool(std::string_view name, float bottom, std::string_view members) {
        return fmt::format(R"({{"name": "{}", "position": [-10, {}], "components": [
            {{"type": "Interactables.Water", "createOnAwake": true, "wave": {{"amplitude": 0}}, {}}}]}})",
                           name, bottom, members);
    }
    // Swim is switched with Down, the key that the dive in the first test holds. The height is
    // measured from the ground, not from the surface of the pool.
    void Drop(const std::string& pools, float height) {
        Spawn({.components = R"({"type": "ThePlayer.Jump", "ID": 100},
                                {"type": "ThePlayer.Swim", "ID": 20, "switchButton": "Down"})",
               .objects = pools,
               .position = {0, height}});
    }
};

TEST_F(WaterTest, AFloaterSettlesDivesSurfacesAndJumpsOut) {
    Drop(Pool("Pool", 0, R"("canSwitch": "Yes")"), 7);
    // The hero starts at 7, above the surface at 5, so both lists are in place before he falls in.
    const auto& entries = Listen(Get<ThePlayer::Swim>("Hero").onEnter);
    const auto& exits = Listen(Get<ThePlayer::Swim>("Hero").onExit);
    bool exitSawTheSwim = false;
    Get<ThePlayer::Swim>("Hero").onExit.Add(
        *hero, [&](Corvane::ImpactPacket&) { exitSawTheSwim = Signal("inWater") && Signal("floating"); });
    StepSeconds(6);
    EXPECT_NEAR(Position().y, 5 - 1.2, 0.15) << "the surface crosses its box at 0.6 of the height";
    EXPECT_TRUE(Signal("floating"));

    // Down changes floating into swimming and Space brings him back to the surface. Neither counts
    // as a new entry, which is why the list still holds one packet afterwards.
    Tap(KeyCode::DownArrow, 60);
    EXPECT_TRUE(Signal("swimming"));
    Tap(KeyCode::Space);
    ASSERT_TRUE(StepUntil([&] { return Signal("floating"); }));
    StepSeconds(5);
    EXPECT_EQ(entries.size(), 1);
    Tap(KeyCode::Space);
    EXPECT_EQ(exits.size(), 1);
    EXPECT_TRUE(exitSawTheSwim) << "the exit is raised before the swim is cleared";
    EXPECT_FALSE(Signal("inWater"));
    EXPECT_TRUE(StepUntil([&] { return Position().y > 5.3f; }, 1));
}

TEST_F(WaterTest, AnAbilityKeptOnAChildNamesItselfOnEntryAndTheBodyOnExit) {
    Spawn({.components = R"({"type": "ThePlayer.Jump", "id": "jump", "ID": 100})",
           .player = R"("ability": ["#jump", "#swim"])",
           .objects = Pool("Pool", 0, R"("swimType": "Float")"),
           .children = R"({"name": "Kit", "components": [{"type": "ThePlayer.Swim", "id": "swim", "ID": 20}]})",
           .position = {0, 7}});
    // The swim sits on the child and the hero refers to it by id. The two packets therefore carry
    // different transforms: the child's on entry and the hero's on exit.
    auto& swim = Get<ThePlayer::Swim>("Hero/Kit");
    const auto& entries = Listen(swim.onEnter);
    const auto& exits = Listen(swim.onExit);
    StepSeconds(3);
    Tap(KeyCode::Space);

    ASSERT_EQ(entries.size(), 1);
    ASSERT_EQ(exits.size(), 1);
    EXPECT_EQ(entries[0].transform.Get(), &swim.GetTransform());
    EXPECT_EQ(exits[0].transform.Get(), &hero->GetTransform());
}

TEST_F(WaterTest, ASwimmerStaysInItsOwnPoolUnderAnotherAndFallsWhenItIsGone) {
    // The surfaces are at 25 and 5, and the hero starts at 2.5 inside the lower pool. The pools
    // have different swim types, so the swimming signal also tells which of them he is in.
    Drop(Pool("Upper", 20, R"("swimType": "Float")") + "," + Pool("Lower", 0, R"("swimType": "Swim")"), 2.5f);
    StepSeconds(0.5f);
    EXPECT_TRUE(Signal("swimming"));
    EXPECT_GT(Position().y, 1);
    // Switching the pool off has to end the swim by itself, since the hero never crosses an edge
    // of the water. Half a second is then enough to drop him to the ground.
    At("Lower").SetActive(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(Signal("inWater"));
    EXPECT_TRUE(OnGround());
}

TEST_F(WaterTest, ASplashSpreadsAndAResetStillsIt) {
    Drop(Pool("Pool", 20, R"("particles": 20)"), 0);
    Water& pool = Get<Water>("Pool");
    // A reference to the live points, so the checks below see each change without fetching the
    // list again.
    const std::vector<Interactables::Point>& points = pool.wave.dynamicWave;
    pool.ApplyImpact(1, -3, 3);
    EXPECT_EQ(points[0].velocity, -1);
    EXPECT_EQ(points[3].velocity, -1);
    EXPECT_EQ(points[4].velocity, 0);

    // The spring moves point 3 by -0.96, and a fifth of that passes on.
    pool.wave.Execute(25, 5);
    EXPECT_NEAR(points[4].y, 25 - 0.192, 1e-4);
    EXPECT_NEAR(points[4].velocity, -0.192, 1e-4);
    // The reset has to clear the velocity as well as the height, or the spring would set the
    // surface moving again on the next step.
    WorldManager::get->ResetAll();
    EXPECT_EQ(points[3].y, 25);
    EXPECT_EQ(points[3].velocity, 0);
}

TEST_F(WaterTest, EveryQuadOfAWideRebuiltPoolHasItsOwnColor) {
    Drop(Pool("Pool", 20, R"("particles": 400, "waterBatch": {"crestColor": "#ff0000"})"), 0);
    Get<Water>("Pool").CreateWaves();
    Interactables::WaterBatch::Run();
    const Platform::QueuedDraw& draw = Platform::DrawQueue::Draws().back();
    const auto colors = draw.properties.GetVectors("_Color"_name);
    // The 400 particles make 1200 quads, three for each. CreateWaves runs a second time here, so
    // quads left over from the first build would show up as a larger count. The colors must match
    // the poses in number, because each quad reads its own.
    ASSERT_EQ(draw.poses.size(), 1200);
    ASSERT_EQ(colors.size(), 1200);
    EXPECT_EQ(Platform::ToColor(colors.back()), Color(1, 0, 0));
}

class TeleportTest : public HeroTest {
protected:
    /// "A" at x = 3 and "B" at x = 30 lead to each other, and the hero walks into "A" under a following camera.
    void Enter(std::string_view type, std::string_view members) {
        // Builds one end of the pair. Its trigger is 2 wide and centred on x, so "A" covers 2 to 4
        // and the walk below stops just inside it.
        const auto end = [&](char name, char other, float x) {
            return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [
                {{"type": "BoxCollider", "size": [2, 2], "offset": [0, 1], "isTrigger": true}},
                {{"type": "Interactables.{}", "destination": "{}", "layerMask": "Player",
                  "input": "assets/input/up", {}}}]}})",
                               name, x, type, other, members);
        };
        StartUp();
        constexpr auto camera = R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"},
            {"type": "Vantrel2DCamera", "targetTransform": "Hero"}]})";
        Spawn({.objects = end('A', 'B', 3) + "," + end('B', 'A', 30) + "," + camera});
        // Only trips that start at "A" are recorded. A return from "B" would show in the position
        // instead, so tests that rule one out check both.
        trips = &Listen(Get<Interactables::TeleportBase>("A").onTeleport);
        Press(KeyCode::RightArrow);
        ASSERT_TRUE(StepUntil([&] { return Position().x > 2; }));
        Release(KeyCode::RightArrow);
    }
    // Tries a short walk to the left and reports whether the hero moved. It shifts him when it
    // succeeds, so exact positions have to be checked before the call.
    bool HasControl() {
        const float x = Position().x;
        Tap(KeyCode::LeftArrow, 3);
        return Position().x < x;
    }

    const std::vector<Corvane::ImpactPacket>* trips = nullptr;
};

TEST_F(TeleportTest, AnArrivalStaysUntilItEntersAgain) {
    Enter("Teleport", R"("$type": "Automatic")");
    StepSeconds(1);
    EXPECT_NEAR(Position().x, 30, 0.5);
    // The hero arrives inside the trigger of "B", which must not send him back. He walks out to
    // the right first, because only a fresh entry from outside starts the trip to "A".
    Tap(KeyCode::RightArrow, 30);
    Press(KeyCode::LeftArrow);
    EXPECT_TRUE(StepUntil([&] { return Position().x < 5; }, 1));
}

TEST_F(TeleportTest, AHeldButtonMakesOneTripAndAResetCancelsADelayedOne) {
    Enter("Teleport", R"("$type": "Button", "delay": 0.5)");
    // The button stays down long after the 0.5 s delay has passed, so it is still held when the
    // hero arrives in "B". That must not count as a press there.
    Tap(KeyCode::UpArrow, 120);
    Step(3);
    EXPECT_EQ(trips->size(), 1);
    EXPECT_EQ(Position().x, 30);

    Tap(KeyCode::UpArrow, 5);
    // The reset falls inside the delay, so the pending trip is dropped. The longer tap afterwards
    // shows that the same teleport still works.
    WorldManager::get->ResetAll();
    StepSeconds(1);
    EXPECT_EQ(Position().x, 30);
    Tap(KeyCode::UpArrow, 60);
    EXPECT_EQ(Position().x, 3);
}

TEST_F(TeleportTest, ADelayIsTheOneThatTheTeleportWokeWith) {
    Enter("Teleport", R"("$type": "Button", "delay": 0.5)");
    // With the new value the trip would take 5 s, so an arrival within about one second shows that
    // the 0.5 s read at waking still applies.
    Get<Interactables::TeleportBase>("A").delay = 5;
    Tap(KeyCode::UpArrow, 5);
    StepSeconds(1);
    EXPECT_EQ(Position().x, 30);
}

TEST_F(TeleportTest, AnEventSendsWhatItNamesThrough) {
    Enter("Teleport",
          R"("$type": "Button", "onTriggerEnter": [{"target": "A", "call": "TeleportNow", "with": "Hero"}])");
    StepSeconds(0.5f);
    EXPECT_NEAR(Position().x, 30, 0.5);
}

TEST_F(TeleportTest, ADoorReachedInAFadeDoesNotSendThePlayerBack) {
    Enter("TeleportBonus", R"("$type": "Automatic")");
    EXPECT_FALSE(HasControl());
    StepSeconds(4);
    EXPECT_EQ(trips->size(), 1);
    EXPECT_EQ(Position().x, 30);
    EXPECT_TRUE(HasControl());
}

TEST_F(TeleportTest, ADoorLetsTheCameraFollowWhenItCentresItAndNotAgainAtItsEnd) {
    Enter("TeleportBonus", R"("$type": "Automatic")");
    auto& camera = Get<Corvane::GameCamera>("Camera");
    // Whatever stops the camera once it is centred, such as a cinematic, keeps it stopped.
    Drevask::Get->AfterSceneLoad.Add(camera, [&camera] { camera.PauseFollowMechanics(true); });
    StepSeconds(4);
    ASSERT_EQ(Position().x, 30);
    // Taken after the trip has finished. Had the door released the camera again at its end, the
    // camera would follow the walk to the right and leave this value.
    const float centred = PositionOf("Camera").x;
    EXPECT_NEAR(centred, 30, 2);
    Tap(KeyCode::RightArrow, 60);
    EXPECT_GT(Position().x, 32);
    EXPECT_EQ(PositionOf("Camera").x, centred);
}

TEST_F(TeleportTest, ADoorIsSpentOnlyByUseAndGivesControlBackWhateverInterruptsIt) {
    Enter("TeleportBonus", R"("$type": "Button", "DisableDoorInput": true)");
    auto& door = Get<Interactables::TeleportBonus>("A");
    // With an empty mask the door accepts nobody, so a press must leave its collider enabled. Once
    // the mask is back, the same press uses the door and its collider is switched off.
    const LayerMask players = std::exchange(door.layerMask, {});
    Tap(KeyCode::UpArrow, 5);
    EXPECT_TRUE(Get<Collider>("A").IsEnabled());
    door.layerMask = players;
    Tap(KeyCode::UpArrow, 5);
    EXPECT_FALSE(Get<Collider>("A").IsEnabled());

    // Three interruptions hit the trip together: the static reset, the door's object going
    // inactive and a paused world. The hero must still reach 30, with both working flags cleared
    // and control given back.
    Interactables::TeleportBonus::ResetAll();
    At("A").SetActive(false);
    WorldManager::get->Pause();
    StepSeconds(4);
    WorldManager::get->Unpause();
    EXPECT_FALSE(door.CoroutineWorking || Drevask::Get->isWorking);
    EXPECT_EQ(Position().x, 30);
    EXPECT_TRUE(HasControl());
}

}  // namespace
