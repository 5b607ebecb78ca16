/*
 * Checks the record store against real files: the tests save, load and delete through Storage,
 * then compare the bytes on disk, the value read back and the log lines. TakeLog empties the log
 * as it returns it, so every check sees only the lines since the one before. Whatever would
 * disturb the test process itself, such as a file size limit, a kill or a fresh start, happens in
 * a forked child or a separate run of the program, which answers by exit code, log or pipe.
 * Records saved under Storage::Together are followed through Static/Pending, where a group waits
 * until all of it is in place.
 */
#include "core/save/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "core/level/world_manager.h"
#include "core/save/save_options.h"
#include "platform/base/files.h"
#include "platform/services/data_folder.h"
#include "support/scene_test.h"

namespace Corvane::TaldorEngine {
namespace {

namespace Files = Platform::Files;
using testing::AllOf, testing::Each, testing::Not, testing::SizeIs;
using namespace std::string_literals;

class StorageTest : public SceneTest {
protected:
    // Gives "default" when the record is absent or cannot be read, so a test that expects
    // "default" checks that nothing usable is there.
    static std::string Stored(std::string_view folder = "Slot0") {
        return Storage::Load<std::string>("default", folder, "Key");
    }

    /// Saves in another process, which can write no more than `room` bytes. Returns how that process ended.
    static int SaveWithRoomFor(int room, const std::string& text, sighandler_t whenFull) {
        if (fork() == 0) {
            // Soft and hard limit are both lowered, so this child cannot lift the limit again.
            // That is harmless, as it makes a single save and ends.
            const rlimit limit{static_cast<rlim_t>(room), static_cast<rlim_t>(room)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Past the limit the kernel sends SIGXFSZ. Ignored, it turns into a write that fails,
            // as on a full disk; with a handler that kills, the process dies in the middle of the
            // save.
            std::signal(SIGXFSZ, whenFull);
            // _exit skips the exit handlers and buffered output inherited from the parent, which
            // would otherwise run or be printed twice.
            _exit(Storage::Save(text, "Slot0", "Key") ? 0 : 1);
        }
        int status = 0;
        // Takes any child that ends, so it relies on the fixture running one child at a time and
        // waiting for each.
        wait(&status);
        return status;
    }

    /// Runs `work` in another process, which can write no more than `room` bytes to a file and sees a write beyond
    /// that fail. Returns its exit code.
    static int RunWithRoomFor(int room, const std::function<void()>& work) {
        if (fork() == 0) {
            // Only the soft limit is lowered. The hard one stays unlimited so that `work` can
            // raise the limit again and go on in the same process.
            const rlimit limit{static_cast<rlim_t>(room), RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
            work();
            _exit(0);
        }
        int status = 0;
        wait(&status);
        // Exit codes are 0 to 255, so -1 stands apart as a child that was ended by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Starts afresh in another process, which finishes the pending group at its first read. Returns what that read
    /// gave.
    std::string ReadAtTheNextStart() {
        int channel[2];
        if (pipe(channel) != 0) return "no pipe";
        // The child inherits the memory of the test, so callers put the pending file down with
        // Files::Write and leave the first read of a record to the child.
        if (fork() == 0) {
            close(channel[0]);
            const std::string coins = Storage::Load<std::string>("none", "Slot0", "Coins");
            // The log lines arise in the memory of the child, where the parent cannot see them, so
            // they are judged here.
            const std::vector<std::string> log = TakeLog();
            const bool named = std::ranges::any_of(log, [](const std::string& line) {
                return line.find("\"Static/Pending\" is set aside") != std::string::npos;
            });
            // One text carries two checks: without the expected log line the value is replaced by
            // a message, and the caller's comparison fails with the reason in view.
            const std::string answer = named ? coins : "no error names Static/Pending";
            if (write(channel[1], answer.data(), answer.size()) < 0) _exit(1);
            _exit(0);
        }
        // The parent must close its own writing end, or read() would never report the end of the
        // data and the loop below would hang.
        close(channel[1]);
        std::string answer;
        char block[256];
        for (ssize_t count; (count = read(channel[0], block, sizeof block)) > 0;) answer.append(block, count);
        close(channel[0]);
        // Reaps the child once its answer is read, so that a later wait() in another helper does
        // not pick up this one's status.
        wait(nullptr);
        return answer;
    }

    // Loads a scene with one WorldManager: level number 4, an empty slot 0, a slot 1 at level 6
    // and the game name "Game". `members` is pasted in behind the "save" object, so it must be
    // empty or start with a comma. Loading leaves the level before it, which makes that one save,
    // and tests then take the new manager from here or from WorldManager::get.
    WorldManager& EnterLevel(std::string_view members = "") {
        Load(fmt::format(R"({{"components": [{{"type": "WorldManager", "levelNumber": 4,
                              "save": {{"slot": [{{}}, {{"level": 6}}], "gameName": "Game"}} {}}}]}})",
                         members));
        return *WorldManager::get;
    }
};

