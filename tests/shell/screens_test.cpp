/*
 * Plays the game's own screens with keys, pad, mouse and touch, from the splash to the map, and
 * checks the views, texts, stored records and log lines that result. The fixture puts a short
 * level in place of the first one, launches a scene as a desktop or an Android run, and follows
 * scene changes by waiting for each to begin and then to end. Records and preferences written
 * before a launch decide where the game goes next, so tests use them to set up a new or a
 * returning player.
 */
#include "core/level/world_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/music.h"
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/content/scene_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/services/application.h"
#include "platform/services/preferences.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/slider.h"
#include "shell/flow/main_menu_manager.h"
#include "shell/flow/scene_change.h"
#include "shell/level/booster_view.h"
#include "shell/level/level_controller.h"
#include "shell/level/player_extensions.h"
#include "support/scene_test.h"

namespace {

using namespace TovaleeAdventure;
using namespace Corvane::TaldorEngine;
using Corvane::Storage, Platform::Host, Platform::SceneLoader, testing::Contains;

/// Flat ground from a pit at x = -3 to the exit at 12, past a coin, a flag and two stars.
constexpr auto shortLevel = R"({"objects": [
    {"template": "templates/game/level"}, {"template": "templates/game/hero"}, {"template": "templates/game/camera"},
    {"template": "templates/game/ui"}, {"template": "templates/game/pit", "position": [0, -3]},
    {"template": "templates/floor", "position": [97, 0]},
    {"template": "templates/coin", "position": [3, 1]},
    {"template": "templates/game/checkpoint", "position": [5, 0], "overrides": {"CheckPoint":
        {"checkPoints": [{"index": 1, "bounds": {"position": [4.25, 0], "size": [1.5, 8]}}]}}},
    {"template": "templates/game/star", "position": [7, 1]}, {"template": "templates/game/star", "position": [9, 1]},
    {"template": "templates/game/exit", "position": [12, 0], "overrides": {"WorldBool": {"variableName": "Level_1"},
        "LevelController": {"worldLevelData": "."}}}]})";

/// The game's own screens, around a short first level.
class ScreensTest : public SceneTest {
protected:
    ScreensTest() {
        // At 20 frames a second, the 14 frames that Click and Touch wait last 0.7 seconds, the
        // same as the pause in Keys.
        frameTime = 1.f / 20;
        Provide("scenes/Level_1", shortLevel);
    }

    void Launch(const std::string& scene, Host::Kind kind = Host::Kind::Desktop) {
        // The kind of device comes before StartUp, so that whatever the start sets up already sees
        // it.
        Host::Current().kind = kind;
        StartUp();
        LoadScene("scenes/" + scene);
        StepSeconds(0.3f);
    }

    /// Arrives at the booster.
    void EnterLevel(Host::Kind kind = Host::Kind::Desktop) {
        Launch("Splash", kind);
        // On Android the splash stops at the question of consent, so no menu arrives by itself and
        // the fade leaves straight from the splash.
        if (kind == Host::Kind::Desktop) AwaitScene("MainMenu");
        SceneChange::FadeTo("Level_1");
        AwaitScene("Level_1");
    }

    void AwaitScene(std::string_view name) {
        // Waiting for the start first is essential: before the change has begun, the second wait
        // would pass at once. Helpers that step frames in between, such as Click, must therefore
        // return while the change is still running. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(StepUntil(SceneChange::IsRunning));
        ASSERT_TRUE(StepUntil([] { return !SceneChange::IsRunning(); }));
        ASSERT_EQ(SceneLoader::CurrentName(), name);
    }

