/*
 * Runs sprite engines on scenes written as JSON and compares the names of the images they show,
 * frame by frame. Make builds one object "A" with a renderer and an engine; Play raises signals,
 * steps the scene and joins the names seen, so that "run_0 run_1" stands for two frames. Within a
 * test the engine keeps its state from one Play to the next, so the order of the calls matters.
 * Some tests also let listeners append to a string, which records the order in which events fire.
 */
#include "presentation/sprites/sprite_engine.h"

#include "presentation/sprites/sprite_engine_extra.h"
#include "support/scene_test.h"

namespace Corvane::CorvaneSprite {
namespace {

using Platform::SpriteRenderer;

class SpriteEngineTest : public SceneTest {
protected:
    /// Frames last 0.1 s, so that one of that rate, or of none, lasts one of them.
    template <class Engine = SpriteEngine>
    Engine& Make(std::string_view members) {
        frameTime = 0.1f;
        // The members are pasted in after the type as bare JSON members, without braces of their
        // own; the doubled braces are fmt's way of writing single ones.
        Load(fmt::format(R"({{"name": "A", "components": [{{"type": "SpriteRenderer"}}, {{"type": "{}", {}}}]}})",
                         Engine::StaticType().ShortName(), members));
        return Get<Engine>("A");
    }

    // Gives "none" for a renderer without a sprite, so that a missing image fails a comparison
    // instead of dereferencing null.
    std::string Shown(std::string_view object = "A") const {
        const Ref<Sprite> sprite = Get<SpriteRenderer>(object).GetSprite();
        return sprite ? sprite->GetName() : "none";
    }