TEST_F(StorageTest, ScramblingIsReversibleForAnyText) {
    const std::string text = "plain, größer, 日本, \U0001F98A, \uD7FF\uE000\uFFFC, Ƨ";
    Storage::Save(text, "Slot0", "Key");
    // A plain record is JSON, so a string lies on disk between quotes.
    EXPECT_EQ(Files::Read(Storage::path() / "Slot0/Key"), '"' + text + '"');

    Storage::encrypt = true;
    Storage::Save(text, "Slot0", "Key");
    EXPECT_THAT(Files::Read(Storage::path() / "Slot0/Key"), Not(HasSubstr("plain")));
    EXPECT_EQ(Stored(), text);

    Storage::encrypt = false;
    // Read has no fallback to return, so a scrambled record that is met with the switch off comes
    // out as an exception.
    EXPECT_ANY_THROW(Storage::Read<std::string>("Slot0", "Key"));
}

TEST_F(StorageTest, AWriteThatIsCutShortLeavesTheOldRecord) {
    const std::string newer(9000, 'n');
    Storage::Save(std::string("old"), "Slot0", "Key");
    // The record takes 9002 bytes, 9000 letters and two quotes. 0 lets nothing through, 1 only the
    // opening quote, and 9001 all but the closing quote.
    for (const int room : {0, 1, 4096, 9001}) {
        // SIGKILL leaves the child no chance to tidy up, like a crash or power cut in mid-write.
        // The old record must be whole even then, so the new text cannot be written straight over
        // it.
        EXPECT_TRUE(WIFSIGNALED(SaveWithRoomFor(room, newer, [](int) { std::raise(SIGKILL); })));
        EXPECT_EQ(Stored(), "old");
        EXPECT_EQ(WEXITSTATUS(SaveWithRoomFor(room, newer, SIG_IGN)), 1) << "a full disk must be reported";
        EXPECT_EQ(Stored(), "old");
    }
    // The whole status is compared: 0 means both a normal end and exit code 0, so the exact size
    // is enough room.
    EXPECT_EQ(SaveWithRoomFor(9002, newer, SIG_IGN), 0);
    EXPECT_EQ(Stored(), newer);
}

TEST_F(StorageTest, NamesCannotLeaveTheStore) {
    const std::string outside = scratchFolder / "Outside";
    Files::Write(outside + "/Key", "\"precious\"");
    // The same folder as `outside`, reached by climbing out of the store with "..", so that
    // absolute and relative ways out are both tried.
    const std::string upwards = std::filesystem::path(outside).lexically_relative(Storage::path());
    // The length of 3 keeps the NUL inside the string. Passed on as a C string the name would end
    // at "a" and quietly mean another folder.
    for (const std::string& folder : {outside, upwards, std::string("a\0b", 3)}) {
        EXPECT_FALSE(Storage::Save(1, folder, "Key"));
        EXPECT_FALSE(Storage::Save(1, "", folder + "/Key"));
        EXPECT_FALSE(Storage::Delete(folder, "Key"));
        EXPECT_FALSE(Storage::DeleteAll(folder));
        EXPECT_EQ(Stored(folder), "default");
        // Two saves, two deletions and one load were refused, and each refusal is told in one
        // line.
        EXPECT_THAT(TakeLog(), SizeIs(5));
    }
    EXPECT_FALSE(Storage::Save(1, "Slot0", ""));
    EXPECT_THAT(TakeLog(), SizeIs(1));
    EXPECT_EQ(Files::Read(outside + "/Key"), "\"precious\"");
}

