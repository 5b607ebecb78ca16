/*
 * Runs the built program through a shell and hands back its exit code and both output streams,
 * closes each test by checking for untaken errors, and prints vectors, colours and names readably
 * when an assertion fails.
 */
#include "support/scene_test.h"

#include <sys/wait.h>

#include "platform/base/files.h"
#include "platform/frame/frame.h"

SceneTest::ProgramRun SceneTest::RunProgram(const std::string& arguments) const {
    const std::string output = scratchFolder / "output.txt";
    const std::string errors = scratchFolder / "log.txt";
    const std::string command = fmt::format("XDG_DATA_HOME='{}' {} {} > '{}' 2> '{}'", scratchFolder.string(),
                                            Program(), arguments, output, errors);
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no exit code of 0 to 255 can equal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Platform::Files::Read(output), Platform::Files::Read(errors)};
}

std::string SceneTest::Program() {
    const std::string program = fmt::format("'{}'", (BuildFolder() / "tovalee").string());
#ifdef TOVALEE_EMULATOR
    return TOVALEE_EMULATOR " " + program;
#else
    return program;
#endif
}

void SceneTest::TearDown() {
    // The shutdown comes first, so that an error it logs can still fail the test.
    Platform::ShutDown();
    EXPECT_THAT(untakenErrors, IsEmpty());
}

namespace Platform {

void PrintTo(Vector2 vector, std::ostream* out) { *out << fmt::format("({}, {})", vector.x, vector.y); }
void PrintTo(Vector3 vector, std::ostream* out) { *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }
void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
void PrintTo(Name name, std::ostream* out) { *out << name.Text(); }

}  // namespace Platform
