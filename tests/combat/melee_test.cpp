/*
 * Arms a hero with melee weapons written as JSON, sends key presses and checks the animation
 * signals, damage, position and velocity that follow. A test calls Arm first: it spawns the hero
 * with two targets, hangs the weapons under him and initializes his abilities. Presses, steps and
 * FinishAttack then drive the combo frame by frame. Weapon settings come from the JSON or are
 * changed on the component between presses.
 */
#include "combat/melee/melee.h"

#include "player/abilities/weapons/melee.h"
#include "weapon_fixture.h"

namespace Corvane::TaldorEngine {
namespace {

class MeleeTest : public WeaponTest {
protected:
    // The first attack names no damage and deals 1, so a full combo costs a target 1 + 2 + 4 = 7.
    static constexpr auto threeAttacks =
        R"("combo": [{"animationSignal": "one"}, {"animationSignal": "two", "damage": 2},
                                                      {"animationSignal": "three", "damage": 4}])";
    static constexpr auto guard = R"("block": {"canBlock": true, "input": "assets/input/dash", "blockSignal": "guard",
        "cancelCombo": true, "canDeflect": true, "canRecoil": true, "recoilTag": "Heavy"})";

    // The combo text goes last in the melee block and may carry more members after its list, such
    // as "hitToContinue". The members text must not be empty: a comma follows it, and nothing
    // before that comma would break the JSON. Doubled braces come out of fmt as single ones.
    static std::string Weapon(std::string_view name, std::string_view combo,
                              std::string_view members = R"("pause": false)") {
        return fmt::format(
            R"({{"name": "{0}", "position": [1, 1], "components": [{{"type": "BoxCollider", "isTrigger": true}},
            {{"type": "TaldorEngine.Melee", "meleeName": "{0}", "collider2DRef": ".", {2},
              "melee": {{"layer": "Enemy", "input": "assets/input/fire", {1}}}}}]}})",
            name, combo, members);
    }

    /// Two targets stand within reach.
    void Arm(const std::string& weapons) {
        // Some tests arm several times in a loop, so the counter gives each arming a template path
        // of its own: arms1, arms2 and so on.
        Provide(fmt::format("templates/arms{}", ++armings), fmt::format(R"({{"children": [{}]}})", weapons));
        Spawn({.components = R"({"type": "ThePlayer.Melee"})",
               .objects = fmt::format(R"({{"name": "Arms", "template": "templates/arms{}"}},)", armings) +
                          Target("A", {1.5f, 1}) + "," + Target("B", {1.5f, 1})});
        // The weapons hang under the hero before his abilities are initialized; Sword() relies on
        // the ability's list being filled after that.
        At("Arms").GetTransform().SetParent(&hero->GetTransform(), Keep::LocalPose);
        Abilities().Initialize(*hero);
        ability = Get<ThePlayer::Melee>("Hero");
        StepSeconds(1.1f);
    }

    // Gives the first weapon in the ability's list. Call it after Arm, and do not keep the
    // reference across another Arm, which replaces the ability.
    Melee& Sword() const { return *ability->melee.front(); }

    // Ends the running attack by a direct call instead of waiting for an animation, then steps a
    // frame so that a stored press can start the next attack.
    void FinishAttack() {
        ability->CompleteAttack();
        Step();
    }

    Ref<ThePlayer::Melee> ability;
    int armings = 0;
};

TEST_F(MeleeTest, PressesChainAttacksIfTheyAreNeitherTooEarlyNorTooLate) {
    Arm(Weapon("Sword", threeAttacks));
    Tap(KeyCode::X);
    StepSeconds(0.3f);
    Tap(KeyCode::X);
    FinishAttack();
    EXPECT_TRUE(Signal("two"));

    // This press comes right after "two" began, which is too early, so it is dropped and nothing
    // follows the attack. The combo keeps its place, though: the next press plays "three", not
    // "one".
    Tap(KeyCode::X);
    FinishAttack();
    EXPECT_FALSE(Signal("meleeCombo"));
    Tap(KeyCode::X);
    EXPECT_TRUE(Signal("three"));
    EXPECT_EQ(DamageTo("A"), 7);
    EXPECT_EQ(DamageTo("B"), 7);

    FinishAttack();
    StepSeconds(0.3f);
    EXPECT_FALSE(ability->MeleeAttackIsActive());
}