TEST_F(StorageTest, DeletingReportsWhatWasThereAndAnnouncesTheLossOfTheCurrentFolder) {
    WorldManager& level = EnterLevel();
    int announcements = 0;
    // The listener is registered with an asset of its own rather than with `level`, as the count
    // has to go on through the levels loaded below.
    Storage::onFolderChangedOrWiped.Add(NewAsset<Asset>(), [&] { ++announcements; });
    for (const char* folder : {"", "Slot0", "Slot1"}) Storage::Save(std::string("kept"), folder, "Key");
    EXPECT_TRUE(Storage::Delete("", "Key"));
    EXPECT_FALSE(Storage::Delete("", "Key"));

    // Slot 1 is not the current one, so its records and its level number (6 in the scene, then 0)
    // go without an announcement. Entering the level again with the same folder is silent as well.
    level.save.DeleteSlotData(1);
    EXPECT_EQ(level.save.slot[1].level, 0);
    EXPECT_EQ(Stored("Slot1"), "default");
    EXPECT_EQ(Stored("Slot0"), "kept");
    EnterLevel();
    EXPECT_EQ(announcements, 0);

    // This wipes the folder in use: Slot0 itself remains, but empty, and listeners are told once.
    WorldManager::get->DeleteAllSavedData();
    EXPECT_TRUE(std::filesystem::is_empty(Storage::path() / "Slot0"));
    EXPECT_EQ(announcements, 1);

    // Index 2 lies past the two slots of the scene. The next level then saves in the folder named
    // by the game name, and that change of folder is the second announcement.
    WorldManager::get->save.currentSlot = 2;
    EnterLevel();
    EXPECT_EQ(WorldManager::saveFolder, "Game");
    EXPECT_EQ(announcements, 2);
}

TEST_F(StorageTest, LeavingALevelCreditsTheSlotInPlainText) {
    // A sixteenth of a second is exact in binary, so 32 frames add up to exactly 2 and the totals
    // below appear in the JSON as whole numbers.
    frameTime = 0.0625f;
    EnterLevel().save.navigate = true;
    StepSeconds(2);
    // Entering this level has credited slot 0 with its 2 seconds. The slot changes only after
    // entry, so slot 1 will gain the next second but keep level 6 from the scene.
    EnterLevel().save.currentSlot = 1;
    // Scrambling is on by now although this test never sets it, yet the options record compared
    // below lies in plain text.
    EXPECT_TRUE(Storage::encrypt);
    StepSeconds(1);
    EnterLevel(R"(, "isSaveMenu": true)");
    EXPECT_EQ(WorldManager::saveFolder, "Slot1");
    // This second passes in the save menu and is credited to no slot: slot 1 stays at a total of
    // 1.
    StepSeconds(1);
    // An empty scene ends the last level, and leaving it writes the options.
    Load("");
    EXPECT_EQ(Files::Read(Storage::path() / "Static/Misc"),
              R"({"slot":[{"initialized":false,"totalTime":2,"level":4},)"
              R"({"initialized":false,"totalTime":1,"level":6}],"currentSlot":1,"gameName":"Game",)"
              R"("navigate":true,"marked":false,"delete":false,"sceneDoor":0})");
}

TEST_F(StorageTest, ADamagedRecordCostsOnlyItself) {
    Files::Write(Storage::path() / "Static/Misc", R"({"slot": [)");
    // A file cannot be renamed over a folder that has something in it, so saving the record
    // "Blocked" is bound to fail.
    std::filesystem::create_directories(Storage::path() / "Slot0/Blocked/ByAFolder");
    WorldManager& level = EnterLevel();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Static/Misc")));
    EXPECT_EQ(WorldManager::saveFolder, "Slot0");
    // The set-up of the level has to go on past the damaged options, and the collision mask shows
    // that it did.
    EXPECT_TRUE(WorldManager::collisionMask.Contains(Layers::Find("World")));

    level.onSave.Add(level, [] {
        // "Blocked" comes first on purpose: its failure must not keep "Key" from being saved after
        // it.
        for (const char* key : {"Blocked", "Key"}) Storage::Save(std::string("saved"), WorldManager::saveFolder, key);
    });
    // Loading the next level makes the old one save, which runs the callback above.
    EXPECT_EQ(EnterLevel().save.slot[0].level, 4);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Slot0/Blocked")));
    EXPECT_EQ(Stored(), "saved");
}

TEST_F(StorageTest, AStoredGameNameMustBeOneFolder) {
    for (const char* name : {"..", "/tmp", "a/b", "."}) {
        // The previous level must be left before the file is written, since leaving writes
        // Static/Misc and would replace the name under test.
        Load("");
        Files::Write(Storage::path() / "Static/Misc", fmt::format(R"({{"gameName": "{}"}})", name));
        EnterLevel();
        EXPECT_EQ(WorldManager::saveFolder, "Game");
    }
    // Only the folder is checked here; the lines logged on the way are dropped.
    TakeLog();
}

