/*
 * Tests the preferences, the data folder and its lock, the wall clock, the opening of web
 * addresses and the language code. Preferences::Unload drops what is held in memory, so a read
 * after it shows what reached the file. Tests that need a second game either run the program or
 * fork, and a forked child reports through the exit code it gives to _exit, which the parent
 * collects with wait or waitpid. _exit also keeps the child from running the parent's exit
 * handlers and from going on with the rest of the test.
 */
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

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
    // The same key is set with two types and the later one wins, so GetInt gives its default for
    // it below. "volume" holds a whole number, yet must not come back as an integer either.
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
    // In the last text the age of 3 is well formed, but 7 still comes back: one member of the
    // wrong type spoils the whole file. A single log line for the two reads shows that the damage
    // is reported once after an Unload.
    for (const char* text :
         {"", R"({"integers": {"age")", "[1]", "{}", R"({"integers":{"age":3},"floats":7,"texts":{}})"}) {
        Files::Write(DataFolder::Path() / "preferences.json", text);
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetInt("age", 7), 7) << text;
        EXPECT_FALSE(Preferences::HasKey("age"));
        EXPECT_EQ(TakeLog().size(), 1u) << text;
    }
}

// No ShutDown or Flush comes before the Unload, so the values can only come from what the setters
// and deletions wrote themselves.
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
    // The write fails because a plain file takes the folder's path. The value stays in memory, so
    // Flush can write it once the path is free.
    Preferences::SetInt("age", 12);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("not saved")));

    std::filesystem::remove(DataFolder::Path());
    Preferences::Flush();
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("age"), 12);
}

TEST_F(ServicesTest, WithoutHomeTheDataFolderIsTheUserRecordsOrNone) {
    const std::filesystem::path chosen = DataFolder::Path();
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    unsetenv("XDG_DATA_HOME");
    // A HOME that is unset, empty or not absolute counts as none, and the folder then comes from
    // the user's record.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        DataFolder::Use({});
        EXPECT_EQ(DataFolder::Path(), std::filesystem::path(user->pw_dir) / ".local/share/tovalee") << home;
    }
    // Comes before the skip below, which leaves the test, so the folder is put back in either
    // case.
    DataFolder::Use(chosen);

    // A user whom the system has no record of has no home at all.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can become a user without a record";
    // The search goes down from here to the first number without a user record.
    uid_t stranger = 60000;
    while (getpwuid(stranger)) --stranger;
    // Only a child changes its user, since a superuser who calls setuid cannot go back. It exits
    // with 0 if the failure names both HOME and the user record, 1 if a folder was found, 2 for
    // another message and 3 if setuid failed.
    if (fork() == 0) {
        if (setuid(stranger) != 0) _exit(3);
        unsetenv("HOME");
        // The parent has just put the chosen folder back, so the child must drop it to have one
        // looked up.
        DataFolder::Use({});
        try {
            DataFolder::Path();
            _exit(1);
        } catch (const std::system_error& failure) {
            const std::string_view message = failure.what();
            _exit(message.find("HOME") != message.npos && message.find("user record") != message.npos ? 0 : 2);
        }
    }
    int status = 0;
    wait(&status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ServicesTest, TwoProcessesWritingOneFileBothSucceed) {
    const std::filesystem::path file = DataFolder::Path() / "Shared";
    // Returns at once in the parent, so that both children write at the same time; a child does
    // not get past its _exit.
    const auto writer = [&](char mark) {
        if (fork() != 0) return;
        for (int write = 0; write < 300; ++write) {
            try {
                Files::Write(file, std::string(100, mark));
            } catch (const std::system_error&) {
                _exit(1);
            }
        }
        _exit(0);
    };
    writer('a');
    writer('b');
    for (int child = 0; child < 2; ++child) {
        int status = 0;
        wait(&status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // Whichever write came last, the file must hold the 100 letters of one child, not a mixture or
    // a part.
    EXPECT_THAT(Files::Read(file), testing::AnyOf(std::string(100, 'a'), std::string(100, 'b')));
}

TEST_F(ServicesTest, ASecondGameOnADataFolderInUseRefusesToStartAndLeavesItAsItWas) {
    const std::filesystem::path leftover = DataFolder::Path() / "preferences.json.1-1.writing";
    const std::string play =
        fmt::format("--headless --scene MainMenu --frames 1 --data '{}'", DataFolder::Path().string());
    // The first run finds the folder free, so it may clear the leftover away.
    Files::Write(leftover, "{");
    ASSERT_EQ(RunProgram(play).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(leftover)) << "no game owns it";

    // Now this process holds the folder, so the second run must give up before it touches the same
    // leftover.
    ASSERT_EQ(DataFolder::Claim(), DataFolder::Claimed::Alone);
    Files::Write(leftover, "{");
    const ProgramRun second = RunProgram(play);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.log, HasSubstr(DataFolder::Path().string() + " is in use"));
    EXPECT_TRUE(std::filesystem::exists(leftover)) << "the running game may still finish it";
}

TEST_F(ServicesTest, AGameThatCannotKeepTheDataFolderDoesNotStart) {
    const std::filesystem::path lock = DataFolder::Path() / ".lock";
    // A folder with something in it stands where the lock file should be, and a plain remove
    // cannot clear it away.
    std::filesystem::create_directories(lock / "inside");
    const std::string play =
        fmt::format("--headless --scene MainMenu --frames 1 --data '{}'", DataFolder::Path().string());
    const ProgramRun refused = RunProgram(play);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.log, HasSubstr(DataFolder::Path().string() + " cannot be kept for this game alone"));
    EXPECT_THAT(refused.log, HasSubstr(lock.string()));
    // Nothing but what lay there before.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(DataFolder::Path()), {}), testing::SizeIs(1));

    std::filesystem::remove_all(lock);
    EXPECT_EQ(RunProgram(play).exitCode, 0);
}