    /// The images of the next frames, with these signals raised in the first of them.
    std::string Play(int frames, std::initializer_list<std::string_view> signals = {}) {
        for (const std::string_view signal : signals) Get<SpriteEngineBase>("A").SetSignal(Name(signal));
        std::string shown;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            shown += (frame > 0 ? " " : "") + Shown();
        }
        return shown;
    }
};

// The branch is searched in its written order, and a leaf counts once the signals on the whole
// path to it are set.
TEST_F(SpriteEngineTest, TheFirstLeafThatTheSignalsReachWins) {
    SpriteEngine& engine = Make(R"(
        "tree": {"branch": {"a": {"b": {"c": "jump"}}, "d": "run", "e": "fall", "f": "unknown"},
                 "spriteFlip": [{"signal": "left", "sprite": "flipLeft"}, {"signal": "d", "sprite": "flipRight"}]},
        "sprites": [{"name": "idle", "frame": "art/hero:idle_0"}, {"name": "run", "frame": "art/hero:run_0"},
                    {"name": "jump", "frame": "art/hero:jump_0"}, {"name": "fall", "frame": "art/hero:fall_0"}])");
    EXPECT_EQ(Play(1, {"b", "c"}), "idle_0");
    EXPECT_EQ(Play(1, {"a", "b", "c", "d"}), "jump_0");
    // "a" and "b" lead to no leaf without "c", so the search goes on to "d" and finds run before
    // fall.
    EXPECT_EQ(Play(2, {"a", "b", "d", "e", "left"}), "run_0 run_0");
    // Both "left" and "d" match a flip here, and the first in the list decides.
    EXPECT_TRUE(Get<SpriteRenderer>("A").FlipX());
    // The leaf "unknown" names no packet, so the engine keeps what it was playing.
    EXPECT_EQ(Play(1, {"f"}), "run_0");

    engine.Pause(true);
    // A signal raised during the pause is kept: the image stands still for two frames, then the
    // first frame after the pause shows fall.
    EXPECT_EQ(Play(2, {"e"}), "run_0 run_0");
    engine.Pause(false);
    EXPECT_EQ(Play(1), "fall_0");

    engine.SetEnabled(false);
    engine.SetEnabled(true);
    // Switched off and on, the engine is back at its first packet without a step.
    EXPECT_EQ(Shown(), "idle_0");
}

TEST_F(SpriteEngineTest, FramesKeepTheirRatesAndLoop) {
    // A range such as run_0..2 stands for three images and may count down. loopOnce holds the last
    // image, loopStartIndex is where later rounds begin, and -7 acts as 0. In the last case run_0
    // has no rate of its own and takes the packet's 0.25, which shows it for two frames, while
    // run_1 and run_2 at 0.05 still get a whole frame.
    const std::pair<std::string, std::string> cases[] = {
        {R"("frame": "art/hero:run_0..2")", "run_0 run_1 run_2 run_0 run_1"},
        {R"("frame": "art/hero:run_2..0", "loopOnce": true)", "run_2 run_1 run_0 run_0 run_0"},
        {R"("frame": "art/hero:run_0..2", "loopStartIndex": 1)", "run_0 run_1 run_2 run_1 run_2"},
        {R"("frame": "art/hero:run_0..1", "loopStartIndex": -7)", "run_0 run_1 run_0 run_1 run_0"},
        {R"("frame": ["art/hero:run_0", {"sprite": "art/hero:run_1..2", "rate": 0.05}], "rate": 0.25)",
         "run_0 run_0 run_1 run_2 run_0"},
    };
    for (const auto& [packet, expected] : cases) {
        SpriteEngine& engine = Make(fmt::format(R"("sprites": [{{"name": "run", {}}}])", packet));
        EXPECT_EQ(Play(5), expected) << packet;
        EXPECT_TRUE(engine.player.looped);
    }
}

TEST_F(SpriteEngineTest, TransitionsTurnsSyncAndVariantsSurviveCloning) {
    Make(R"(
        "tree": {"branch": {"idle": "idle", "run": "run", "carry": "carry", "bare": "bare", "any": "any"}},
        "sprites": [
            {"name": "idle", "frame": "art/hero:idle_0"},
            {"name": "run", "frame": "art/hero:run_0..5", "canSync": true, "syncID": 1, "hasTransition": true,
             "hasChangedDirection": true, "transition": [{"from": "idle", "to": "land", "condition": "run"},
                                                         {"from": "run", "to": "turn", "condition": "changedDirection"}]},
            {"name": "carry", "frame": "art/hero:carry_0..2", "syncID": 1},
            {"name": "land", "frame": "art/hero:land_0..1"}, {"name": "turn", "frame": "art/hero:hurt_0"},
            {"name": "bare", "hasTransition": true, "transition": [{"from": "carry", "to": "land", "condition": "bare"}]},
            {"name": "any", "isRandom": true,
             "randomAnimations": [{"animation": "land", "weight": 0}, {"animation": "turn", "weight": 2}]}])");
    // The copy takes the name "A" once the original is gone, so that the helpers find it and
    // everything below runs on cloned packets.
    SceneObject& copy = Scene::Instantiate(At("A"));
    Scene::DestroyNow(At("A"));
    copy.SetName("A");

    EXPECT_EQ(Play(4, {"run"}), "land_0 land_1 run_0 run_0");
    EXPECT_EQ(Play(6, {"changedDirection"}), "hurt_0 run_0 run_0 run_1 run_2 run_3");
    // run stands at image 3 and shares syncID 1 with carry, which therefore comes in at its last
    // image instead of carry_0, then wraps round.
    EXPECT_EQ(Play(2, {"carry"}), "carry_2 carry_0");
    // bare has no images of its own, so the land of its transition goes on repeating.
    EXPECT_EQ(Play(4, {"bare"}), "land_0 land_1 land_0 land_1");
    // Weights of 0 and 2 leave turn as the one possible draw. The engine still reports "any", the
    // packet asked for, as its current animation.
    EXPECT_EQ(Play(1, {"any"}), "hurt_0");
    EXPECT_EQ(Get<SpriteEngine>("A").currentAnimation, "any"_name);
}

TEST_F(SpriteEngineTest, AListenerMayChangeTheAnimation) {
    SpriteEngine& engine = Make(R"("sprites": [
        {"name": "run", "frame": ["art/hero:run_0..2", {"sprite": "art/hero:run_3", "onEnterFrame": [{"call": "SetNewAnimation", "with": "jump"}]}]},
        {"name": "jump", "frame": "art/hero:jump_0", "loopOnce": true, "onLoopOnce": [{"call": "SetNewAnimation", "with": "fall"}]},
        {"name": "fall", "frame": "art/hero:fall_0..1"}])");
    // run_3 is not seen, because its onEnterFrame listener changes to jump within the same step.
    // jump ends after its one image, and its onLoopOnce listener starts fall. Both replace the
    // packet while the engine is still playing it.
    EXPECT_EQ(Play(7), "run_0 run_1 run_2 jump_0 fall_0 fall_0 fall_1");
    EXPECT_EQ(engine.currentAnimation, "fall"_name);
}

