#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/allocations.h"
#include "support/sandbox.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// The fixture of every test that needs a scene. A logged error fails the test unless it is taken with TakeLog.
class SceneTest : public testing::Test, public Sandbox {
protected:
    struct ProgramRun {
        int exitCode = 0;
        std::string output;
        std::string log;
    };

    /// Runs `tovalee` in a process of its own. The arguments pass through a shell.
    ProgramRun RunProgram(const std::string& arguments) const;
    /// How a shell starts `tovalee`: quoted, and behind the emulator of a cross-build.
    static std::string Program();

    void TearDown() override;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") { return (arg - expected).Length() <= tolerance; }

namespace Platform {
void PrintTo(Vector2 vector, std::ostream* out);
void PrintTo(Vector3 vector, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
void PrintTo(Name name, std::ostream* out);
}  // namespace Platform