    /// Each is followed by enough time for a view to change.
    void Keys(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            Tap(key);
            StepSeconds(0.7f);
        }
    }

    void Click(const std::string& path) { ASSERT_TRUE(PlayScript("click " + path + "\nwait 14")); }
    void Touch(const std::string& path) { ASSERT_TRUE(PlayScript("tap " + path + "\nwait 14")); }

    bool Shows(std::string_view view) const { return Get<UIView>(view).IsVisible(); }
    bool AwaitView(std::string_view view) {
        return StepUntil([&] { return Shows(view); });
    }
    std::string TextOf(std::string_view path) const { return Get<Platform::TextLabel>(path).Text(); }
    float Hearts() const { return Get<Health>("Hero").GetValue(); }
    // A missing record gives the default handed to Load, so this is false both for a level never
    // finished and after a deletion.
    static bool Stored(std::string_view flag) { return Storage::Load(SaveBool(), "Tovalee", flag).value; }
};

TEST_F(ScreensTest, AndroidAsksForConsentOnlyOnce) {
    Launch("Splash", Host::Kind::Android);
    ASSERT_TRUE(AwaitView("UI/Consent"));
    Get<Platform::Slider>("UI/Consent/Panel/Age/Slider").SetValue(9);
    EXPECT_EQ(TextOf("UI/Consent/Panel/Age/Years"), "9");
    // Empties the log, so that only the two document links can supply the lines expected below.
    TakeLog();
    Touch("UI/Consent/Panel/Documents/Privacy");
    Touch("UI/Consent/Panel/Documents/Terms");
    StepSeconds(0.5f);
    // Each matcher needs a line of its own, so two equal matchers mean that two pages were opened.
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf(
                               {testing::StartsWith("Opening https://"), testing::StartsWith("Opening https://")}));
    Touch("UI/Consent/Panel/Agree");
    EXPECT_TRUE(AwaitView("UI/Logo"));
    AwaitScene("MainMenu");
    EXPECT_EQ(Platform::Preferences::GetInt("UserAge"), 9);
    EXPECT_EQ(TextOf("UI/Main/Version"), "v 1.0 Build 1");
    for (const auto* desktopOnly : {"FullScreen", "Resolution"}) {
        EXPECT_FALSE(At(fmt::format("UI/Settings/Panel/Options/General/{}", desktopOnly)).IsActive()) << desktopOnly;
    }
    EXPECT_FALSE(At("UI/Settings/Panel/Options/Keys").IsActive()) << "a phone has no keys to rebind";

    // Written out and then dropped from memory, the preferences of the second launch can only come
    // from storage.
    Platform::Preferences::Flush();
    Platform::Preferences::Unload();
    Launch("Splash", Host::Kind::Android);
    EXPECT_TRUE(AwaitView("UI/Logo"));
    AwaitScene("MainMenu");
}

TEST_F(ScreensTest, AGamepadPlaysFromTheSplashThroughALevelToTheMapAndQuits) {
    using enum KeyCode;
    Launch("Splash");
    AwaitScene("MainMenu");
    EXPECT_TRUE(Platform::Music::IsPlaying());
    // No finished first level is stored yet, so the start button leads to the intro and not to the
    // map.
    Tap(PadSouth);
    AwaitScene("Intro");
    Keys({PadSouth, PadSouth, PadSouth});
    AwaitScene("Level_1");
    EXPECT_FALSE(At("UI/Touch").IsActive());

    Press(PadRight);
    StepSeconds(0.3f);
    EXPECT_EQ(PositionOf("Hero").x, 0) << "the booster is open";
    Release(PadRight);
    Keys({PadSouth});
    StepSeconds(1);
    // Held for 40 frames, two seconds, the pad takes the hero from 0 past the coin, the flag and
    // both stars to the exit at 12.
    Tap(PadRight, 40);
    ASSERT_TRUE(AwaitView("UI/Result"));
    const std::vector<std::string> log = TakeLog();
    EXPECT_THAT(log, Contains("Analytics: complete Level_1:Completed:Stars = 2").Times(1));
    EXPECT_THAT(log, Contains("Analytics: complete Level_1:Completed:Health = 3"));
    EXPECT_EQ(TextOf("UI/Result/Panel/Title/Text"), "Level 1");
    EXPECT_EQ(Storage::Load(SaveFloat(), "Tovalee", "Coins").value, 10);
    // The hero passed the flag at 5 on the way, so finishing the level must leave no record of it.
    EXPECT_FALSE(Storage::Read<SaveFloat>("Tovalee", "CheckPoint")) << "a replay starts from the beginning";

    StepSeconds(1);
    Tap(PadSouth);
    AwaitScene("Overworld-Map");
    StepSeconds(2);
    EXPECT_EQ(TextOf("UI/Total/Count"), "2");
    EXPECT_EQ(TextOf("UI/Stars/Count"), "0/3") << "the marker has walked on to the next level";
    // One step back is the level just played, with two of its three stars; the total in the other
    // counter covers the map.
    Keys({PadLeft});
    StepSeconds(1);
    EXPECT_EQ(TextOf("UI/Stars/Count"), "2/3");

    Tap(PadStart);
    AwaitScene("MainMenu");
    // East asks about quitting, right moves to the other button and south presses it.
    Keys({PadEast, PadRight, PadSouth});
    EXPECT_TRUE(Platform::Application::IsQuitting());
}

