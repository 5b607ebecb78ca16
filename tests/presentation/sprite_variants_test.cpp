/*
 * Checks the engines that play through a skeleton, an animator or a UI image instead of a sprite
 * renderer. LoadFigure builds a small skeleton whose hand position follows from the time played,
 * so a test can read the time from where the hand is. Other tests write their own scene, and the
 * last loads a scene of the game. The numbers of steps rest on 60 frames to the second and must
 * change along with that rate.
 */
#include "platform/content/assets.h"
#include "platform/ui/graphics/image.h"
#include "presentation/sprites/sprite_engine.h"
#include "presentation/sprites/variants/sprite_engine_animator.h"
#include "presentation/sprites/variants/sprite_engine_skeletal.h"
#include "support/scene_test.h"

namespace Corvane::CorvaneSprite {
namespace {

using Platform::Animator, Platform::SkeletonAnimation;

class SpriteVariants : public SceneTest {
protected:
    /// An arm one unit long that swings from 0 to 90 degrees in the second that "swing" lasts.
    void LoadFigure(std::string_view packets) {
        // Rotation keys are pairs of time and degrees. With "eased" off the angle grows evenly, so
        // after t seconds of the first loop the arm stands at 90t degrees, and the hand at x = 2 +
        // cos, y = sin, as the figure stands at x = 2.
        Provide("assets/figure", R"({"type": "SkeletonData",
            "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [1, 0]}],
            "attachments": [{"bone": "hand", "sprite": "builtin/white"}],
            "animations": [{"name": "idle"}, {"name": "rise", "length": 0.25},
              {"name": "swing", "eased": false, "events": [[0, "start"], [0.5, "hit"]],
               "parts": {"arm": {"rotation": [[0, 0], [1, 90]]}}}]})");
        // The packets go into the "animations" list as comma-separated objects. The camera is
        // there for the test of what happens off screen, and Flag moves when an animation reports
        // its end.
        Load(fmt::format(R"({{"name": "Camera", "position": [0, 0, -10], "components": [{{"type": "Camera"}}]}},
            {{"name": "Flag"}}, {{"name": "Figure", "position": [2, 0], "components": [
              {{"type": "SkeletonAnimation", "data": "assets/figure"}},
              {{"type": "SpriteEngineSkeletal", "animator": ".", "animations": [{}],
                "tree": {{"branch": {{"swing": "swing"}}, "spriteFlip": {{"left": "flipLeft"}}}}}}]}})",
                         packets));
    }

    SpriteEngineBase& Engine() const { return Get<SpriteEngineBase>("Figure"); }
    SkeletonAnimation& Figure() const { return Get<SkeletonAnimation>("Figure"); }
    // The bone is dereferenced unchecked, so this works only after LoadFigure, whose skeleton has
    // a "hand".
    Vector3 Hand() const { return Figure().WorldPosition(*Figure().FindBone("hand"_name)); }
};

TEST_F(SpriteVariants, ASkeletonIsPosedMirroredAndRaisesEachEventOnceALoop) {
    LoadFigure(R"({"name": "swing"})");
    std::vector<Name> events;
    Figure().onEvent.Add(Figure(), [&](Name event) { events.push_back(event); });

    Step(20);
    // 20 frames are a third of a second, hence 30 degrees: cos is the root of 0.75 and sin is 0.5.
    // Another 60 frames are one full loop, so the same pose returns, mirrored about x = 2.
    EXPECT_THAT(Hand(), IsNear(Vector3(2 + std::sqrt(0.75f), 0.5f, 0), 1e-3f));
    Engine().SetSignal("left"_name);
    Step(60);
    EXPECT_THAT(Hand(), IsNear(Vector3(2 - std::sqrt(0.75f), 0.5f, 0), 1e-3f));
    // 80 frames make one loop and a third: "start" comes twice, while the second loop has not yet
    // reached "hit" at 0.5.
    EXPECT_THAT(events, ElementsAre("start"_name, "hit"_name, "start"_name));
}

TEST_F(SpriteVariants, AOnceOnlySkeletalAnimationReportsItsEndOnceUnlessATransitionLedToIt) {
    for (const bool viaTransition : {false, true}) {
        // fmt writes a bool as true or false, which is valid JSON as it stands.
        LoadFigure(fmt::format(R"({{"name": "idle"}}, {{"name": "swing", "loopOnce": true, "hasTransition": {},
            "transition": [{{"from": "idle", "to": "rise", "condition": "swing"}}],
            "onLoopOnce": [{{"target": "Flag", "call": "Move", "with": [1, 0]}}]}})",
                               viaTransition));
        Engine().SetSignal("swing"_name);
        Step();
        EXPECT_EQ(Figure().CurrentAnimation(), viaTransition ? "rise"_name : "swing"_name);
        // Three seconds cover rise, at 0.25 s, and swing, at 1 s, with time to spare, so a second
        // report would show as Flag standing at 2.
        StepSeconds(3);
        EXPECT_EQ(Figure().CurrentAnimation(), "swing"_name);
        EXPECT_EQ(PositionOf("Flag").x, viaTransition ? 0 : 1);
    }
}