TEST_F(StorageTest, AGameNameThatIsLostOrUnusableFallsBackToTheScenesOwn) {
    // Common file systems allow 255 bytes to a name, so no folder can be made with 300.
    const std::string tooLong(300, 'n');
    // Four ways to end up without a name: a member spelled in another case, no member, an empty
    // name and one too long.
    for (const std::string& options :
         {R"({"gamename": "Game"})"s, "{}"s, R"({"gameName": ""})"s, fmt::format(R"({{"gameName": "{}"}})", tooLong)}) {
        Load("");
        Files::Write(Storage::path() / "Static/Misc", options);
        EnterLevel();
        EXPECT_EQ(WorldManager::saveFolder, "Game") << options;
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("game name"))) << options;
        Load("");
        // Leaving the level has written the options anew, with the name from the scene, so the
        // loss does not return at the next start.
        EXPECT_THAT(Files::Read(Storage::path() / "Static/Misc"), HasSubstr(R"("gameName":"Game")")) << options;
    }
}

TEST_F(StorageTest, PlainRecordsReadAsTheyStandWhenTheSwitchSaysScrambled) {
    Storage::Save(std::string("plain"), "Slot0", "Key");
    Storage::encrypt = true;
    Storage::Save(std::string("scrambled"), "Slot0", "Other");
    // Whether a record is scrambled is told from the record and not from the switch, so older
    // plain ones remain readable next to new scrambled ones.
    EXPECT_EQ(Stored(), "plain");
    EXPECT_EQ(Storage::Load<std::string>("", "Slot0", "Other"), "scrambled");

    Storage::Save(std::string("kept"), "Slot0", "Key");
    // The switch decides how a record is written, so saving it again turns a plain record into a
    // scrambled one.
    EXPECT_THAT(Files::Read(Storage::path() / "Slot0/Key"), Not(HasSubstr("kept")));
    EXPECT_EQ(Stored(), "kept");
}

TEST_F(StorageTest, ARecordThatIsNotAPlainFileIsDamaged) {
    std::filesystem::create_directories(Storage::path() / "Slot0");
    // Opening a pipe for reading blocks until someone writes to it. A store that simply opened the
    // record would hang here rather than report damage.
    ASSERT_EQ(mkfifo((Storage::path() / "Slot0/Key").c_str(), 0600), 0);
    EXPECT_EQ(Stored(), "default");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("not a plain file")));

    // The save puts a plain file in the place of the pipe, so the damage lasts only until the next
    // save.
    EXPECT_TRUE(Storage::Save(std::string("saved"), "Slot0", "Key"));
    EXPECT_EQ(Stored(), "saved");
}

TEST_F(StorageTest, EmptyingAFolderDeletesOnlyTheGamesOwnRecords) {
    namespace fs = std::filesystem;
    const fs::path outside = scratchFolder / "Documents";
    // Every case starts from the same state: a letter outside the store, and one plain and one
    // scrambled record in Slot0, so that both kinds must be recognised as the game's own. `damage`
    // then adds the one thing that is foreign.
    const auto prepare = [&](const std::function<void(const fs::path&)>& damage) {
        fs::remove_all(Storage::path());
        fs::remove_all(outside);
        Files::Write(outside / "letter.txt", "precious");
        Storage::Save(std::string("record"), "Slot0", "Key");
        Storage::encrypt = true;
        Storage::Save(std::string("scrambled"), "Slot0", "Scrambled");
        Storage::encrypt = false;
        damage(Storage::path() / "Slot0");
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a linked save folder",
         [&](const fs::path& folder) {
             // Slot0 becomes a link to the outside folder, which even holds a valid record named
             // Key. Following the link would delete files that are not the game's.
             fs::remove_all(folder);
             fs::create_directory_symlink(outside, folder);
             Files::Write(outside / "Key", "\"record\"");
         }},
        {"a link in it", [&](const fs::path& folder) { fs::create_symlink(outside / "letter.txt", folder / "Note"); }},
        {"a file of another", [&](const fs::path& folder) { Files::Write(folder / "photo.jpg", "\xff\xd8"); }},
        {"a pipe", [&](const fs::path& folder) { mkfifo((folder / "Pipe").c_str(), 0600); }},
    };
    for (const auto& [name, damage] : cases) {
        prepare(damage);
        EXPECT_FALSE(Storage::DeleteAll("Slot0")) << name;
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Slot0"))) << name;
        EXPECT_EQ(Files::Read(outside / "letter.txt"), "precious") << name;
        // One foreign entry stops the whole deletion, so the record is still there. In the linked
        // case it is reached through Slot0, which shows that the link stands too.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Storage::path() / "Slot0/Key"))) << name;
    }

    // A half-written record, and one that damage has made unreadable, are still the game's own.
    prepare([](const fs::path& folder) {
        Files::Write(folder / "Key.writing", "\"half");
        Files::Write(folder / "Damaged", "\x01{not json");
    });
    // An empty folder name means the whole store.
    EXPECT_TRUE(Storage::DeleteAll(""));
    EXPECT_TRUE(fs::is_empty(Storage::path()));
    EXPECT_EQ(Files::Read(outside / "letter.txt"), "precious");
}