TEST_F(ScreensTest, TheMapDrawsEachLinkOnceAndItsStartNodeReplaysTheIntro) {
    Launch("Overworld-Map");
    // Each link is a quad of four vertices, and a map of n nodes has n - 1 links. Drawing a link
    // from both its ends would double the count.
    EXPECT_EQ(Get<Platform::MeshRenderer>("Road").GetMesh()->Positions().size(),
              4u * (At("Map").GetTransform().ChildCount() - 1));
    StepSeconds(1.5f);
    Keys({KeyCode::LeftArrow});
    Tap(KeyCode::Return);
    AwaitScene("Intro");
}

TEST_F(ScreensTest, DeletingTheDataBringsTheIntroBack) {
    // With this record the start button would open the map. Only its deletion explains the intro
    // at the end.
    Storage::Save(SaveBool{true}, "Tovalee", "Level_1");
    Launch("MainMenu");
    for (const auto* button : {"Main/Settings", "Settings/Panel/Buttons/Delete", "Delete/Panel/Buttons/Yes"}) {
        Click(std::string("UI/") + button);
    }
    ASSERT_TRUE(AwaitView("UI/Main"));
    EXPECT_EQ(TextOf("ToastManager/Plate/Text"), "All Data was deleted");
    Click("UI/Main/Start");
    AwaitScene("Intro");
    EXPECT_FALSE(Stored("Level_1"));
}

TEST_F(ScreensTest, ADeletionThatIsRefusedSaysSoAndKeepsWhatWasStored) {
    Storage::Save(SaveBool{true}, "Tovalee", "Level_1");
    // A file that the game's storage did not write lies in the same folder and makes the deletion
    // incomplete. It must survive, and so must the level's record.
    Platform::Files::Write(Storage::path() / "Tovalee/photo.jpg", "\xff\xd8");
    Launch("MainMenu");
    for (const auto* button : {"Main/Settings", "Settings/Panel/Buttons/Delete", "Delete/Panel/Buttons/Yes"}) {
        Click(std::string("UI/") + button);
    }
    ASSERT_TRUE(AwaitView("UI/Main"));
    EXPECT_EQ(TextOf("ToastManager/Plate/Text"), "Not all data could be deleted");
    TakeLog();
    Click("UI/Main/Start");
    // Reaching the map rather than the intro shows that the game still knows the finished level.
    AwaitScene("Overworld-Map");
    EXPECT_TRUE(Stored("Level_1")) << "leaving the menu wrote over the kept record";
    EXPECT_TRUE(std::filesystem::exists(Storage::path() / "Tovalee/photo.jpg"));
}