TEST_F(SpriteVariants, ASkeletonOffScreenKeepsItsSignalsAndSyncKeepsItsTime) {
    LoadFigure(R"({"name": "idle", "canSync": true}, {"name": "swing"})");
    Step();
    At("Camera").GetTransform().Move({100, 0, 0});
    Step();
    Engine().SetSignal("swing"_name);
    Step(25);
    // Off screen the signal is not acted on yet, but it is kept for the return.
    EXPECT_EQ(Engine().currentAnimation, "idle"_name);

    At("Camera").GetTransform().Move({-100, 0, 0});
    Step(3);
    // All 30 frames count, 1 + 1 + 25 off screen + 3 after the return. Since idle can sync, swing
    // takes over its half second and stands at 45 degrees instead of starting from 0.
    EXPECT_THAT(Hand(), IsNear(Vector3(2 + std::sqrt(0.5f), std::sqrt(0.5f), 0), 1e-3f));
}

TEST_F(SpriteVariants, AVariantStandsInForItsPacketUntilATurnResumesThePacketItself) {
    LoadFigure(R"({"name": "idle", "isRandom": true, "randomAnimations": [{"animation": "swing", "weight": 2}],
        "hasTransition": true, "hasChangedDirection": true,
        "transition": [{"from": "idle", "to": "rise", "condition": "changedDirection"}]})");
    Step();
    EXPECT_EQ(Figure().CurrentAnimation(), "swing"_name);
    Engine().SetSignal("changedDirection"_name);
    Step(5);
    // Five frames are well inside the 0.25 s of rise; the 0.3 s that follow pass its end. idle
    // then plays as itself, where the first step had drawn swing in its place.
    EXPECT_EQ(Figure().CurrentAnimation(), "rise"_name);
    StepSeconds(0.3f);
    EXPECT_EQ(Figure().CurrentAnimation(), "idle"_name);
}

TEST_F(SpriteVariants, AMalformedSkeletonIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("bones": [{"name": "a", "parent": "a"}])", "must come after its parent"},
        {R"("bones": [{"name": "arm"}], "attachments": [{"bone": "arn"}])", R"(no bone "arn"; did you mean "arm"?)"},
        {R"("animations": [{"length": 0}])", "length must be above 0"},
        {R"("animations": [{"events": [[1, "b"], [0, "a"]]}])", "in order of time"},
    };
    for (const auto& [members, reason] : cases) {
        // Each case puts its text under the same asset name, and the load must throw rather than
        // return a skeleton.
        Provide("assets/bad", fmt::format(R"({{"type": "SkeletonData", {}}})", members));
        EXPECT_THAT([] { Platform::Assets::Load<Platform::SkeletonData>("assets/bad"); },
                    testing::ThrowsMessage<Platform::ContentError>(HasSubstr(reason)));
    }
}

TEST_F(SpriteVariants, AnAnimatorLeavesATransitionNearItsEndAndTurnsByItsAngle) {
    Load(R"({"name": "Figure", "children": [{"name": "Lid"}], "components": [
        {"type": "Animator", "states": [{"name": "shut"}, {"name": "opening", "length": 0.5},
          {"name": "open", "loop": false, "eased": false, "parts": {"Lid": {"position": [[0, [0, 0]], [1, [0, 2]]]}}}]},
        {"type": "SpriteEngineAnimator", "animator": ".", "flipX": "Angle", "flipAngle": 30,
         "tree": {"branch": {"open": "open"}, "spriteFlip": {"open": "flipLeft"}},
         "animations": [{"name": "shut"}, {"name": "open", "hasTransition": true,
                         "transition": [{"from": "shut", "to": "opening", "condition": "open"}]}]}]})");
    const Animator& animator = Get<Animator>("Figure");
    Engine().SetSignal("open"_name);
    // One signal serves both the tree and the flip. The transition still plays after 30 frames and
    // gives way in the next one.
    Step(1 + 29);
    EXPECT_EQ(animator.CurrentState(), "opening"_name);
    Step();
    EXPECT_EQ(animator.CurrentState(), "open"_name);
    // A flip by angle turns the object to -30 degrees about y, read back as 330.
    EXPECT_NEAR(At("Figure").GetTransform().LocalEuler().y, 330, 1e-3);

    StepSeconds(1.5f);
    // The time of a state that does not loop runs on past 1, while its pose stays at the last key,
    // with the lid at 2.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-3);
    EXPECT_EQ(PositionOf("Figure/Lid").y, 2);
}

