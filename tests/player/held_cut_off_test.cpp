/*
 * Runs a table of player abilities that take hold of something, breaks each hold off half way and
 * checks one common end state. For a case and a cut, the test spawns a new stage, starts the hold,
 * asserts that it is under way, applies the cut, runs the case's own ending and steps on before
 * the check. That order matters: the cut must land while the hold lasts, and the check must come
 * after a knock-back has worn off. The stage carries the props of the whole table, so one set of
 * final checks serves all cases.
 */
#include "ai/characters/ai_fsm.h"
#include "core/level/world_manager.h"
#include "platform/render/sprite_renderer.h"
#include "player/abilities/blocks/pick_and_throw.h"
#include "player/abilities/blocks/push_block.h"
#include "player/abilities/creatures/find_ai.h"
#include "player/abilities/creatures/gulpa_tongue.h"
#include "player/abilities/damage/push_back.h"
#include "player/abilities/riding/cannon.h"
#include "player/abilities/riding/passenger.h"
#include "support/hero_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane::TaldorEngine;
using namespace Corvane::TaldorEngine::ThePlayer;
using AI::AIFSM;

/// Each ability that holds the player or an AI, cut off half way by a pause, a knock-back or a level reset: once the
/// cut is over, and the ability has been let finish, nothing may be left blocked, hidden, unhurtable or switched off.
class HeldCutOffTest : public HeroTest {
protected:
    // The order must match cutNames in the test, which is indexed by the enumerator's value:
    // LevelReset is 2 and reads "a level reset".
    enum class Cut { Pause, KnockBack, LevelReset };

    struct Case {
        std::string_view name;
        std::function<void()> start;   ///< Until the hold is under way.
        std::function<bool()> holds;   ///< It is.
        std::function<void()> finish;  ///< Lets it end, if the cut did not.
        std::vector<Cut> cuts;
    };

    // GoogleTest calls this once before the test body, and the body calls it again for each case
    // and cut, so that no run inherits what the last one left. The places matter to the table: the
    // crate's near side is at x = 2 - 0.5 = 1.5, and the bug at x = -2.5 lies within FindAI's
    // radius of 3 from a hero at the origin.
    void SetUp() override {
        Spawn({.components = R"({"type": "ThePlayer.PushBack", "ID": 10, "pushTime": 0.2, "distanceX": 1},
                 {"type": "Cannon", "ID": 5}, {"type": "Passenger", "ID": 8, "vehicleLayer": "Default", "exit": "Interact"},
                 {"type": "PushBlock", "ID": 55}, {"type": "PickAndThrow", "ID": 50, "grabButton": "Fire", "dropButton": "Down"},
                 {"type": "GulpaTongue", "ID": 60, "layer": "Enemy", "button": "Dash", "tongue": "./Tongue", "tongueTip": "./Tip",
                  "speed": 4, "tongueLength": 6},
                 {"type": "FindAI", "ID": 65, "button": "Interact", "radius": 3, "newState": "Called", "time": 1, "delay": 1, "signal": "calling"},
                 {"type": "SpriteRenderer", "sprite": "builtin/white"}, {"type": "Health", "currentValue": 9, "maxValue": 9})",
               .objects = R"({"name": "Barrel", "position": [-20, 1]},
                 {"name": "Cart", "layer": "Default", "position": [20, 0], "components": [
                   {"type": "BoxCollider", "size": [2, 1], "offset": [0, 0.5]},
                   {"type": "Player", "inputs": {"inputSO": ["assets/input/left", "assets/input/right"]}},
                   {"type": "Vehicle", "passengerPosition": [0, 1]}]},
                 {"name": "Crate", "tag": "Block", "layer": "Platform", "position": [2, 0], "components": [
                   {"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5]},
                   {"type": "AIFSM", "root": {}, "world": {"collideWorldOnly": true},
                    "state": [{"stateName": "Rest"}]}]},
                 {"name": "Bug", "layer": "Enemy", "position": [-2.5, 0], "components": [
                   {"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5], "isTrigger": true},
                   {"type": "CapturedByGulpa", "weapon": -1},
                   {"type": "AIFSM", "root": {}, "state": [{"stateName": "Roam"}, {"stateName": "Called"},
                     {"stateName": "Captured"}, {"stateName": "Killed"}]}]})",
               .children = R"({"name": "Tongue", "active": false, "position": [0.5, 1],
                                "components": [{"type": "SpriteRenderer", "sprite": "builtin/white"}]},
                              {"name": "Tip", "active": false})"});
    }