TEST_F(ScreensTest, TheMenusButtonsDoNothingDuringASceneChange) {
    Storage::Save(SaveBool{true}, "Tovalee", "Level_1");
    Launch("MainMenu");
    Tap(KeyCode::Return);
    ASSERT_TRUE(SceneChange::IsRunning());
    auto& menu = Get<MainMenuManager>("UI");
    // The handlers are called directly, so whatever the interface itself would hold back cannot
    // hide a missing check. Two of them would quit the game or delete its data if they acted.
    for (void (MainMenuManager::*button)() :
         {&MainMenuManager::QuitGame, &MainMenuManager::ShowQuitGameView, &MainMenuManager::OnClickSettings,
          &MainMenuManager::SettingsViewOnClickDeleteAllData, &MainMenuManager::DeleteDataViewOnClickYes}) {
        (menu.*button)();
    }
    StepSeconds(0.2f);
    EXPECT_TRUE(Shows("UI/Main"));
    EXPECT_FALSE(Shows("UI/Quit") || Shows("UI/Settings") || Shows("UI/Delete"));
    AwaitScene("Overworld-Map");
    EXPECT_FALSE(Platform::Application::IsQuitting());
    EXPECT_TRUE(Stored("Level_1")) << "nothing was deleted";
}

TEST_F(ScreensTest, SettingsAreChangedByKeysAndHoldInTheNextRun) {
    using enum KeyCode;
    Launch("MainMenu");
    EXPECT_EQ(TextOf("UI/Main/Version"), "v 1.0 Build 1") << "off Android the build number is a setting";
    // Down and Return open the settings, Left lowers the music, two steps down reach the full
    // screen switch and Return turns it off. The next run looks for both changes.
    Keys({DownArrow, Return, LeftArrow, DownArrow, DownArrow, Return});
    Get<Platform::Selectable>("UI/Settings/Panel/Options/Keys/Jump/Key").Select();
    Keys({Return, Escape});
    EXPECT_TRUE(Shows("UI/Settings")) << "Escape only ends the capture";
    // Return starts the capture, Q becomes the jump key, and Escape, no longer captured, closes
    // the settings.
    Keys({Return, Q, Escape});
    EXPECT_TRUE(Shows("UI/Main"));

    // The next run is a separate program that reads the same data folder, so the preferences must
    // be written out first.
    Platform::Preferences::Flush();
    Platform::Files::Write(scratchFolder / "next.txt", R"(
        click UI/Main/Settings
        wait 40
        expect UI/Settings/Panel/Options/General/FullScreen/Switch:Toggle.isOn == false
        expect UI/Settings/Panel/Options/General/Music/Slider:Slider.value < 1
        expect UI/Settings/Panel/Options/Keys/Jump/Key/Text:TextLabel.text == Q
        click UI/Settings/Panel/Options/Keys/Jump/Key
        wait 20
        mouse left tap
        wait 30
        expect UI/Settings/Panel/Options/Keys/Jump/Key/Text:TextLabel.text == LMB
        click UI/Settings/Panel/Buttons/Reset
        wait 20
        expect UI/Settings/Panel/Options/Keys/Jump/Key/Text:TextLabel.text == Space)");
    const ProgramRun next = RunProgram(fmt::format(
        "--headless --strict --scene MainMenu --data {0}/data --input {0}/next.txt", scratchFolder.string()));
    // The script's expectations are judged inside that program; they reach this test only as its
    // exit code, with its log to explain a failure.
    EXPECT_EQ(next.exitCode, 0) << next.log;
}

TEST_F(ScreensTest, TheResolutionListNamesTheWindowsOwnSizeAndChoosingAnotherResizesIt) {
    Platform::Screen::SetMode({1000, 600, 60}, false);  // A window of a size that the display does not list.
    Launch("MainMenu");
    Click("UI/Main/Settings");
    auto& list = Get<Platform::Dropdown>("UI/Settings/Panel/Options/General/Resolution/List");
    const std::vector<std::string>& sizes = list.Options();
    ASSERT_THAT(sizes, Contains("1920 x 1080 @ 60"));
    EXPECT_EQ(sizes.at(list.Index()), "1000 x 600 @ 60");
    // The list was asserted to contain this entry, so the search cannot end past the last one.
    list.SetIndex(static_cast<int>(std::ranges::find(sizes, "1920 x 1080 @ 60") - sizes.begin()));
    EXPECT_EQ(Platform::Screen::Size(), Vector2(1920, 1080));
}