TEST_F(SpriteVariants, AnAnimatorSyncsIntoAVariantAndAnotherRequestCancelsATurn) {
    Load(R"({"name": "Figure", "components": [
        {"type": "Animator", "states": [{"name": "walk"}, {"name": "sprint"}, {"name": "skid", "length": 0.25}]},
        {"type": "SpriteEngineAnimator", "animator": ".", "animations": [{"name": "walk", "canSync": true},
          {"name": "run", "isRandom": true, "randomAnimations": [{"animation": "sprint", "weight": 2}],
           "hasTransition": true, "hasChangedDirection": true,
           "transition": [{"from": "run", "to": "skid", "condition": "changedDirection"}]}]}]})");
    const Animator& animator = Get<Animator>("Figure");
    Step(30);
    Engine().SetNewAnimation("run"_name);
    EXPECT_EQ(animator.CurrentState(), "sprint"_name);
    // Half a second of walk carries over into the variant at once, before any step.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-3);

    Engine().SetSignal("changedDirection"_name);
    Step(2);
    EXPECT_EQ(animator.CurrentState(), "skid"_name);
    // walk is asked for while skid is still playing. After 1.5 s the end of skid has long passed,
    // so a return to run that was still pending would show here.
    Engine().SetNewAnimation("walk"_name);
    StepSeconds(1.5f);
    EXPECT_EQ(animator.CurrentState(), "walk"_name);
}

TEST_F(SpriteVariants, AnEngineWithoutItsBackEndWarnsOnce) {
    Load(R"({"name": "A", "components": [{"type": "SpriteEngineSkeletal", "animations": [{"name": "idle"}]}]},
            {"name": "B", "components": [{"type": "SpriteEngineAnimator", "animations": [{"name": "idle"}]}]})");
    Step(3);
    // Three steps bring one line per engine, not three, and the engine that lacks its back end
    // switches itself off.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("needs a SkeletonAnimation"), HasSubstr("needs an Animator")));
    EXPECT_FALSE(Get<SpriteEngineBase>("A").IsEnabled());
}

TEST_F(SpriteVariants, AUiEngineFlipsByScaleAndASkinReplacesOnlyTheFramesItHas) {
    Load(R"({"name": "Figure", "scale": [2, 2], "components": [{"type": "Image"}, {"type": "SpriteEngineUI",
        "tree": {"spriteFlip": {"left": "flipLeft"}}, "sprites": [{"name": "idle", "frame": "art/hero:idle_0..1", "rate": 0.1}],
        "spriteSwap": {"characterSkin": [{"name": "fast", "skin": [{"name": "idle", "sprite": "art/hero:run_0..9"}]}]}}]})");
    SpriteEngineUI& engine = Get<SpriteEngineUI>("Figure");
    engine.SetSignal("left"_name);
    engine.spriteSwap->Swap("fast"_name);
    StepSeconds(0.15f);

    EXPECT_EQ(At("Figure").GetTransform().LocalScale(), Vector3(-2, 2, 1));
    // At 0.15 s the second image is due, and the skin supplies it as run_1. The skin's ten images
    // do not lengthen the packet, which keeps its own two frames.
    EXPECT_EQ(Get<Platform::Image>("Figure").GetSprite()->GetName(), "run_1");
    EXPECT_EQ(engine.sprites[0].frame.Count(), 2);
}

TEST_F(SpriteVariants, ThePuppetShowWaitsForTheHeroAndPlaysToItsEnd) {
    StartUp();
    // This scene comes from the game's content, so names, places and timings below must be kept in
    // step with it.
    LoadScene("scenes/courses/Puppets");
    ASSERT_TRUE(PlayScript("wait 30\nkey Escape tap"));
    StepSeconds(1);
    EXPECT_EQ(PositionOf("Golem"), Vector2(8, 0));
    EXPECT_EQ(Get<Animator>("Crate").CurrentState(), "shut"_name);

    // Until the hero stands at the stage door nothing moves; putting him there starts the show.
    At("Hero").GetTransform().SetPositionXY(PositionOf("Stage door"));
    StepSeconds(2);
    EXPECT_EQ(Get<SkeletonAnimation>("Golem").CurrentAnimation(), "walk"_name);
    StepSeconds(2);
    EXPECT_EQ(PositionOf("Golem"), Vector2(3, 0));
    EXPECT_EQ(Get<SkeletonAnimation>("Golem").CurrentAnimation(), "idle"_name);
    EXPECT_EQ(Get<Animator>("Crate").CurrentState(), "open"_name);
    EXPECT_THAT(Get<Platform::SpriteRenderer>("Villager").GetSprite()->GetName(), HasSubstr("gardener"));
    // Once the show has ended, ten more frames must allocate nothing.
    EXPECT_EQ(AllocationsDuring([&] { Step(10); }), 0);
}

}  // namespace
}  // namespace Corvane::CorvaneSprite
