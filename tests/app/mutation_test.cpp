#include <sys/stat.h>

#include <map>

#include "platform/base/files.h"
#include "platform/maths/random.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;

/// Damages text the way a bad disk, a careless edit or a hostile hand would.
std::string Mutate(std::string text, Platform::RandomGenerator& random) {
    static constexpr std::string_view pieces[] = {"{",     "}",  "[",    "]",    "\"",   ",",    ":",           "null",
                                                  "1e999", "-0", "\xff", "\\u0", "[[[[", "true", "\"\\ud800\"", "9"};
    const auto at = [&] { return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()) + 1)); };
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
        const std::size_t position = at();
        switch (random.Range(0, 5)) {
            case 0:
                if (position < text.size()) text[position] = static_cast<char>(random.Range(0, 256));
                break;
            case 1: text.erase(position, static_cast<std::size_t>(random.Range(1, 40))); break;
            case 2: text.insert(position, pieces[random.Range(0, std::size(pieces))]); break;
            case 3: text.insert(position, text.substr(at(), static_cast<std::size_t>(random.Range(1, 200)))); break;
            default: text.resize(position); break;
        }
    }
    return text;
}

/// Flips one bit in a member's name, as `"gameName"` to `"gamename"`. Text without a member is left alone.
std::string FlipABitInAKey(std::string text, Platform::RandomGenerator& random) {
    std::vector<std::size_t> inKeys;
    for (std::size_t end = text.find("\":"); end != std::string::npos; end = text.find("\":", end + 1)) {
        const std::size_t start = text.rfind('"', end - 1);
        for (std::size_t i = start + 1; start != std::string::npos && i < end; ++i) inKeys.push_back(i);
    }
    if (inKeys.empty()) return text;
    text[inKeys[random.Range(0, static_cast<int>(inKeys.size()))]] ^= static_cast<char>(1 << random.Range(0, 6));
    return text;
}

/// The ways a file is damaged: its text, one bit of a key, or the file made a pipe or a link out of the folder.
enum class Damage { Text, KeyBit, Pipe, Link };

bool IsJson(const std::string& text) {
    try {
        Platform::Value::Parse(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The plain files below the folder, relative to it and sorted.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

/// A copy of the content folder in links, in which the files that a test damages are copies of their own.
void LinkContent(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.path().filename() == "scenes") {
            fs::copy(entry.path(), target, fs::copy_options::recursive);
        } else {
            fs::create_directory_symlink(fs::absolute(entry.path()), target);
        }
    }
}

class MutationTest : public SceneTest {
protected:
    /// Plays the hazards course once, which leaves saves, preferences and a location record behind.
    void SetUp() override {
        LinkContent("content", content);
        const ProgramRun run = RunProgram(
            fmt::format("--headless --scene Hazards --data '{}' --input tests/play/hazards.txt", pristine.string()));
        ASSERT_EQ(run.exitCode, 0) << run.log;
        Platform::Files::Write(pristine / "preferences.json",
                               R"({"integers":{"windowed":1,"refreshRate":60},"floats":{"musicVolume":0.5},)"
                               R"("texts":{"rebinds":"{\"bindings\":[]}"}})");
    }

    /// The exit code of a short run on these folders: 0, or 2 for content it refuses. Anything else is a crash, a
    /// sanitizer's report or, as 124, a hang.
    int Run(const fs::path& data) const {
        const std::string command = fmt::format(
            "XDG_DATA_HOME='{}' timeout 60 {} --headless --content '{}' --data '{}' --scene Hazards "
            "--frames 240 > /dev/null 2> '{}/log.txt'",
            scratchFolder.string(), Program(), content.string(), data.string(), scratchFolder.string());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const fs::path content = scratchFolder / "content";
    const fs::path pristine = scratchFolder / "pristine";
};

/// How many damaged runs a test makes; TOVALEE_MUTATIONS asks for more.
int Runs() {
    const char* runs = std::getenv("TOVALEE_MUTATIONS");
    return runs ? std::atoi(runs) : 24;
}

TEST_F(MutationTest, DamagedSavesScenesAndSettingsNeverCrashOrHang) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(pristine)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), pristine));
    }
    std::ranges::sort(files);
    const fs::path scene = content / "scenes/courses/Hazards.json";
    const std::string sceneText = Platform::Files::Read(scene);
    files.push_back(scene);  // The last is the scene, which lies in the content folder.

    const fs::path outside = scratchFolder / "outside";
    int runs[4] = {};
    for (int seed = 0; seed < Runs(); ++seed) {
        Platform::RandomGenerator random(seed);
        const fs::path data = scratchFolder / "data";
        fs::remove_all(data);
        fs::copy(pristine, data, fs::copy_options::recursive);
        Platform::Files::Write(scene, sceneText);
        Platform::Files::Write(outside, "not the game's");

        const std::size_t pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(files.size())));
        const bool isScene = pick + 1 == files.size();
        const fs::path victim = isScene ? scene : data / files[pick];
        const auto damage = isScene ? Damage::Text : static_cast<Damage>(seed % 4);
        ++runs[static_cast<int>(damage)];
        const std::string text = Platform::Files::Read(victim);
        switch (damage) {
            case Damage::Text: Platform::Files::Write(victim, Mutate(text, random)); break;
            case Damage::KeyBit: Platform::Files::Write(victim, FlipABitInAKey(text, random)); break;
            case Damage::Pipe: fs::remove(victim), mkfifo(victim.c_str(), 0600); break;
            case Damage::Link: fs::remove(victim), fs::create_symlink(outside, victim); break;
        }

        const int exitCode = Run(data);
        const std::string context =
            fmt::format("seed {} damaged {} ({}) and the run ended with {}:\n{}", seed, victim.string(),
                        static_cast<int>(damage), exitCode, Platform::Files::Read(scratchFolder / "log.txt"));
        ASSERT_TRUE(exitCode == 0 || (exitCode == 2 && isScene)) << context;
        // One damaged file costs only itself: the others are all where they were, nothing new is written beside them,
        // and nothing outside is touched.
        EXPECT_EQ(FilesBelow(data), FilesBelow(pristine)) << context;
        for (const fs::path& file : FilesBelow(pristine)) {
            if (data / file == victim) continue;
            EXPECT_EQ(Platform::Files::Read(data / file), Platform::Files::Read(pristine / file))
                << file << ", " << context;
        }
        EXPECT_EQ(Platform::Files::Read(outside), "not the game's") << context;
    }
    RecordProperty("runs", fmt::format("text {}, key bits {}, pipes {}, links {}", runs[0], runs[1], runs[2], runs[3]));
}