TEST_F(ServicesTest, AStartRemovesOnlyTheHalfWrittenFilesOfTheGamesOwn) {
    const std::filesystem::path data = DataFolder::Path();
    // Named as the game names its own, but for a file that it does not write, or with a number that no process has.
    const std::string users[] = {"draft.writing",
                                 "notes/chapter.writing",
                                 "notes/deep/poem.writing",
                                 "notes/story.txt.12-3.writing",
                                 "preferences.json.writing",
                                 "a.b-3.writing",
                                 "diary.2024-12.writing",
                                 "Corvane/diary.2024-12.writing",
                                 "Corvane/Game/Notes.txt.1-1.writing",
                                 "preferences.json.01-1.writing",
                                 "preferences.json.99999999-1.writing",
                                 "Corvane/Static/Misc.1-0.writing"};
    const std::string games[] = {"preferences.json.1-1.writing", "location.json.7-2.writing",
                                 "Corvane/Static/Misc.1-1.writing", "Corvane/Game/deep/Key.2345-17.writing",
                                 "Corvane/Static/Pending.4194304-9.writing"};
    // Some of these differ from a doomed name in one point: preferences.json.01-1 by its leading
    // zero, Misc.1-0 by the zero after the dash, while 1-1 is removed for both.
    for (const std::string& file : users) Files::Write(data / file, "mine");
    for (const std::string& file : games) Files::Write(data / file, "{");
    // A record's leftover goes beside the record, or when it holds a record's text: the game was killed as it first
    // wrote the record.
    for (const char* file : {"Corvane/Static/Misc", "Corvane/Game/deep/Key"}) Files::Write(data / file, "{}");
    // Notes.txt lies beside Notes.txt.1-1.writing, but neither holds a record's text, so a
    // neighbour alone does not doom a leftover.
    Files::Write(data / "Corvane/Game/Notes.txt", "mine");
    // First has no record beside it, so its text alone marks it as the game's own.
    Files::Write(data / "Corvane/Game/First.3-4.writing", R"({"value":1})");
    ASSERT_EQ(RunProgram(fmt::format("--headless --scene MainMenu --frames 1 --data '{}'", data.string())).exitCode, 0);
    for (const std::string& file : users) EXPECT_EQ(Files::Read(data / file), "mine") << file;
    for (const std::string& file : games) EXPECT_FALSE(std::filesystem::exists(data / file)) << file;
    EXPECT_FALSE(std::filesystem::exists(data / "Corvane/Game/First.3-4.writing"));
    EXPECT_TRUE(std::filesystem::exists(data / "Corvane/Game/deep/Key"));
}

