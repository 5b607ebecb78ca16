#include "core/save/storage.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "core/level/world_manager.h"
#include "platform/base/files.h"
#include "support/scene_test.h"

namespace Corvane::TaldorEngine {
namespace {

namespace Files = Platform::Files;
using testing::Not, testing::SizeIs;

class StorageTest : public SceneTest {
protected:
    static std::string Stored(std::string_view folder = "Slot0") {
        return Storage::Load<std::string>("default", folder, "Key");
    }

    /// Saves in another process, which can write no more than `room` bytes. Returns how that process ended.
    static int SaveWithRoomFor(int room, const std::string& text, sighandler_t whenFull) {
        if (fork() == 0) {
            const rlimit limit{static_cast<rlim_t>(room), static_cast<rlim_t>(room)};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, whenFull);
            _exit(Storage::Save(text, "Slot0", "Key") ? 0 : 1);
        }
        int status = 0;
        wait(&status);
        return status;
    }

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
    EXPECT_EQ(Files::Read(Storage::path() / "Slot0/Key"), '"' + text + '"');

    Storage::encrypt = true;
    Storage::Save(text, "Slot0", "Key");
    EXPECT_THAT(Files::Read(Storage::path() / "Slot0/Key"), Not(HasSubstr("plain")));
    EXPECT_EQ(Stored(), text);

    Storage::encrypt = false;
    EXPECT_ANY_THROW(Storage::Read<std::string>("Slot0", "Key"));
}

TEST_F(StorageTest, AWriteThatIsCutShortLeavesTheOldRecord) {
    const std::string newer(9000, 'n');
    Storage::Save(std::string("old"), "Slot0", "Key");
    for (const int room : {0, 1, 4096, 9001}) {
        EXPECT_TRUE(WIFSIGNALED(SaveWithRoomFor(room, newer, [](int) { std::raise(SIGKILL); })));
        EXPECT_EQ(Stored(), "old");
        EXPECT_EQ(WEXITSTATUS(SaveWithRoomFor(room, newer, SIG_IGN)), 1) << "a full disk must be reported";
        EXPECT_EQ(Stored(), "old");
    }
    EXPECT_EQ(SaveWithRoomFor(9002, newer, SIG_IGN), 0);
    EXPECT_EQ(Stored(), newer);
}

TEST_F(StorageTest, NamesCannotLeaveTheStore) {
    const std::string outside = scratchFolder / "Outside";
    Files::Write(outside + "/Key", "\"precious\"");
    const std::string upwards = std::filesystem::path(outside).lexically_relative(Storage::path());
    for (const std::string& folder : {outside, upwards, std::string("a\0b", 3)}) {
        EXPECT_FALSE(Storage::Save(1, folder, "Key"));
        EXPECT_FALSE(Storage::Save(1, "", folder + "/Key"));
        EXPECT_FALSE(Storage::Delete(folder, "Key"));
        EXPECT_FALSE(Storage::DeleteAll(folder));
        EXPECT_EQ(Stored(folder), "default");
        EXPECT_THAT(TakeLog(), SizeIs(5));
    }
    EXPECT_FALSE(Storage::Save(1, "Slot0", ""));
    EXPECT_THAT(TakeLog(), SizeIs(1));
    EXPECT_EQ(Files::Read(outside + "/Key"), "\"precious\"");
}

TEST_F(StorageTest, DeletingReportsWhatWasThereAndAnnouncesTheLossOfTheCurrentFolder) {
    WorldManager& level = EnterLevel();
    int announcements = 0;
    Storage::onFolderChangedOrWiped.Add(NewAsset<Asset>(), [&] { ++announcements; });
    for (const char* folder : {"", "Slot0", "Slot1"}) Storage::Save(std::string("kept"), folder, "Key");
    EXPECT_TRUE(Storage::Delete("", "Key"));
    EXPECT_FALSE(Storage::Delete("", "Key"));

    level.save.DeleteSlotData(1);
    EXPECT_EQ(level.save.slot[1].level, 0);
    EXPECT_EQ(Stored("Slot1"), "default");
    EXPECT_EQ(Stored("Slot0"), "kept");
    EnterLevel();
    EXPECT_EQ(announcements, 0);

    WorldManager::get->DeleteAllSavedData();
    EXPECT_TRUE(std::filesystem::is_empty(Storage::path() / "Slot0"));
    EXPECT_EQ(announcements, 1);

    WorldManager::get->save.currentSlot = 2;
    EnterLevel();
    EXPECT_EQ(WorldManager::saveFolder, "Game");
    EXPECT_EQ(announcements, 2);
}

TEST_F(StorageTest, LeavingALevelCreditsTheSlotInPlainText) {
    frameTime = 0.0625f;
    EnterLevel().save.navigate = true;
    StepSeconds(2);
    EnterLevel().save.currentSlot = 1;
    EXPECT_TRUE(Storage::encrypt);
    StepSeconds(1);
    EnterLevel(R"(, "isSaveMenu": true)");
    EXPECT_EQ(WorldManager::saveFolder, "Slot1");
    StepSeconds(1);
    Load("");
    EXPECT_EQ(Files::Read(Storage::path() / "Static/Misc"),
              R"({"slot":[{"initialized":false,"totalTime":2,"level":4},)"
              R"({"initialized":false,"totalTime":1,"level":6}],"currentSlot":1,"gameName":"Game",)"
              R"("navigate":true,"marked":false,"delete":false,"sceneDoor":0})");
}

TEST_F(StorageTest, ADamagedRecordCostsOnlyItself) {
    Files::Write(Storage::path() / "Static/Misc", R"({"slot": [)");
    std::filesystem::create_directories(Storage::path() / "Slot0/Blocked/ByAFolder");
    WorldManager& level = EnterLevel();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Static/Misc")));
    EXPECT_EQ(WorldManager::saveFolder, "Slot0");
    EXPECT_TRUE(WorldManager::collisionMask.Contains(Layers::Find("World")));

    level.onSave.Add(level, [] {
        for (const char* key : {"Blocked", "Key"}) Storage::Save(std::string("saved"), WorldManager::saveFolder, key);
    });
    EXPECT_EQ(EnterLevel().save.slot[0].level, 4);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Slot0/Blocked")));
    EXPECT_EQ(Stored(), "saved");
}

TEST_F(StorageTest, AStoredGameNameMustBeOneFolder) {
    for (const char* name : {"..", "/tmp", "a/b", "."}) {
        Load("");
        Files::Write(Storage::path() / "Static/Misc", fmt::format(R"({{"gameName": "{}"}})", name));
        EnterLevel();
        EXPECT_EQ(WorldManager::saveFolder, "Game");
    }
}

}  // namespace
}  // namespace Corvane::TaldorEngine