TEST_F(StorageTest, AGroupThatCannotBePutInPlaceIsKeptWholeForTheNextStart) {
    Storage::Save(std::string("old"), "Slot0", "Coins");
    std::filesystem::create_directories(Storage::path() / "Slot0/Blocked/inside");
    {
        // Saves are held back while this object lives, and the end of the scope puts the group in
        // place in the order of saving.
        const Storage::Together together;
        Storage::Save(std::string("first"), "Slot0", "Key");
        // A read within the scope already sees the record that is held back.
        EXPECT_EQ(Stored(), "first");
        Storage::Save(std::string("second"), "Slot0", "Blocked");
        Storage::Save(std::string("new"), "Slot0", "Coins");
    }
    // Key went in, Blocked met the folder, and Coins comes after it, so the last two are listed as
    // not yet in place.
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(R"(In place: "Slot0/Key")"),
                                             HasSubstr(R"(not yet: "Slot0/Blocked", "Slot0/Coins")"))));
    // Records still waiting are answered with their new value, although the disk has a folder for
    // one and "old" for the other.
    EXPECT_EQ(Storage::Load<std::string>("", "Slot0", "Blocked"), "second");
    EXPECT_EQ(Storage::Load<std::string>("", "Slot0", "Coins"), "new");
    // Every save tries the group again; a failure that stays the same is told once.
    EXPECT_TRUE(Storage::Save(std::string("other"), "Slot0", "Other"));
    EXPECT_THAT(TakeLog(), IsEmpty());

    // A start while the folder still stands keeps the group for a later one: a hand can still take the folder away.
    const std::string start =
        fmt::format("--headless --scene MainMenu --frames 1 --data '{}'", Platform::DataFolder::Path().string());
    // A separate run of the program knows the group only from Static/Pending, whereas this process
    // still remembers it.
    const ProgramRun blockedStart = RunProgram(start);
    ASSERT_EQ(blockedStart.exitCode, 0) << blockedStart.log;
    EXPECT_TRUE(std::filesystem::exists(Storage::path() / "Static/Pending")) << blockedStart.log;
    EXPECT_FALSE(std::filesystem::exists(Storage::path() / "Static/Pending-set-aside"));

    std::filesystem::remove_all(Storage::path() / "Slot0/Blocked");
    const ProgramRun nextStart = RunProgram(start);
    ASSERT_EQ(nextStart.exitCode, 0) << nextStart.log;
    EXPECT_EQ(Files::Read(Storage::path() / "Slot0/Blocked"), R"("second")");
    EXPECT_EQ(Files::Read(Storage::path() / "Slot0/Coins"), R"("new")");
    // The pending file goes only once every record of the group is in place.
    EXPECT_FALSE(std::filesystem::exists(Storage::path() / "Static/Pending"));
}

TEST_F(StorageTest, RecordsHeldBackAreDeletedWithTheirFolderEvenBeforeItIsMade) {
    std::filesystem::create_directories(Storage::path() / "Slot0/Blocked/inside");
    {
        const Storage::Together together;
        Storage::Save(std::string("second"), "Slot0", "Blocked");
        Storage::Save(std::string("first"), "Slot1", "Key");
    }
    TakeLog();
    // Blocked fails first, so the turn of Slot1/Key never comes and its folder is not made.
    ASSERT_FALSE(std::filesystem::exists(Storage::path() / "Slot1"));
    // True although no such folder is on disk: the waiting record counts as something deleted.
    EXPECT_TRUE(Storage::DeleteAll("Slot1"));
    EXPECT_EQ(Stored("Slot1"), "default");
    // The deletion tries the rest of the group again. The full stop right after "Slot0/Blocked"
    // shows that Slot1/Key has left the list.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(R"(not yet: "Slot0/Blocked".)")));

    std::filesystem::remove_all(Storage::path() / "Slot0/Blocked");
    // With the folder gone, any save completes the group, and the deleted record must not come
    // back with it.
    EXPECT_TRUE(Storage::Save(std::string("other"), "Slot0", "Other"));
    EXPECT_EQ(Storage::Load<std::string>("", "Slot0", "Blocked"), "second");
    EXPECT_EQ(Stored("Slot1"), "default");
}