/// Kills the game at each write of a play of the hazards course, both before a record is complete and before it
/// takes its place. The next start finds every record whole, leaves no half-written file, and counts a finished level
/// all or nothing.
TEST_F(MutationTest, AKillAtAnyWriteLosesNothing) {
    if (std::system("command -v strace > /dev/null") != 0) {
        // CI installs it, so there a missing tracer must not pass as a skip.
        if (std::getenv("CI")) FAIL() << "strace is not installed";
        GTEST_SKIP() << "strace is not installed";
    }
    const fs::path data = scratchFolder / "data";
    // The leak checker cannot run under a tracer, and the sanitizers' build is tested here too.
    const auto play = [&](const std::string& strace, const std::string& arguments) {
        const std::string command = fmt::format(
            "XDG_DATA_HOME='{}' ASAN_OPTIONS=\"${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0\" "
            "timeout 120 strace -f -qq {} {} --headless --data '{}' {} > /dev/null 2> '{}/log.txt'",
            scratchFolder.string(), strace, Program(), data.string(), arguments, scratchFolder.string());
        return std::system(command.c_str());
    };
    const fs::path trace = scratchFolder / "trace.txt";
    fs::remove_all(data);
    // A file may be renamed by any call of the family, as under an emulator, which makes the calls of its host. A "?"
    // lets the tracer pass over one that the machine lacks.
    constexpr std::string_view calls[] = {"fsync", "rename", "renameat", "renameat2"};
    std::string traceAll;
    for (const std::string_view call : calls) traceAll += fmt::format("{}?{}", traceAll.empty() ? "" : ",", call);
    ASSERT_EQ(play(fmt::format("-o '{}' -e trace={}", trace.string(), traceAll),
                   "--scene Hazards --input tests/play/hazards.txt"),
              0);
    const std::string traced = Platform::Files::Read(trace);
    std::map<std::string_view, int> made;
    for (const std::string_view call : calls) {
        const std::string opening = fmt::format(" {}(", call);
        for (std::size_t at = traced.find(opening); at != std::string::npos; at = traced.find(opening, at + 1)) {
            ++made[call];
        }
    }
    // The course's three records are put in place after the group that holds them, each flushed first.
    const int renames = made["rename"] + made["renameat"] + made["renameat2"];
    ASSERT_GE(renames, 4) << traced;
    ASSERT_GE(made["fsync"], renames) << traced;

    for (const std::string_view call : calls) {
        for (int write = 1; write <= made[call]; ++write) {
            fs::remove_all(data);
            const int killed =
                play(fmt::format("-o /dev/null -e trace={0} -e inject={0}:signal=KILL:when={1}", call, write),
                     "--scene Hazards --input tests/play/hazards.txt");
            const std::string context =
                fmt::format("killed at {} {}:\n{}", call, write, Platform::Files::Read(scratchFolder / "log.txt"));
            ASSERT_NE(killed, 0) << context;
            for (const fs::path& file : FilesBelow(data)) {
                // The lock that keeps the folder for one game holds nothing.
                if (file.string().ends_with(".writing") || file == ".lock") continue;
                EXPECT_TRUE(IsJson(Platform::Files::Read(data / file))) << file << ", " << context;
            }

            // The menu holds none of the course's records, so it writes none of them as it is left.
            ASSERT_EQ(play("-o /dev/null", "--scene MainMenu --frames 1"), 0) << context;
            const std::vector<fs::path> left = FilesBelow(data);
            EXPECT_TRUE(std::ranges::none_of(left, [](const fs::path& file) {
                return file.string().ends_with(".writing");
            })) << context;
            const int completion = static_cast<int>(std::ranges::count_if(left, [](const fs::path& file) {
                return file == "Corvane/Tovalee/Coins" || file == "Corvane/Tovalee/Hazards" ||
                       file == "Corvane/Tovalee/Hazards_data";
            }));
            EXPECT_TRUE(completion == 0 || completion == 3) << completion << " of 3, " << context;
        }
    }
    RecordProperty("kills", made["fsync"] + renames);
}

}  // namespace
