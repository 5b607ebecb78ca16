/*
 * Puts the hero on an object of the Objects course, interrupts the ride and checks that the hero
 * still obeys the keys. Each row of a table gives a start position, a script that ends in the
 * middle of the ride and the object to take away. The fixture loads the course and unpauses it;
 * the test then plays the row, lets go of the keys, applies the interruption and asks HasControl.
 * Two instantiations choose the pairs, because pausing an ability makes sense only for the rows
 * that name one.
 */
#include "core/level/world_manager.h"
#include "player/abilities/climbing/ladder_climb.h"
#include "player/abilities/climbing/rope_swing.h"
#include "player/abilities/climbing/ziplining.h"
#include "player/abilities/water/swim.h"
#include "player/player.h"
#include "support/scene_test.h"
#include "world/transitions/drevask.h"

namespace {

using namespace Corvane::TaldorEngine;

using HeldBy = ThePlayer::Ability* (*)(SceneObject& hero);

// Turns an ability type into a plain function pointer that the table can store, since the hero it
// is looked up on exists only once a scene has loaded.
template <class T>
ThePlayer::Ability* Ability(SceneObject& hero) {
    return &hero.Require<T>();
}

/// Where the hero starts, what it does to take hold of an object, the object that is then taken away, and the ability
/// of the hero's that holds it, if any.
struct Ride {
    // Becomes the first part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    Vector2 start;
    const char* script;  ///< Ends once the hero holds the object, or is in the middle of using it.
    const char* object;
    HeldBy heldBy = nullptr;
};

// Many scripts end with an arrow key still down, which ReleaseAll clears afterwards. Rows without
// a last entry, such as Bridge and Portal, leave heldBy null and so stay out of the AbilityPause
// cases.
const Ride rides[] = {
    {"Bridge",
     {12, 1},
     "key RightArrow down\nwait-until Hero:Player.world.onBridge == true within 60\nwait 20",
     "Bridge"},
    {"Rope",
     {31, 0},
     "key RightArrow down\nwait 8\nkey Space down\nwait 20\nkey Space up\n"
     "wait-until Hero:RopeSwing.onRope == true within 60\nwait 30",
     "Rope",
     Ability<ThePlayer::RopeSwing>},
    {"ClimbingRope",
     {44.5f, 4},
     "wait-until Hero:RopeSwing.onRope == true within 30\nkey UpArrow down\nwait 20",
     "Climbing rope",
     Ability<ThePlayer::RopeSwing>},
    {"HighZipLine",
     {66, 10},
     "key RightArrow down\nkey Space down\nwait 15\nkey Space up\n"
     "wait-until Hero:Ziplining.zip.active == true within 60\nwait 30",
     "High zip line",
     Ability<ThePlayer::Ziplining>},
    {"LowZipLine",
     {93, 0},
     "key RightArrow down\nwait-until Hero:Transform.position.x > 94.8 within 60\nkey Space down\nwait 15\n"
     "key Space up\nwait-until Hero:Ziplining.zip.active == true within 60\nwait 30",
     "Low zip line",
     Ability<ThePlayer::Ziplining>},
    {"StackedLadders",
     {62.4f, 0},
     "key UpArrow down\nwait-until Hero:LadderClimb.onLadder == true within 30\n"
     "wait-until Hero:Transform.position.y > 6 within 120",
     "Upper ladder",
     Ability<ThePlayer::LadderClimb>},
    {"MovingLadder",
     {126.3f, 0},
     "key UpArrow down\nwait-until Hero:LadderClimb.onLadder == true within 300\n"
     "wait-until Lift:Transform.position.y > 5 within 300",
     "Lift",
     Ability<ThePlayer::LadderClimb>},
    {"Fence",
     {139, 8},
     "key UpArrow down\nwait-until Hero:LadderClimb.onLadder == true within 30\nwait 20\nkey UpArrow up\n"
     "key RightArrow down\nwait-until Hero:LadderClimb.hasFlipped == true within 120",
     "Fence",
     Ability<ThePlayer::LadderClimb>},
    {"RoundPond",
     {-4, 2},
     "wait-until Hero:Swim.inWater == true within 60\nwait 30",
     "Round pond",
     Ability<ThePlayer::Swim>},
    {"UpperPool",
     {160, 9},
     "wait-until Hero:Swim.inWater == true within 60\nwait 30",
     "Upper pool",
     Ability<ThePlayer::Swim>},
    {"LowerPool",
     {172, 1},
     "wait-until Hero:Swim.inWater == true within 60\nwait 30",
     "Lower pool",
     Ability<ThePlayer::Swim>},
    {"Portal",
     {185, 0},
     "key RightArrow down\nwait-until Hero:Transform.position.x > 195 within 120\n"
     "wait-until Hero:Transform.position.x > 198 within 60",
     "Portal B"},
    {"Door", {203, 0}, "key UpArrow down\nwait-until Drevask:Drevask.isWorking == true within 30\nwait 20", "Door A"},
    {"Grass", {217, 0}, "key RightArrow down\nwait-until Hero:Transform.position.x > 224 within 120", "Grass"},
    {"Crate",
     {238, 0},
     "key RightArrow down\nwait-until Crate/Coins:SceneObject.active == true within 120\nkey RightArrow up\nwait 20",
     "Crate"},
};

// The order is tied to CaseName, which uses the value as an index: Pause is 0 and gives "Paused",
// AbilityPause is 3 and gives "LetGo".
enum class Interruption { Pause, Reset, Disable, AbilityPause };

class ObjectsInterruptedTest : public SceneTest, public testing::WithParamInterface<std::tuple<Ride, Interruption>> {
protected:
    ObjectsInterruptedTest() {
        StartUp();
        LoadScene("scenes/courses/Objects");
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap\nwait 40"));
    }