TEST_F(ScreensTest, TheStoredVolumesReachTheMusicAndTheSoundEvents) {
    ASSERT_TRUE(Platform::AudioOutput::OpenLoopback());
    for (const float volume : {0.f, 1.f}) {
        // Both volumes are stored before the launch and take the same value. At 0 either the music
        // or the star's sound would be enough to break the silence.
        Platform::Preferences::SetFloat("MusicVolume", volume);
        Platform::Preferences::SetFloat("SFXVolume", volume);
        Launch("MainMenu");
        Platform::SoundEvent{Platform::Assets::Load<Platform::AudioClip>("sound/star")}.Play();
        Step();
        EXPECT_EQ(std::ranges::max(Platform::AudioOutput::RenderLoopback(20000)) > 0.01f, volume > 0);
    }
}

TEST_F(ScreensTest, ThePauseScreenWorksWhileTimeStandsStill) {
    using enum KeyCode;
    EnterLevel();
    EXPECT_EQ(Time::Scale(), 1) << "the press at the level's start is lost behind the cover";
    // Return leaves the booster, Escape pauses, and one step down is the restart button, which
    // opens its question.
    Keys({Return, Escape, DownArrow, Return});
    EXPECT_TRUE(Shows("UI/Restart"));
    // From the question, the start button closes the pause altogether instead of going back one
    // view, and time runs again.
    Keys({PadStart});
    EXPECT_FALSE(Shows("UI/Restart"));
    EXPECT_EQ(Time::Scale(), 1);

    // Goes through the quit question and back to the pause by No before restarting, so each view
    // must hand over properly while the time scale is 0.
    for (const auto* button : {"Hud/Pause", "Pause/Panel/Quit", "Quit/Panel/Buttons/No", "Pause/Panel/Restart",
                               "Restart/Panel/Buttons/Yes"}) {
        Click(std::string("UI/") + button);
    }
    AwaitScene("Level_1");
    EXPECT_EQ(Time::Scale(), 1);
    // The restarted level shows the booster again, hence the first Return. Quit is two steps down,
    // and its Yes lies to the right of the selected No.
    Keys({Return, Escape, DownArrow, DownArrow, Return, RightArrow, Return});
    AwaitScene("Overworld-Map");
    EXPECT_FALSE(Stored("Level_1"));
}

TEST_F(ScreensTest, ALevelWaitingOnItsPanelStaysAsItIs) {
    Launch("Level_1");
    ASSERT_EQ(Time::Scale(), 0) << "a level opened by itself waits, paused";
    const auto objects = [] {
        std::size_t count = 0;
        // Inactive objects are counted as well, so a pool that grows unseen would show up.
        Platform::Scene::VisitAll(Inactive::Include, [&](const SceneObject&) { return ++count; });
        return count;
    };
    const std::size_t waiting = objects();
    // A minute of frames while the level waits must neither create objects nor remove any.
    StepSeconds(60);
    EXPECT_EQ(objects(), waiting);
}

TEST_F(ScreensTest, ByTouchTheHeroFallsInThePitAndTriesAgain) {
    EnterLevel(Host::Kind::Android);
    Touch("UI/Booster/Panel/Go");
    // The finger stays down while frames run, so the hero keeps walking left, into the pit at -3,
    // until no heart is left.
    Platform::InputFeed::TouchDown(0, PositionOf("UI/Touch/Left"));
    ASSERT_TRUE(StepUntil([&] { return Hearts() == 0; }));
    Platform::InputFeed::TouchUp(0);
    const float cameraHeight = PositionOf("Camera").y;

    // The fallen hero can no longer pause: the touch leaves time running and the game over view
    // still arrives.
    Touch("UI/Hud/Pause");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Platform::Music::IsPlaying());
    ASSERT_TRUE(AwaitView("UI/GameOver"));
    // The camera stays within one unit of its height at the fall, while the object in the pit
    // sinks below -30; it must not follow it down.
    EXPECT_NEAR(PositionOf("Camera").y, cameraHeight, 1);
    EXPECT_LT(PositionOf("Pit/FallTr").y, -30);

    Touch("UI/GameOver/Buttons/Retry");
    AwaitScene("Level_1");
    EXPECT_EQ(Hearts(), 3);
    StepSeconds(4);
    EXPECT_TRUE(Platform::Music::IsPlaying());
}

