#include <cstdlib>

#include "platform/base/files.h"
#include "platform/frame/frame.h"
#include "platform/services/application.h"
#include "platform/services/data_folder.h"
#include "platform/services/preferences.h"
#include "platform/services/wall_clock.h"
#include "support/scene_test.h"

namespace Platform {
namespace {

using ServicesTest = SceneTest;
using namespace std::chrono_literals;

TEST_F(ServicesTest, PreferencesKeepTheirTypesAcrossRuns) {
    Preferences::SetInt("age", 12);
    Preferences::SetFloat("volume", 1);
    Preferences::SetInt("name", 3);
    Preferences::SetString("name", "\"Zoë\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ShutDown();
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetInt("age"), 12);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "\"Zoë\"\n");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ServicesTest, DamagedPreferencesGiveDefaultsAndOneLine) {
    for (const char* text :
         {"", R"({"integers": {"age")", "[1]", "{}", R"({"integers":{"age":3},"floats":7,"texts":{}})"}) {
        Files::Write(DataFolder::Path() / "preferences.json", text);
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("age", 7), 7) << text;
        EXPECT_FALSE(Preferences::HasKey("age"));
        EXPECT_EQ(TakeLog().size(), 1u) << text;
    }
}

TEST_F(ServicesTest, EachChangeIsWrittenAtOnce) {
    Preferences::SetInt("consent", 1);
    Preferences::SetString("rebinds", "Jump=K");
    Preferences::SetFloat("gone", 2);
    Preferences::DeleteKey("gone");
    // Killed: nothing held in memory reaches the file.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("consent"), 1);
    EXPECT_EQ(Preferences::GetString("rebinds"), "Jump=K");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("consent"));
}

TEST_F(ServicesTest, PreferencesThatCouldNotBeWrittenAreTriedAgain) {
    Files::Write(DataFolder::Path(), "a file where the folder should be");
    Preferences::SetInt("age", 12);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("not saved")));

    std::filesystem::remove(DataFolder::Path());
    Preferences::Flush();
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("age"), 12);
}

TEST_F(ServicesTest, TheSimulatedClockMovesWithFramesAndTheRealOneKnowsItsZone) {
    const WallClock::UtcTime start = WallClock::UtcNow();
    Time::SetScale(0);
    frameTime = 0.5f;
    Step(6);
    EXPECT_EQ(WallClock::UtcNow() - start, 3s);

    setenv("TZ", "EAST-2", 1);
    tzset();
    WallClock::Inject({});
    const auto offset = WallClock::LocalNow().time_since_epoch() - WallClock::UtcNow().time_since_epoch();
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(offset), 2h);
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Application::OpenUrl("https://example.org/privacy?a=1&b=2"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:http://", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
}

TEST_F(ServicesTest, TheLanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> locales[] = {
        {"de_DE.UTF-8", "de"}, {"fr", "fr"}, {"C.UTF-8", ""}, {"POSIX", ""}};
    for (const auto& [locale, language] : locales) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Application::LanguageCode(), language);
    }
}

}  // namespace
}  // namespace Platform