    // On return the world runs again, but a knock-back is only two frames old: with a pushTime of
    // 0.2, about 12 frames at 60 a second, it is still going on while the case's finish runs.
    void Apply(Cut cut) {
        switch (cut) {
            case Cut::Pause:
                WorldManager::get->Pause();
                // E and Down are the keys with which the table ends a ride and a carry, so they
                // are tapped here while the world stands still. Those cases tap them again in
                // their finish, once it runs.
                Tap(KeyCode::E);
                Tap(KeyCode::DownArrow);
                Step(5);
                WorldManager::get->Unpause();
                break;
            case Cut::KnockBack: {
                Corvane::ImpactPacket impact;
                impact.damageValue = -1;
                impact.direction = Vector2::right;
                Get<PushBack>("Hero").ActivatePushBack(impact);
                break;
            }
            case Cut::LevelReset: WorldManager::get->ResetAll(); break;
        }
        Step(2);
    }

    // Looks at the whole stage whichever ability was in use, since a hold can leave its mark on
    // the hero, the crate, the bug or the tongue.
    void ExpectAllFree(const std::string& label) {
        EXPECT_FALSE(hero->inputs.block) << label;
        EXPECT_FALSE(Abilities().onVehicle) << label;
        EXPECT_TRUE(Get<Platform::SpriteRenderer>("Hero").IsEnabled()) << label;
        EXPECT_FALSE(Get<Health>("Hero").cantTakeDamage()) << label;
        EXPECT_FALSE(Get<Cannon>("Hero").IsLoaded() || Get<Cannon>("Hero").IsFlying()) << label;
        EXPECT_EQ(At("Crate").Layer(), WorldManager::platformLayer) << label;
        EXPECT_FALSE(Get<AIFSM>("Crate").root->pauseCollision) << label;
        // A caught bug may be gone, which is a proper end. One that is still active needs both its
        // AI and its collider on, or it would stand there inert.
        EXPECT_TRUE(!At("Bug").IsActive() ||
                    (Get<AIFSM>("Bug").IsEnabled() && Get<Platform::BoxCollider>("Bug").IsEnabled()))
            << label;
        EXPECT_FALSE(At("Hero/Tongue").IsActive() || At("Hero/Tip").IsActive()) << label;
    }

    // Makes the hold by hand: input blocked, damage off, sprite hidden, and then the Cannon told
    // to follow the barrel. In the barrel case the test itself undoes none of the three, so the
    // code under test has to, after a cut or once the barrel is destroyed.
    void LoadCannon() {
        hero->BlockInput(true);
        Get<Health>("Hero").CanTakeDamage(false);
        Get<Platform::SpriteRenderer>("Hero").SetEnabled(false);
        Get<Cannon>("Hero").Follow(At("Barrel").GetTransform());
        Step(2);
    }
    // Gives back damage and sprite before the shot but leaves the input blocked, so freeing it is
    // left to the flight's end or the cut. The direction has length 1, as 0.36 + 0.64 = 1.
    void FireCannon() {
        LoadCannon();
        Get<Health>("Hero").CanTakeDamage(true);
        Get<Platform::SpriteRenderer>("Hero").SetEnabled(true);
        Get<Cannon>("Hero").Activate(Vector2(0.6f, 0.8f), 15, 1, 0);
        Step(10);
    }
};