TEST_F(StorageTest, AGroupLandsWholeOrNotAtAllAndTheNextSaveTriesAgain) {
    const std::string big(9000, 'b');
    Storage::Save(std::string("old"), "Slot0", "Key");
    Storage::Save(std::string("old"), "Slot0", "Big");
    const auto saveGroup = [&] {
        const Storage::Together together;
        Storage::Save(std::string("new"), "Slot0", "Key");
        Storage::Save(big, "Slot0", "Big");
    };
    // Room for the small record alone, as on a disk all but full.
    EXPECT_EQ(RunWithRoomFor(100, saveGroup), 0);
    EXPECT_EQ(Stored(), "old");
    EXPECT_EQ(Storage::Load<std::string>("", "Slot0", "Big"), "old");

    EXPECT_EQ(RunWithRoomFor(100,
                             [&] {
                                 saveGroup();
                                 const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
                                 // Makes room again within the same process, because the group
                                 // that failed lives on only in the memory of this child.
                                 setrlimit(RLIMIT_FSIZE, &room);
                                 // Exit code 3 marks a refused save, as distinct from the 0 of a
                                 // normal end.
                                 if (!Storage::Save(std::string("later"), "Slot0", "Other")) _exit(3);
                             }),
              0);
    EXPECT_EQ(Stored(), "new");
    // Compared outside EXPECT_EQ, so a failure does not print 9000 letters.
    EXPECT_TRUE(Storage::Load<std::string>("", "Slot0", "Big") == big);
    EXPECT_FALSE(std::filesystem::exists(Storage::path() / "Static/Pending"));
}

