/*
 * Checks how the screen is covered, a scene is loaded and the screen is uncovered again, by noting
 * when the actions fire and by looking at pixels. One Drevask is created per test and stays in use
 * across the scene loads, while ManageScenes belongs to the level that asks for a staged load.
 * Several tests set the time scale to zero, since a transition has to finish in a pause.
 */
#include "core/level/world_manager.h"
#include "platform/content/settings.h"
#include "support/picture_test.h"
#include "world/transitions/drevask.h"
#include "world/transitions/manage_scenes.h"

namespace {

using namespace Corvane::TaldorEngine;
using Platform::SceneLoader;

class TransitionsTest : public PictureTest {
protected:
    TransitionsTest() {
        // The order gives the scenes their numbers, so 0 means Next in the requests below. Broken
        // is a known scene whose content names an unknown component type.
        Platform::Settings::Get().scenes = {"scenes/Next", "scenes/Broken"};
        Provide("scenes/Next", R"({"objects": []})");
        Provide("scenes/Broken", R"({"objects": [{"components": [{"type": "Nonsense"}]}]})");
        Drevask::Create();
        LoadInView(
            R"({"name": "Hero", "tag": "Player", "position": [3, 0], "components": [{"type": "WorldManager"}]})");
    }

    static Drevask& Scenes() { return *Drevask::Get; }

    /// Steps to the end of the transition, and lists each action with its scene and its time in tenths of a second.
    std::vector<std::string> Timeline(const std::function<void()>& request) {
        std::vector<std::string> heard;
        const auto note = [&, start = Time::UnscaledNow()](Handlers<>& actions, const char* what) {
            actions.Add(Scenes(), [=, &heard] {
                // Adding 0.01 before rounding down keeps a time such as 9.9999 tenths from being
                // listed as 9. Unscaled time is used because the scaled clock stands still in a
                // pause.
                heard.push_back(fmt::format("{} {} {}", what, SceneLoader::CurrentName(),
                                            Maths::FloorToInt((Time::UnscaledNow() - start) * 10 + 0.01f)));
            });
        };
        note(Scenes().OnTransitionStart, "start");
        note(Scenes().BeforeSceneLoad, "before");
        note(Scenes().AfterSceneLoad, "after");
        note(Scenes().OnTransitionEnd, "end");
        request();
        // The request has to set isWorking at once, or StepUntil would return before the
        // transition had begun.
        EXPECT_TRUE(Scenes().isWorking);
        EXPECT_TRUE(StepUntil([] { return !Scenes().isWorking; }));
        return heard;
    }
};

// Writes through the pointer only after the wait, so the target must live until the routine
// resumes or is stopped.
Routine FadeAndNoteFrame(int* frame) {
    co_await Drevask::Get->YieldFadeScreen(1, Color::black);
    *frame = Time::Frame();
}

TEST_F(TransitionsTest, EachKindRunsItsActionsOnceAndOnTimeEvenInAPause) {
    // A power of two adds up without rounding error, so the half seconds fall exactly on frames.
    frameTime = 1.f / 128;
    Time::SetScale(0);
    // A scene request of 2 seconds covers for 1, holds for 0.5 and uncovers for 1, which makes 25
    // tenths. The circle reports the new scene before the hold, the fade after it. Only the fade
    // by number reports a start.
    EXPECT_THAT(Timeline([] { Scenes().OpenCircle("Next", 2, Color::black, "Player"_name); }),
                ElementsAre("before Test 10", "after Next 10", "end Next 25"));
    Load("");
    EXPECT_THAT(Timeline([] { Scenes().FadeScene(0, 2, Color::black); }),
                ElementsAre("start Test 0", "before Test 10", "after Next 15", "end Next 25"));
    EXPECT_THAT(Timeline([] { Scenes().FadeScene("Next", 0, Color::black); }),
                ElementsAre("before Next 0", "after Next 5", "end Next 5"));
    int resumedIn = 0;
    // A screen fade fits the hold into its length: 0.25 + 0.5 + 0.25 makes 1 second, and the
    // listed tenths 2 and 7 are 2.5 and 7.5 rounded down.
    EXPECT_THAT(Timeline([&] { Scenes().StartRoutine(FadeAndNoteFrame(&resumedIn)); }),
                ElementsAre("start Next 0", "before Next 2", "after Next 7", "end Next 10"));
    // The waiting routine has not resumed in the frame that ends the transition; it does so in the
    // next one.
    EXPECT_EQ(resumedIn, 0);
    Step();
    EXPECT_EQ(resumedIn, Time::Frame());
}

TEST_F(TransitionsTest, ASecondRequestIsRefusedEvenInTheSameFrame) {
    int resumedIn = -1;
    Scenes().FadeScene(Drevask::noScene, 1, Color::black);
    Scenes().FadeScene(0, 1, Color::black);
    Scenes().FadeScene("Next", 1, Color::black);
    Scenes().OpenCircle(0, 1, Color::black, {});
    Scenes().StartRoutine(FadeAndNoteFrame(&resumedIn));
    // A refused fade does not make its caller wait: the routine runs on in the frame in which it
    // asked.
    EXPECT_EQ(resumedIn, Time::Frame());
    StepSeconds(2);
    EXPECT_EQ(SceneLoader::CurrentName(), "Test");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("This should not happen check")));
}

