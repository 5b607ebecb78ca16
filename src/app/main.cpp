/*
 * Turns the command line into a check of the content, a bake or a game, and its outcome into the
 * process's exit code. The content is opened before any of them starts, and a standard exception
 * that escapes a run is logged and ends as BadInput.
 */
#include "app/check/game_checks.h"
#include "app/options.h"
#include "app/play.h"
#include "platform/base/log.h"
#include "platform/content/assets.h"
#include "platform/content/bake.h"

namespace App {
namespace {

ExitCode Run(const Options& options) {
    Platform::Assets::Open(options.content);
    AddGameChecks();
    switch (options.command) {
        case Options::Command::Check: return Platform::CheckContent() ? ExitCode::Success : ExitCode::BadInput;
        case Options::Command::Bake:
            Platform::BakeContent(options.bakeOutput);
            return Platform::Log::ErrorCount() == 0 ? ExitCode::Success : ExitCode::BadInput;
        default: return Play(options);
    }
}

}  // namespace
}  // namespace App

int main(int argc, char** argv) {
    const auto parsed = App::ParseCommandLine(argc, argv);
    // Parsing yields either Options or an exit code, so past this line the std::get below finds
    // Options.
    if (const auto* exitCode = std::get_if<App::ExitCode>(&parsed)) return static_cast<int>(*exitCode);
    try {
        return static_cast<int>(App::Run(std::get<App::Options>(parsed)));
    } catch (const std::exception& failure) {
        Platform::Log::Error("{}", failure.what());
        return static_cast<int>(App::ExitCode::BadInput);
    }
}