TEST_F(StorageTest, AHeldGroupThatIsDamagedOrTooLargeIsSetAsideWhole) {
    namespace fs = std::filesystem;
    // A sound record that goes ahead of the bad one in most groups. If Slot0/Flag exists
    // afterwards, the store has begun to place a group that it should have refused whole.
    const std::string good = R"({"folder":"Slot0","key":"Flag","text":"true"})";
    const auto group = [&](std::string_view coins) { return fmt::format("[{},{}]", good, coins); };
    std::string many = "[";
    for (int record = 0; record < 1001; ++record) {
        many += fmt::format(R"({}{{"folder":"Slot0","key":"Many{}","text":"1"}})", record ? "," : "", record);
    }
    // Each case pairs a name with the bytes of Static/Pending. "text" holds the record's own JSON
    // as a string, hence the doubled escapes. A key of 250 letters fits a file name, but the file
    // written first adds ".writing", and 258 is over the usual 255.
    const std::pair<std::string_view, std::string> cases[] = {
        {"a text renamed", group(R"({"folder":"Slot0","key":"Coins","uext":"{\"value\":0}"})")},
        {"a folder renamed", group(R"({"golder":"Slot0","key":"Coins","text":"0"})")},
        {"an empty key", group(R"({"folder":"Slot0","key":"","text":"0"})")},
        {"a key that leaves", group(R"({"folder":"Slot0","key":"../Coins","text":"0"})")},
        {"an absolute folder", group(R"({"folder":"/tmp","key":"Coins","text":"0"})")},
        {"a NUL", group(R"({"folder":"Slot0","key":"Co\u0000ins","text":"0"})")},
        {"a text that is no record", group(R"({"folder":"Slot0","key":"Coins","text":"{\"value\":"})")},
        {"a member too many", group(R"({"folder":"Slot0","key":"Coins","text":"0","text2":"0"})")},
        // Names that pass the store's rules, but where no write could ever put the record: the group would be held
        // back at every start, half in place.
        {"a key that names a folder", group(R"({"folder":"Slot0","key":"Coins/","text":"0"})")},
        {"a key that is a dot", group(R"({"folder":"Slot0","key":".","text":"0"})")},
        {"a key too long for a file",
         group(fmt::format(R"({{"folder":"Slot0","key":"{}","text":"0"}})", std::string(300, 'k')))},
        {"a key too long for the file written first",
         group(fmt::format(R"({{"folder":"Slot0","key":"{}","text":"0"}})", std::string(250, 'k')))},
        {"a folder where a record of the group lies", group(R"({"folder":"Slot0/Flag","key":"Deeper","text":"0"})")},
        {"the group's own file", group(R"({"folder":"Static","key":"Pending","text":"0"})")},
        {"inside the group's own file", group(R"({"folder":"Static/Pending","key":"Coins","text":"0"})")},
        // Which of the two was saved last is not known.
        {"a record twice",
         group(R"({"folder":"Slot0","key":"Coins","text":"1"},{"folder":"./Slot0/","key":"Coins","text":"0"})")},
        {"no list", R"({"folder":"Slot0","key":"Coins","text":"0"})"},
        {"too many records", many},
        {"too many bytes",
         fmt::format(R"([{{"folder":"Slot0","key":"Coins","text":"\"{}\""}}])", std::string(16 << 20, 'c'))},
        // A save folder unpacked from elsewhere, links and all: no record goes through a link to a file outside.
        {"a folder that is a link out", group(R"({"folder":"Outside","key":"notes.txt","text":"0"})")},
        {"a key through a link out", group(R"({"folder":"","key":"Outside/notes.txt","text":"0"})")},
        {"a link inside the save folder", group(R"({"folder":"Slot0","key":"Outside/notes.txt","text":"0"})")},
        // The folder that the game saves in, named by the group's own save options, may be a link: it holds records.
        {"a save folder named to lead out",
         group(R"({"folder":"Static","key":"Misc","text":"{\"slot\":[],\"gameName\":\"Outside\"}"},)"
               R"({"folder":"Outside","key":"notes.txt","text":"0"})")},
    };
    const fs::path outside = scratchFolder / "outside";
    Files::Write(outside / "notes.txt", "mine");
    for (const auto& [name, pending] : cases) {
        fs::remove_all(Storage::path());
        Files::Write(Storage::path() / "Slot0/Coins", R"("old")");
        // Both links are laid for every case, so that a record that goes through one would show in
        // the outside folder.
        fs::create_directory_symlink(outside, Storage::path() / "Outside");
        fs::create_directory_symlink(outside, Storage::path() / "Slot0/Outside");
        Files::Write(Storage::path() / "Static/Pending", pending);
        // "old" confirms two things: the record is untouched, and the log says that the group was
        // set aside.
        EXPECT_EQ(ReadAtTheNextStart(), "old") << name;
        EXPECT_EQ(Files::Read(Storage::path() / "Slot0/Coins"), R"("old")") << name;
        EXPECT_FALSE(fs::exists(Storage::path() / "Slot0/Flag")) << name;
        EXPECT_FALSE(fs::exists(Storage::path() / "Slot0/Many0")) << name;
        EXPECT_FALSE(fs::exists(Storage::path() / "Static/Pending")) << name;
        // The group is kept byte for byte, so nothing in it is lost to whoever looks into it.
        EXPECT_EQ(Files::Read(Storage::path() / "Static/Pending-set-aside"), pending) << name;
        EXPECT_EQ(Files::Read(outside / "notes.txt"), "mine") << name;
        // notes.txt must be the only entry: not even a half-written file may appear behind the
        // link.
        EXPECT_THAT(std::vector(fs::directory_iterator(outside), {}), SizeIs(1)) << name;
    }
    // A sound group is finished as before, also where the folder that the game saves in is a link to one elsewhere.
    fs::remove_all(Storage::path());
    fs::create_directories(scratchFolder / "elsewhere");
    SaveOptions options;
    // With one slot in the options the game saves in Slot0, and that folder is allowed to be a
    // link.
    options.slot.resize(1);
    Files::Write(Storage::path() / "Static/Misc", Platform::ToSaveJson(options));
    fs::create_directory_symlink(scratchFolder / "elsewhere", Storage::path() / "Slot0");
    Files::Write(scratchFolder / "elsewhere/Coins", R"("old")");
    Files::Write(Storage::path() / "Static/Pending", group(R"({"folder":"Slot0","key":"Coins","text":"\"new\""})"));
    // Used here for its child process, not its limit, which 1 MiB puts out of reach. The work ends
    // the child itself so that the exit code carries the comparison.
    const int finished =
        RunWithRoomFor(1 << 20, [] { _exit(Storage::Load<std::string>("", "Slot0", "Coins") == "new" ? 0 : 1); });
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Files::Read(Storage::path() / "Slot0/Flag"), "true");
    EXPECT_FALSE(fs::exists(Storage::path() / "Static/Pending"));
}