TEST_F(MeleeTest, TheFirstAttackThatFitsIsPlayed) {
    // The hero stands on the ground. A locked attack or a failed "OrSkip" condition hands over to
    // the second attack, while a failed "OrExit" condition ends the search, so nothing plays.
    const std::pair<const char*, const char*> cases[] = {
        {R"("isLocked": true)", "second"},
        {R"("condition": "MustBeInAirOrSkip")", "second"},
        {R"("condition": "MustBeCrouchingOrSkip")", "second"},
        {R"("condition": "MustBeOnGroundOrExit")", "first"},
        {R"("condition": "MustBeInAirOrExit")", ""},
    };
    for (const auto& [members, played] : cases) {
        Arm(Weapon(
            "Sword",
            fmt::format(R"("combo": [{{"animationSignal": "first", {}}}, {{"animationSignal": "second"}}])", members)));
        Tap(KeyCode::X);
        // Wrapping the expected name in std::string compares the text; two bare literals would be
        // compared by address.
        EXPECT_EQ(Signal("first") ? "first" : Signal("second") ? "second" : "", std::string(played)) << members;
    }
}

TEST_F(MeleeTest, ALoneAttackRestartsAfterAGapOrWaitsOutTheCoolDown) {
    const auto combo =
        R"("oneHitPerCombo": true, "combo": [{"animationSignal": "jab", "earlyNext": true, "earlyTime": 0.01}])";
    Arm(Weapon("Sword", combo));
    Tap(KeyCode::X);
    // Both targets are in reach, yet one hit per combo means their damage adds up to 1, whichever
    // of them took it.
    EXPECT_EQ(DamageTo("A") + DamageTo("B"), 1);
    // The repeated jab needs a frame without its signal before it restarts: off right after the
    // press, on again one step later.
    Tap(KeyCode::X);
    EXPECT_FALSE(Signal("jab"));
    Step();
    EXPECT_TRUE(Signal("jab"));

    Sword().coolDown = 1;
    Sword().ResetAll();
    Tap(KeyCode::X);
    EXPECT_FALSE(Signal("jab"));
    StepSeconds(1);
    Tap(KeyCode::X);
    EXPECT_TRUE(Signal("jab"));
}

TEST_F(MeleeTest, AMissEndsAComboThatMustHit) {
    Arm(Weapon("Sword", std::string(threeAttacks) + R"(, "hitToContinue": true, "earlyTime": 0)"));
    // Turns the hero to the left, away from both targets at x = 1.5, so the attack strikes
    // nothing.
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::X);
    FinishAttack();
    EXPECT_EQ(DamageTo("A"), 0);
    EXPECT_FALSE(ability->MeleeAttackIsActive());
}

TEST_F(MeleeTest, RecoilPushesBackAndLeavesTheWeaponInPlace) {
    Arm(Weapon("Sword", R"("combo": [{"canRecoilX": true}])"));
    // Twelve frames of recoil at 5 units a second move the hero to the left. He keeps facing
    // right, and the weapon keeps the local x of 1 that Weapon() gave it.
    Tap(KeyCode::X, 12);
    EXPECT_NEAR(Position().x, -5 * 12 * frameTime, 0.01);
    EXPECT_EQ(hero->signals.characterDirection, 1);
    EXPECT_EQ(Sword().GetTransform().LocalPosition().x, 1);
}