TEST_F(HeldCutOffTest, NothingStaysBlockedHiddenOrSwitchedOff) {
    using enum Cut;
    constexpr std::string_view cutNames[] = {"a pause", "a knock-back", "a level reset"};
    const Case cases[] = {
        {"in the barrel",
         [this] { LoadCannon(); },
         [this] { return Get<Cannon>("Hero").IsLoaded(); },
         [this] { Platform::Scene::Destroy(At("Barrel")); },
         {Pause, LevelReset}},
        {"in flight",
         [this] { FireCannon(); },
         [this] { return Get<Cannon>("Hero").IsFlying(); },
         [this] { StepUntil([this] { return !Get<Cannon>("Hero").IsFlying(); }); },
         {Pause, LevelReset}},
        {"riding",
         [this] {
             // The cart's collider is 1 high from y = 0, so its top is at 1 and the hero drops
             // onto it from 2.
             At("Hero").GetTransform().SetPosition({20, 2, 0});
             StepUntil([this] { return Get<Passenger>("Hero").Riding(); }, 1);
             Step();
         },
         [this] { return hero->inputs.block && Abilities().onVehicle; },
         [this] { Tap(KeyCode::E); },
         {Pause, KnockBack, LevelReset}},
        {"pushing",
         [this] {
             // The key is still down when start returns, so the cut strikes while the hero walks
             // into the crate; finish lets go.
             Press(KeyCode::RightArrow);
             Step(30);
         },
         [this] { return Signal("pushBlock"); },
         [this] { Release(KeyCode::RightArrow); },
         {KnockBack, LevelReset}},
        {"carrying",
         [this] {
             Press(KeyCode::X);
             Press(KeyCode::RightArrow);
             // Waits for the state rather than for a number of frames, because the crate has to be
             // reached and lifted first. The carry then goes on without either key.
             StepUntil([this] { return Get<PickAndThrow>("Hero").State() == PickAndThrow::PickState::Holding; }, 2);
             Release(KeyCode::X);
             Release(KeyCode::RightArrow);
         },
         [this] { return At("Crate").Layer() == Platform::ContactFilter::unseenLayer; },
         [this] { Tap(KeyCode::DownArrow); },
         {Pause, KnockBack, LevelReset}},
        {"dragging a catch",
         [this] {
             // Two frames to the left turn the hero towards the bug before the tongue goes out.
             // Retract is the way back, when the bug already hangs on the tongue.
             Press(KeyCode::LeftArrow);
             Step(2);
             Release(KeyCode::LeftArrow);
             Tap(KeyCode::LeftShift);
             StepUntil([this] { return Get<GulpaTongue>("Hero").GetState() == GulpaTongue::State::Retract; }, 3);
             Step(2);
         },
         [this] { return !Get<AIFSM>("Bug").IsEnabled() && At("Hero/Tongue").IsActive(); },
         [this] { StepSeconds(2); },
         {Pause, KnockBack, LevelReset}},
        {"calling",
         [this] {
             Tap(KeyCode::E);
             Step(10);
         },
         [this] { return Signal("calling"); },
         [this] { StepSeconds(1.5f); },
         {Pause, KnockBack, LevelReset}},
    };
    for (const Case& each : cases) {
        for (const Cut cut : each.cuts) {
            SetUp();
            const std::string label = fmt::format("{}, cut by {}", each.name, cutNames[static_cast<int>(cut)]);
            each.start();
            // A hold that never began would pass all the later checks, as nothing would have been
            // held. A failure here ends the whole test, so the cases after it do not run.
            ASSERT_TRUE(each.holds()) << label;
            Apply(cut);
            // Runs even if the cut has already ended the hold, so a finish must also suit a hero
            // that is free, such as a tap of Down with nothing carried.
            each.finish();
            // Half a second outlasts the knock-back's 0.2 and lets an ending settle before the
            // check.
            Step(30);
            ExpectAllFree(label);
        }
    }
}

}  // namespace