TEST_F(StorageTest, AGroupSetAsideKeepsThoseSetAsideBefore) {
    namespace fs = std::filesystem;
    const fs::path aside = Storage::path() / "Static/Pending-set-aside";
    // Both are refused for the misspelt member and differ only in 1 and 2, which tells later which
    // one lies in which file.
    const std::string groups[] = {R"([{"folder":"Slot0","key":"Coins","uext":"1"}])",
                                  R"([{"folder":"Slot0","key":"Coins","uext":"2"}])"};
    for (const std::string& pending : groups) {
        Files::Write(Storage::path() / "Static/Pending", pending);
        // "none" is the fallback: no Coins record was ever made, and the group did not make one.
        EXPECT_EQ(ReadAtTheNextStart(), "none");
    }
    EXPECT_EQ(Files::Read(aside), groups[0]);
    EXPECT_EQ(Files::Read(aside.string() + "-2"), groups[1]);

    // A folder at the name is passed by too, and the log says where the group went.
    fs::remove_all(Storage::path());
    fs::create_directories(aside / "by hand");
    Files::Write(Storage::path() / "Static/Pending", groups[0]);
    EXPECT_EQ(ReadAtTheNextStart(), "none");
    EXPECT_TRUE(fs::exists(aside / "by hand"));
    // The store was wiped in between, so "-2" is free again and is the first name after the
    // folder.
    EXPECT_EQ(Files::Read(aside.string() + "-2"), groups[0]);

    // With every name taken, a folder at "Static/Pending" is not emptied, and the log does not say it is gone.
    for (int number = 3; number <= 100; ++number) Files::Write(fmt::format("{}-{}", aside.string(), number), "");
    fs::remove_all(Storage::path() / "Static/Pending");
    Files::Write(Storage::path() / "Static/Pending/by hand", "kept");
    const ProgramRun start = RunProgram(
        fmt::format("--headless --scene MainMenu --frames 1 --data '{}'", Platform::DataFolder::Path().string()));
    EXPECT_EQ(Files::Read(Storage::path() / "Static/Pending/by hand"), "kept");
    EXPECT_THAT(start.log, AllOf(HasSubstr("stays where it is"), Not(HasSubstr("is removed"))));
}

TEST_F(StorageTest, NothingIsSavedIntoADataFolderThatAnotherGameKeptOnceItWasRemoved) {
    namespace fs = std::filesystem;
    ASSERT_EQ(Platform::DataFolder::Claim(), Platform::DataFolder::Claimed::Alone);
    Storage::Save(std::string("old"), "Slot0", "Key");
    // The folder goes together with what this process claimed in it. The one made next has the
    // same path but belongs to nobody yet.
    fs::remove_all(Platform::DataFolder::Path());
    fs::create_directories(Platform::DataFolder::Path());
    const int another = open((Platform::DataFolder::Path() / ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    // A flock lock belongs to the opened file, not to the process, so this second opening stands
    // in the way just as another program would.
    ASSERT_EQ(flock(another, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(Storage::Save(std::string("new"), "Slot0", "Key"));
    {
        const Storage::Together together;
        Storage::Save(std::string("new"), "Slot0", "Other");
    }
    EXPECT_FALSE(Storage::Delete("Slot0", "Key"));
    close(another);
    EXPECT_THAT(TakeLog(), Each(HasSubstr("writes nothing")));
    // The single entry is the lock file itself: neither the saves, nor the group, nor the deletion
    // left anything behind.
    EXPECT_THAT(std::vector(fs::recursive_directory_iterator(Platform::DataFolder::Path()), {}), SizeIs(1));
}

TEST_F(StorageTest, AGroupThatCouldNotBeWrittenAnywhereIsNotSaidToBeKept) {
    Storage::Save(std::string("old"), "Slot0", "Key");
    // A folder with content at the place of the pending file keeps the group from being written
    // down at all.
    std::filesystem::create_directories(Storage::path() / "Static/Pending/inside");
    {
        const Storage::Together together;
        Storage::Save(std::string("new"), "Slot0", "Key");
    }
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(R"(cannot save the records "Slot0/Key" together)"),
                                             HasSubstr("None of them is kept anywhere yet"), Not(HasSubstr("keeps")))));
    // The new value is still answered from memory, which is why the log must not claim that it is
    // kept.
    EXPECT_EQ(Stored(), "new");
}

}  // namespace
}  // namespace Corvane::TaldorEngine