TEST_F(MeleeTest, AnAttackLiftsItsWielderAsItsKindOfVelocitySays) {
    // The first flag is checked right after the press, the second five frames after BeginVelY
    // gives the cue. In the last case the attack demands the ground and exits on a change of
    // state, so leaving the ground ends it and the cue no longer lifts.
    const struct {
        const char* members;
        bool risesAtOnce, risesAfterTheCue;
    } cases[] = {
        {R"("velYType": "AbsoluteVelocity")", true, true},
        {R"("velYType": "JumpVelocity")", true, false},
        {R"("velYType": "EventVelocity")", false, true},
        {R"("velYType": "AbsoluteVelocity", "condition": "MustBeOnGroundOrExit", "exitOnStateChange": true)", true,
         false},
    };
    for (const auto& [members, risesAtOnce, risesAfterTheCue] : cases) {
        Arm(Weapon("Sword", fmt::format(R"("combo": [{{"velY": 10, {}}}])", members)));
        Tap(KeyCode::X);
        EXPECT_EQ(Position().y > 0.1f, risesAtOnce) << members;
        Sword().BeginVelY(true);
        Step(5);
        EXPECT_EQ(Velocity().y == 10, risesAfterTheCue) << members;
    }
}

TEST_F(MeleeTest, AGuardCancelsTheComboDeflectsAndIsPushedBack) {
    Arm(Weapon("Sword", threeAttacks, guard));
    Tap(KeyCode::X);
    Press(KeyCode::LeftShift);
    Step();
    EXPECT_TRUE(Signal("guard"));

    // A guard that names no tag is pushed back by nobody, not even by the untagged.
    Sword().block.recoilTag = Name();
    At("A").SetTag(Name());
    // False means that the guard deflected the blow and no health was taken.
    EXPECT_FALSE(Health::IncrementHealth(At("A").GetTransform(), Sword().GetTransform(), -1, Vector2::left));
    StepSeconds(0.3f);
    EXPECT_NEAR(Position().x, 0, 0.01f);

    Sword().block.recoilTag = "Heavy"_name;
    At("A").SetTag("Heavy"_name);
    EXPECT_FALSE(Health::IncrementHealth(At("A").GetTransform(), Sword().GetTransform(), -1, Vector2::left));
    StepSeconds(0.3f);
    EXPECT_NEAR(Position().x, -1, 0.2f);

    Release(KeyCode::LeftShift);
    Step(2);
    EXPECT_FALSE(Signal("meleeCombo"));
}

TEST_F(MeleeTest, TheGuardsButtonNeitherAttacksNorJamsTheWeapon) {
    Arm(Weapon("Sword", threeAttacks, guard));
    Press(KeyCode::LeftShift);
    Step();
    // The guard button is let go while the weapon is paused. If the weapon still took it for held
    // after the pause, the press of X at the end would deal no damage.
    Sword().Pause(true);
    Release(KeyCode::LeftShift);
    Step(2);
    Sword().Pause(false);
    Sword().block.canBlock = false;
    Tap(KeyCode::LeftShift);
    EXPECT_EQ(DamageTo("A"), 0);
    Tap(KeyCode::X);
    EXPECT_EQ(DamageTo("A"), 1);
}

TEST_F(MeleeTest, TheWeaponWithMoreButtonsTakesOverAndCodeCanAttack) {
    Arm(Weapon("Sword", threeAttacks) + "," +
        Weapon("Club",
               R"("input2": "assets/input/up", "trigger2": "OnHold", "combo": [{"animationSignal": "smash"}])"));
    // Both weapons answer to X, but the Club also needs Up held. With both buttons down the Club
    // wins and the Sword is switched off.
    Press(KeyCode::UpArrow);
    Tap(KeyCode::X);
    EXPECT_TRUE(Signal("smash"));
    EXPECT_FALSE(At("Hero/Arms/Sword").IsActive());
    Release(KeyCode::UpArrow);
    Tap(KeyCode::X);
    EXPECT_TRUE(Signal("smash"));

    FinishAttack();
    // No key is pressed here; the call alone must bring the Sword back into play.
    Get<Melee>("Hero/Arms/Sword").Attack();
    Step();
    EXPECT_TRUE(Signal("one"));
}

}  // namespace
}  // namespace Corvane::TaldorEngine