/// Notes each frame's number, "!" after a first frame, "~" for an interpolation and "x" for a reset.
class NotingProperty final : public ExtraProperty {
    DESCRIBED(NotingProperty);

    std::string notes;

    void SetState(int frameIndex, bool firstFrame) override {
        notes += std::to_string(frameIndex) + (firstFrame ? "!" : "");
    }
    void Interpolate(int, float, float) override { notes += "~"; }
    void ResetToOriginalState() override { notes += "x"; }
};
DESCRIBE(NotingProperty, ExtraProperty);

TEST_F(SpriteEngineTest, APropertyFollowsItsPacketFromStartToEnd) {
    SpriteEngine& engine = Make(R"("sprites": [
        {"name": "idle", "frame": "art/hero:idle_0"}, {"name": "run", "frame": "art/hero:run_0..1", "loopOnce": true}])");
    auto& property = At("A").Add<NotingProperty>();
    property.interpolate = true;
    engine.sprites[1].property = {property};
    engine.tree.branch.push_back({.signal = "go"_name, .sprite = "run"_name});
    Play(5, {"go"});
    // Image 0 enters as a first frame and image 1 as a later one, with one interpolation after
    // each; the end of the packet then resets the property. Five frames leave time in which
    // nothing more may be noted.
    EXPECT_EQ(property.notes, "0!~1~x");
}

TEST_F(SpriteEngineTest, ExtraFiresEventsPartOfTheWayThroughAFrame) {
    auto& engine = Make<SpriteEngineExtra>(R"("sprites": [{"name": "hit", "loopOnce": true,
        "frame": {"sprite": "art/hero:idle_0", "rate": 0.35, "events": [{"atPercent": 0.5}, {"atPercent": 1}]}}])");
    std::string fired;
    engine.sprites[0].frame[0].events[0].frameEvent.Add(engine, [&] { fired += "h"; });
    engine.sprites[0].frame[0].events[1].frameEvent.Add(engine, [&] { fired += "never"; });
    engine.sprites[0].onLoopOnce.Add(engine, [&] { fired += "e"; });
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        fired += ".";
    }
    // A dot closes each frame. Half of 0.35 s is 0.175 s, which is noticed in the third frame; the
    // image ends in the fourth, and frames five to eight repeat this. The event at 1 does not
    // fire, while onLoopOnce fires at the end of both rounds.
    EXPECT_EQ(fired, "..h.e...h.e.");
}