TEST_F(TransitionsTest, TheScreenIsUncoveredAgainAfterAnUnknownSceneOrAStoppedCaller) {
    Scenes().FadeScene("Nowhere", 1, red);
    StepSeconds(0.75f);
    EXPECT_THAT(PixelAt(50, 50), LooksLike(red));
    StepSeconds(1);
    Scenes().OpenCircle("Nowhere", 1, red, "Player"_name);
    // At 0.3 of the 0.5 closing seconds the circle is still open around the hero at x 3, while the
    // origin is already covered.
    StepSeconds(0.3f);
    EXPECT_THAT(ColorAt({3, 0}), LooksLike(Color::black));
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(red));
    StepSeconds(1.5f);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Nowhere")));

    int resumedIn = 0;
    // The fade does not depend on the routine that waits for it. It must still end after its 1
    // second, or isWorking would refuse later requests.
    WorldManager::get->StartRoutine(FadeAndNoteFrame(&resumedIn)).Stop();
    StepSeconds(1.2f);
    EXPECT_FALSE(Scenes().isWorking);
    EXPECT_THAT(PixelAt(50, 50), LooksLike(Color::black));
}

TEST_F(TransitionsTest, AStagedLoadPausesCoversFillsItsBarAndWaitsForAKey) {
    LoadInView(R"({"name": "Wipe", "template": "templates/wipe"},
        {"name": "Level", "components": [{"type": "WorldManager"}, {"type": "ManageScenes", "loadSceneOn": "OnUserInput",
         "step": [{"sceneObject": "Wipe", "time": 0.5}, {"type": "LoadScene"}]}]})");
    auto& loader = Get<ManageScenes>("Level");
    std::string shown;
    int completions = 0;
    int fullReports = 0;
    loader.step[1].loadingProgress.Add(loader, [&](float shownShare) { fullReports += shownShare == 1; });
    loader.step[1].loadingProgressString.Add(loader, [&](std::string text) { shown = text; });
    loader.step[1].onComplete.Add(loader, [&] { ++completions; });
    // Scenes are asked for without their folder, so even the full path of Next counts as unknown
    // and must not start a load.
    for (const char* unknown : {"Nowhere", "scenes/Next"}) {
        loader.LoadScene(unknown);
        EXPECT_FALSE(ManageScenes::enteringScene) << unknown;
    }

    // Broken has to come first: its load fails and leaves the level and the loader in place for
    // the second round, while Next replaces them.
    for (const char* scene : {"Broken", "Next"}) {
        completions = 0;
        loader.LoadScene(scene);
        EXPECT_EQ(Time::Scale(), 0);
        StepSeconds(1.4f);
        EXPECT_THAT(PixelAt(99, 50), LooksLike(Color(0.2f, 0.133f, 0.29f)));
        EXPECT_EQ(completions, 0);
        StepSeconds(0.5f);
        EXPECT_EQ(shown, "100%");
        EXPECT_EQ(completions, 1);
        fullReports = 0;
        Step();
        EXPECT_EQ(fullReports, 2) << "a waiting bar reports itself full twice a frame";
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(SceneLoader::CurrentName(), "Test");
        Tap(KeyCode::A);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(SceneLoader::CurrentName(), "Next");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Nonsense")));
}

TEST_F(TransitionsTest, AOneWayScreenTransitionPlaysInAPauseAndSwitchesItselfOff) {
    frameTime = 1.f / 16;
    Time::SetScale(0);
    // Half a second is 8 frames of 1/16. The outward kind stays active for twice that, and each
    // switches off on its last frame, not before.
    for (const auto& [type, frames] : {std::pair{"TransitionIn", 8}, {"TransitionOut", 8 + 8}}) {
        LoadInView(fmt::format(R"({{"name": "Wipe", "template": "templates/wipe", "active": true,
            "components": [{{"type": "ScreenTransition", "$type": "{}", "time": 0.5}}]}})",
                               type));
        Step(frames - 1);
        EXPECT_TRUE(At("Wipe").IsActive()) << type;
        Step();
        EXPECT_FALSE(At("Wipe").IsActive()) << type;
    }
}

}  // namespace