TEST_F(ScreensTest, TheBoosterCostsFiveHundredCoinsAndLastsForTheRun) {
    EnterLevel();
    auto& purse = Get<WorldFloat>("Hero/Purse");
    // Two ways to be refused: a tenth of a coin short with the purse linked, and exactly enough
    // with no purse registered. Neither changes the hearts.
    for (const auto& [coins, isLinked] : {std::pair(499.9f, true), {500.f, false}}) {
        purse.SetValue(coins);
        BoosterView::Get->AcornsSO->Register(isLinked ? &purse : nullptr);
        Click("UI/Booster/Panel/Offers/Coins");
        EXPECT_EQ(Hearts(), 3);
    }
    EXPECT_EQ(TextOf("ToastManager/Plate/Text"), "You need more coins");

    // The panel shows the hearts that the hero has, before and after he buys three more.
    const auto shownHearts = [&] {
        int shown = 0;
        for (int heart = 1; heart <= 6; ++heart)
            shown += At(fmt::format("UI/Booster/Panel/Hearts/{}", heart)).IsActive();
        return shown;
    };
    StepSeconds(0.1f);
    EXPECT_EQ(shownHearts(), 3);
    // With the purse back and still holding exactly 500, the same button now sells, which leaves
    // nothing for the counter checked at the end.
    BoosterView::Get->AcornsSO->Register(purse);
    Click("UI/Booster/Panel/Offers/Coins");
    StepSeconds(0.1f);
    EXPECT_EQ(shownHearts(), 6);
    // Entering the level anew shows that the three bought hearts outlast the scene.
    SceneChange::FadeTo("Level_1");
    AwaitScene("Level_1");
    EXPECT_EQ(Hearts(), 6);
    EXPECT_EQ(TextOf("UI/Hud/Coins"), "00");
}

TEST_F(ScreensTest, OnAndroidAWatchedVideoBuysTheBooster) {
    // Stored consent lets the splash go on to the menu. EnterLevel does not fit here, since on
    // Android it skips the wait for the menu.
    Platform::Preferences::SetInt("IsUserConsentGranted", 1);
    Launch("Splash", Host::Kind::Android);
    AwaitScene("MainMenu");
    SceneChange::FadeTo("Level_1");
    AwaitScene("Level_1");
    Touch("UI/Booster/Panel/Offers/Video");
    Touch("AdsManager/Card/Watch");
    EXPECT_EQ(Hearts(), 6);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Reward Health")));
}

TEST_F(ScreensTest, FourFingersSkipALevelAndItsCelebrationEndsWithTheScene) {
    EnterLevel(Host::Kind::Android);
    // A single hold is not enough: the level is still unfinished before the second and the third,
    // and stored only after that one.
    for (int hold = 0; hold < 3; ++hold) {
        EXPECT_FALSE(Stored("Level_1"));
        for (int finger = 0; finger < 4; ++finger) Platform::InputFeed::TouchDown(finger, {5, 400});
        StepSeconds(1.1f);
        for (int finger = 0; finger < 4; ++finger) Platform::InputFeed::TouchUp(finger);
        // Two frames without a finger separate the holds, so they are not taken for one long
        // touch.
        Step(2);
    }
    EXPECT_TRUE(Stored("Level_1"));
    // The level is replaced in the middle of its celebration. Five seconds later nothing left over
    // from it may have started the music.
    Load("");
    StepSeconds(5);
    EXPECT_FALSE(Platform::Music::IsPlaying());
}

