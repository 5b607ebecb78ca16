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

    for (int seed = 0; seed < Runs(); ++seed) {
        Platform::RandomGenerator random(seed);
        const fs::path data = scratchFolder / "data";
        fs::remove_all(data);
        fs::copy(pristine, data, fs::copy_options::recursive);
        Platform::Files::Write(scene, sceneText);

        const std::size_t pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(files.size())));
        const fs::path victim = pick + 1 == files.size() ? scene : data / files[pick];
        Platform::Files::Write(victim, Mutate(Platform::Files::Read(victim), random));

        const int exitCode = Run(data);
        EXPECT_TRUE(exitCode == 0 || (exitCode == 2 && victim == scene))
            << "seed " << seed << " damaged " << victim << " and the run ended with " << exitCode << ":\n"
            << Platform::Files::Read(scratchFolder / "log.txt");
    }
}

}  // namespace
