#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/application.h"

namespace App {

/// How the program ends.
enum class ExitCode { Success = 0, ErrorsLogged = 1, BadInput = 2 };

/// What the command line asks for.
struct Options {
    enum class Command { Play, Check, Bake };

    Command command = Command::Play;
    std::filesystem::path content;
    std::filesystem::path bakeOutput;
    std::filesystem::path data;
    std::filesystem::path inputScript;
    Platform::Host host;
    std::optional<std::int64_t> seed;
    std::string scene;
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> frameTime;
    std::vector<std::string> watches;
    std::filesystem::path screenshot;
    bool strict = false;
};

/// The options; or, once help or a complaint has been printed, how to exit.
std::variant<Options, ExitCode> ParseCommandLine(int argc, char** argv);

}  // namespace App