TEST_F(ScreensTest, TheHeroBlinksBackIntoSightAndOutOfTheWater) {
    EnterLevel();
    PlayerExtensions& hero = *PlayerExtensions::get;
    Corvane::ImpactPacket splash;
    // The number of flashes may be negative or zero, and the hero must still be visible at the
    // end.
    for (const int flashes : {-1, 0, 3}) {
        hero.PushBackAbility->flash = flashes;
        // The blink and the dive are started together. One hides the renderer and the other moves
        // it to order -2, and both must be undone within 1.2 seconds.
        hero.OnPushBack();
        hero.OnEnterWater(splash);
        EXPECT_FALSE(hero.m_renderer->IsEnabled());
        EXPECT_EQ(hero.m_renderer->sortingOrder, -2);
        StepSeconds(1.2f);
        EXPECT_TRUE(hero.m_renderer->IsEnabled()) << flashes;
        EXPECT_EQ(hero.m_renderer->sortingOrder, 10);
    }
}

TEST_F(ScreensTest, AHurtHeroBlinksAndAFallenOneStaysHidden) {
    EnterLevel();
    Click("UI/Booster/Panel/Go");
    PlayerExtensions& hero = *PlayerExtensions::get;
    auto& health = Get<Health>("Hero");
    const auto hit = [&] { Health::IncrementHealth(nullptr, &hero.GetTransform(), -1, Vector2::right); };

    hit();
    // The blink begins by hiding the hero, so one frame after the hit he is out of sight.
    Step();
    EXPECT_FALSE(hero.m_renderer->IsEnabled());
    StepSeconds(1.5f);
    EXPECT_TRUE(hero.m_renderer->IsEnabled());

    while (health.GetValue() > 0) {
        hit();
        StepSeconds(1.5f);
    }
    // The same 1.5 seconds that bring a hurt hero back have passed since the last hit, so he is
    // hidden for good and not merely blinking.
    EXPECT_FALSE(hero.m_renderer->IsEnabled());
}

TEST_F(ScreensTest, TheSwimmerIsDrawnBehindTheTerrainUntilItIsDry) {
    StartUp();
    LoadScene("scenes/courses/Objects");
    ASSERT_TRUE(PlayScript("wait 10\nkey Escape tap"));
    PlayerExtensions& hero = *PlayerExtensions::get;
    hero.GetTransform().SetPosition({152, -4, 0});
    StepSeconds(1.5f);
    EXPECT_EQ(hero.m_renderer->sortingLayer, "Terrain"_name);
    EXPECT_EQ(hero.m_renderer->sortingOrder, -2);

    // Carried out of it, the swimmer comes back to its own place in the drawing order once dry.
    hero.GetTransform().SetPosition({140, 1, 0});
    // Drying takes between 0.8 and 1.2 seconds after leaving the water: the order is still -2 at
    // the first check and back to 10 at the second.
    StepSeconds(0.8f);
    EXPECT_EQ(hero.m_renderer->sortingOrder, -2);
    StepSeconds(0.4f);
    EXPECT_EQ(hero.m_renderer->sortingOrder, 10);
    EXPECT_EQ(hero.m_renderer->sortingLayer, Name());
}

TEST_F(ScreensTest, ScrollingTextHurriesForAKeyAndReturnsToTheMenu) {
    StartUp();
    Load(R"({"template": "templates/ui/canvas", "components": [{"type": "AutoScroll", "defaultScrollSpeed": 0.1}],
             "children": [{"template": "templates/ui/paragraph"}]})");
    // At a speed of 0.1 a second is too short for the end of the text. Half a second with a key
    // held then reaches it, which only a faster scroll can do.
    StepSeconds(1);
    EXPECT_THAT(TakeLog(), testing::Not(Contains(HasSubstr("Finish the Scroll"))));
    Tap(KeyCode::A, 10);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Finish the Scroll")));
    AwaitScene("MainMenu");
}

TEST_F(ScreensTest, ALevelIsReportedUnderTheNumberInItsSceneName) {
    // The letter after the 7 is cut off. In the second name the first "Level_" has no number
    // behind it, so the later one counts, and a name without any gives an empty text.
    for (const auto& [scene, level] :
         {std::pair("Level_7b", "Level_7"), {"Level_x_Level_12", "Level_12"}, {"Cave", ""}}) {
        Provide(scene, R"({"objects": []})");
        LoadScene(scene);
        EXPECT_EQ(LevelController::CurrentLevelName(), level);
    }
}

}  // namespace