TEST_F(SpriteEngineTest, ExtraEntersAFirstFrameOnceAroundInterludesAndTransitions) {
    auto& engine = Make<SpriteEngineExtra>(R"("tree": {"branch": {"go": "run"}}, "sprites": [
        {"name": "idle", "frame": {"sprite": "art/hero:idle_0", "events": [{}]}, "randomSprites": [{"name": "yawn", "time": 3}]},
        {"name": "yawn", "frame": {"sprite": "art/hero:cheer_0", "events": [{}]}},
        {"name": "run", "frame": {"sprite": "art/hero:run_0", "events": [{}]},
         "hasTransition": true, "transition": [{"from": "idle", "to": "land", "condition": "go"}]},
        {"name": "land", "frame": "art/hero:land_0..1"}])");
    std::string entered;
    for (SpritePacketExtra& packet : engine.sprites) {
        for (FrameEvents& event : packet.frame[0].events) {
            // The lambda refers to the packet inside engine.sprites, so that list must not be
            // resized while the listeners are in use.
            event.frameEvent.Add(engine, [&] { entered += packet.name.Text()[0]; });
        }
    }
    // With a time of 3, yawn takes every third frame here, after two rounds of idle, and idle
    // remains the current animation.
    EXPECT_EQ(Play(6), "idle_0 idle_0 cheer_0 idle_0 idle_0 cheer_0");
    EXPECT_EQ(engine.currentAnimation, "idle"_name);
    EXPECT_EQ(Play(2, {"go"}), "land_1 run_0");
    // There is one letter per entry, and a single "r" although a transition came before run. land
    // has no events and adds nothing.
    EXPECT_EQ(entered, "iiyiiyr");
}

TEST_F(SpriteEngineTest, ExtraDrawsALaterFrameAfterItsEventsAndReturnsToAPacketThatOffersTransitions) {
    auto& engine = Make<SpriteEngineExtra>(R"("sprites": [
        {"name": "idle", "frame": "art/hero:idle_0"},
        {"name": "run", "frame": [{"sprite": "art/hero:run_0", "events": [{}]}, {"sprite": "art/hero:run_1", "events": [{}]}],
         "hasTransition": true, "transition": [{"from": "jump", "to": "land", "condition": "go"}]},
        {"name": "land", "frame": "art/hero:land_0"}])");
    std::string seen;
    for (FrameEvents& event : engine.sprites[1].frame[0].events)
        event.frameEvent.Add(engine, [&] { seen += Shown() + " "; });
    for (FrameEvents& event : engine.sprites[1].frame[1].events)
        event.frameEvent.Add(engine, [&] { seen += Shown() + " "; });
    engine.SetSprite("run"_name);
    EXPECT_EQ(Play(1), "run_1");
    // The first event finds run_0 already drawn; the second runs before run_1 is drawn and so
    // still sees run_0.
    EXPECT_EQ(seen, "run_0 run_0 ");
    engine.SetReturnSprite();
    EXPECT_EQ(Shown(), "run_0");
}

TEST_F(SpriteEngineTest, SharedLoopsOfOneRateAllAdvanceButOnlyInView) {
    Provide("assets/coin", R"({"type": "SingleAnimationData", "data": "art/items:coin_0..7", "rate": 0.1})");
    Provide("assets/flag", R"({"type": "SingleAnimationData", "data": "art/props:flag_wave_0..1", "rate": 0.1})");
    const auto object = [](std::string_view name, std::string_view loop, float x) {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [
            {{"type": "SpriteRenderer", "sprite": "art/items:gem"}}, {{"type": "SingleSpriteBase", "DatRef": "assets/{}"}}]}},)",
                           name, x, loop);
    };
    frameTime = 0.1f;
    Load(object("Coin", "coin", 0) + object("Gone", "coin", 1) + object("Far", "coin", 500) +
         object("Flag", "flag", 2) + R"({"position": [0, 0, -10], "components": [{"type": "Platform.Camera"}]})");
    // Gone shares the coin loop with Coin, and its removal must not make Coin miss an advance.
    Scene::Destroy(At("Gone"));
    Step(4);
    // Four frames reach image 3 of the coin, and 3 modulo 2 gives image 1 of the flag. Far lies
    // 500 units from the camera and keeps its authored sprite.
    EXPECT_EQ(Shown("Coin"), "coin_3");
    EXPECT_EQ(Shown("Flag"), "flag_wave_1");
    EXPECT_EQ(Shown("Far"), "gem");
}

}  // namespace
}  // namespace Corvane::CorvaneSprite