TEST_F(ServicesTest, AGameThatReplacesALockThatIsNoPlainFileNeverRemovesAnothersNewOne) {
    namespace fs = std::filesystem;
    const fs::path lock = DataFolder::Path() / ".lock";
    fs::create_directories(DataFolder::Path());
    fs::create_symlink("nowhere", lock);
    // This process stands for a game in the midst of replacing the link: it keeps the folder while it does.
    const int folder = open(DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    const pid_t second = fork();
    if (second == 0) {
        // A flock belongs to the open file, which fork shares between both processes. If the child
        // kept its copy, the folder would stay locked after the parent's close, and the child
        // would wait for itself.
        close(folder);
        try {
            _exit(DataFolder::Claim() == DataFolder::Claimed::ByAnother ? 0 : 1);
        } catch (const std::system_error&) {
            _exit(2);
        }
    }
    // The second game found the link and waits for the folder; this one puts its own lock in the link's place.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(fs::is_symlink(lock)) << "the second game removed the link while another was replacing it";
    fs::remove(lock);
    // The new lock is taken before the folder is let go; otherwise the second game could find it
    // free and claim it.
    const int first = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
    close(folder);
    int status = 0;
    waitpid(second, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second game took a lock of its own";
    struct stat named {
    }, held{};
    // lstat looks at the name without following a link, fstat at the file held open. Equal inode
    // numbers mean that the second game did not put another file in its place.
    ASSERT_EQ(lstat(lock.c_str(), &named), 0);
    ASSERT_EQ(fstat(first, &held), 0);
    EXPECT_EQ(named.st_ino, held.st_ino);
    close(first);
}

TEST_F(ServicesTest, AGameWhoseDataFolderIsRemovedKeepsItAgainOrWritesNothingThere) {
    namespace fs = std::filesystem;
    ASSERT_EQ(DataFolder::Claim(), DataFolder::Claimed::Alone);
    fs::remove_all(DataFolder::Path());
    // The write finds the folder gone, makes it anew and claims it once more.
    Preferences::SetInt("Volume", 3);
    ASSERT_TRUE(fs::exists(DataFolder::Path() / "preferences.json"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("removed while the game ran, so it is kept again")));
    // A forked child plays the other game and must be told that the folder is taken.
    const auto claimedElsewhere = [] {
        if (fork() == 0) _exit(DataFolder::Claim() == DataFolder::Claimed::ByAnother ? 0 : 1);
        int status = 0;
        wait(&status);
        return WEXITSTATUS(status) == 0;
    };
    EXPECT_TRUE(claimedElsewhere()) << "the folder made again is kept by this game";

    // Another game started on the folder made anew before this one wrote again: it may still play, or have saved
    // there and ended.
    for (const bool hasEnded : {false, true}) {
        // Begins the round afresh: the claim has to succeed even though the round before ended
        // with the folder given up.
        DataFolder::Use(DataFolder::Path());
        ASSERT_EQ(DataFolder::Claim(), DataFolder::Claimed::Alone);
        fs::remove_all(DataFolder::Path());
        fs::create_directories(DataFolder::Path());
        const int another = open((DataFolder::Path() / ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(flock(another, LOCK_EX | LOCK_NB), 0);
        // A game that has ended leaves its lock file behind with no lock on it, and this must keep
        // the first game out just as a held lock does.
        if (hasEnded) close(another);
        Preferences::SetInt("Volume", 4);
        if (!hasEnded) close(another);
        // By now the other's lock is gone in both rounds, yet the folder stays given up. The two
        // writes leave exactly two log lines between them.
        Preferences::SetInt("Volume", 5);
        EXPECT_FALSE(fs::exists(DataFolder::Path() / "preferences.json")) << hasEnded;
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("cannot be kept again"), HasSubstr("kept by another game now")))
            << hasEnded;
    }
}

TEST_F(ServicesTest, AGameFrozenWhileItReplacesALockThatIsNoPlainFileKeepsNoOtherWaiting) {
    namespace fs = std::filesystem;
    fs::create_directories(DataFolder::Path());
    fs::create_symlink("nowhere", DataFolder::Path() / ".lock");
    // This process stands for the frozen game: it keeps the folder and never lets it go while the other starts.
    const int folder = open(DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    const pid_t second = fork();
    if (second == 0) {
        close(folder);
        try {
            // Any outcome but Alone will do, an exception included, because the link cannot be
            // replaced while the folder is locked.
            _exit(DataFolder::Claim() == DataFolder::Claimed::Alone ? 1 : 0);
        } catch (const std::system_error&) {
            _exit(0);
        }
    }
    // The value -1 means that the child still runs, since waitpid with WNOHANG leaves status alone
    // until it ends. The loop allows 100 waits of 100 ms, about ten seconds.
    int status = -1;
    for (int waited = 0; waited < 100 && waitpid(second, &status, WNOHANG) == 0; ++waited) {
        std::this_thread::sleep_for(100ms);
    }
    // A child that still waits is killed and reaped, so that it does not outlive the test.
    // WIFEXITED is then false and the check below fails.
    if (status == -1) kill(second, SIGKILL), waitpid(second, &status, 0);
    close(folder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second game still waits, or took the lock";
    EXPECT_TRUE(fs::is_symlink(DataFolder::Path() / ".lock"));
}

TEST_F(ServicesTest, AGameOfAnotherUserKeepsTheDataFolderToo) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can play as another user";
    ASSERT_EQ(DataFolder::Claim(), DataFolder::Claimed::Alone);
    // Opens the folder to every user, so that the refusal has to come from the lock and not from
    // the folder's permissions.
    std::filesystem::permissions(DataFolder::Path(), std::filesystem::perms::all);
    if (fork() == 0) {
        // The lock file is not the other user's to write, nor to replace.
        if (setuid(60001) != 0) _exit(3);
        try {
            // Unlike in the test above, an exception counts as a failure here: Claim must return
            // its refusal.
            _exit(DataFolder::Claim() == DataFolder::Claimed::Alone ? 1 : 0);
        } catch (const std::system_error&) {
            _exit(2);
        }
    }
    int status = 0;
    wait(&status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ServicesTest, TheSimulatedClockMovesWithFramesAndTheRealOneKnowsItsZone) {
    const WallClock::UtcTime start = WallClock::UtcNow();
    Time::SetScale(0);
    frameTime = 0.5f;
    // Six frames of 0.5 seconds make 3 seconds. At scale 0 game time stands still, so the clock
    // must follow the frames.
    Step(6);
    EXPECT_EQ(WallClock::UtcNow() - start, 3s);

    // The sign in TZ counts westward, so -2 stands for two hours ahead of UTC.
    setenv("TZ", "EAST-2", 1);
    tzset();
    WallClock::Inject({});
    // The two clocks are read at slightly different moments, so the offset is rounded to whole
    // hours before the comparison.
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
        // LC_ALL overrides the other locale variables, so it alone decides here. C and POSIX name
        // no language and give an empty code.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Application::LanguageCode(), language);
    }
}

}  // namespace
}  // namespace Platform