    // Lifts the keys a ride's script can leave down and steps once, so that the game sees them up
    // before the interruption comes.
    void ReleaseAll() {
        for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::Space})
            Release(key);
        Step();
    }

    /// Whether the hero answers the buttons, once a door's fade, which holds them, is over: a jump with Left takes it
    /// off whatever it holds and to the left, and Right then brings it back.
    bool HasControl() {
        // The wait is bounded and its result ignored: a fade that never ends shows up below as
        // keys without effect.
        StepUntil([] { return !Drevask::Get->isWorking; }, 4);
        const float before = PositionOf("Hero").x;
        Press(KeyCode::LeftArrow);
        Tap(KeyCode::Space);
        Step(18);
        Release(KeyCode::LeftArrow);
        const float left = PositionOf("Hero").x;
        Tap(KeyCode::RightArrow, 20);
        // Both ways must cover more than 0.3 units. From x = 12 the hero has to get below 11.7,
        // and if it lands at 11 it has to come back past 11.3.
        return left < before - 0.3f && PositionOf("Hero").x > left + 0.3f;
    }
};

TEST_P(ObjectsInterruptedTest, TheHeroStaysControllable) {
    const auto& [ride, interruption] = GetParam();
    At("Hero").GetTransform().SetPositionXY(ride.start);
    Step();
    ASSERT_TRUE(PlayScript(ride.script)) << "the hero could not take hold of it";
    ReleaseAll();

    switch (interruption) {
        case Interruption::Pause:
            WorldManager::get->Pause();
            StepSeconds(1);
            WorldManager::get->Unpause();
            break;
        case Interruption::Reset: WorldManager::get->ResetAll(); break;
        case Interruption::Disable: At(ride.object).SetActive(false); break;
        // Calls through heldBy without a check, so this interruption may be combined only with the
        // rows from HeldRides.
        case Interruption::AbilityPause: ride.heldBy(At("Hero"))->Pause(true); break;
    }
    EXPECT_TRUE(HasControl());
}

// Joins both halves of the parameter, so the Rope row with Reset is named "RopeReset". A new
// interruption needs a suffix here too, or at() throws.
std::string CaseName(const testing::TestParamInfo<std::tuple<Ride, Interruption>>& info) {
    constexpr std::array names{"Paused", "Reset", "Disabled", "LetGo"};
    return fmt::format("{}{}", std::get<0>(info.param).name, names.at(static_cast<int>(std::get<1>(info.param))));
}

// Fifteen rides with three interruptions make 45 cases. AbilityPause is left out because five of
// the rides have no ability to pause.
INSTANTIATE_TEST_SUITE_P(Objects, ObjectsInterruptedTest,
                         testing::Combine(testing::ValuesIn(rides),
                                          testing::Values(Interruption::Pause, Interruption::Reset,
                                                          Interruption::Disable)),
                         CaseName);

// The member pointer itself serves as the condition: a null heldBy counts as false, which leaves
// ten of the fifteen rides.
std::vector<Ride> HeldRides() {
    std::vector<Ride> held;
    std::ranges::copy_if(rides, std::back_inserter(held), &Ride::heldBy);
    return held;
}

// A second instantiation of the same suite needs a prefix of its own, here HeldObjects, to keep
// the full test names apart.
INSTANTIATE_TEST_SUITE_P(HeldObjects, ObjectsInterruptedTest,
                         testing::Combine(testing::ValuesIn(HeldRides()), testing::Values(Interruption::AbilityPause)),
                         CaseName);

}  // namespace
