/*
 * Turns the program's arguments into an Options value, or into an exit code when the run should
 * end at once. The defaults are set first, then each option is bound to a field of the same
 * Options object, which the parser fills as it reads. A check function looks at an option's text
 * before it is stored, returning an empty string to accept it or a message to refuse it. The
 * subcommand is settled last, once parsing has succeeded.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

#include "app/options.h"

namespace App {
namespace {

/// The build bakes the content next to the program.
std::filesystem::path DefaultContent() {
    // With an error code passed, read_symlink does not throw: on failure it returns an empty path,
    // and the result is the relative path "content".
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

// Only the shape is tested: a dot must follow the first colon. "Hero:Transform.position" passes,
// while "Hero.x:Transform" fails because its dot comes too early. Without a colon the search
// starts at npos and finds nothing, so that is refused too.
std::string CheckWatch(const std::string& address) {
    const bool isWellFormed = address.find('.', address.find(':')) != std::string::npos;
    return isWellFormed ? "" : "expected OBJECT:Type.member, such as Hero:Transform.position";
}

/// A frame's length must be a number of seconds that a float holds: more than 0, and finite.
std::string CheckFrameTime(const std::string& text) {
    double seconds = 0;
    try {
        std::size_t used = 0;
        // stod stops at the first character it cannot use, so "0.5s" reads 3 of its 4 characters
        // and is refused below.
        seconds = std::stod(text, &used);
        if (used != text.size()) return "expected a number of seconds";
    } catch (const std::exception&) {
        // Text without a number and a number beyond a double, such as 1e999, both arrive here as
        // exceptions.
        return "expected a number of seconds";
    }
    // The test comes after narrowing because a good double can make a bad float: 1e39 becomes
    // infinite and 1e-50 becomes 0.
    const float asFloat = static_cast<float>(seconds);
    return std::isfinite(asFloat) && asFloat > 0 ? "" : "expected a finite number of seconds above 0";
}

/// The random generator's seed is a signed 64-bit number; one beyond it would otherwise wrap round to another seed.
std::string CheckSeed(const std::string& text) {
    std::int64_t seed = 0;
    // from_chars reports overflow as an error, and comparing the end refuses trailing text such as
    // "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error == std::errc() && end == text.data() + text.size()) return "";
    return fmt::format("expected a whole number from {} to {}", INT64_MIN, INT64_MAX);
}

/// An empty name would otherwise ask for no picture at all, and the run would end as if it had saved one.
std::string CheckScreenshot(const std::string& file) { return file.empty() ? "expected a file's name" : ""; }

/// An empty name, as a script's unset variable gives, would otherwise play on the user's own saves.
std::string CheckData(const std::string& folder) { return folder.empty() ? "expected a folder's name" : ""; }

void AddHostOptions(CLI::App& app, Platform::Host& host) {
    using enum Platform::Host::Kind;
    static const std::map<std::string, Platform::Host::Kind> kinds{
        {"desktop", Desktop}, {"android", Android}, {"editor", Editor}};
    // The check runs before the function, so `kinds.at` meets only known names. The function keeps
    // a reference to `host`, which must outlive the parse.
    app.add_option_function<std::string>(
           "--platform", [&host](const std::string& name) { host.kind = kinds.at(name); },
           "Behave as on this platform (default: desktop)")
        ->type_name("desktop|android|editor")
        ->check(CLI::IsMember(kinds).description(""));
    app.add_flag("--tv", host.isTelevision, "Behave as on a television");
    app.add_flag("--development", host.isDevelopmentBuild, "Behave as a development build");
}

void AddPlayOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.data, "Keep saves and preferences here (default: ~/.local/share/tovalee)")
        ->type_name("DIR")
        ->check(CheckData);
    app.add_option("--scene", options.scene, "Start in this scene instead of the first")->type_name("NAME");
    app.add_flag("--headless", options.headless,
                 "Use no display or sound device, and run at full speed on simulated clocks");
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
    app.add_option("--frame-time", options.frameTime, "Give every frame this length (headless: 1/60 by default)")
        ->type_name("SECONDS")
        ->check(CheckFrameTime);
    app.add_option("--seed", options.seed, "Seed the random numbers (headless or scripted: 0 by default)")
        ->type_name("N")
        ->check(CheckSeed);
    app.add_option("--input", options.inputScript, "Play this input script, and quit at its end")->type_name("FILE");
    // Without allow_extra_args(false), a list option would also take the words after its value,
    // such as a subcommand's name, as further addresses.
    app.add_option("--watch", options.watches, "Print this member every frame, as a line of JSON; may be repeated")
        ->type_name("OBJECT:Type.member")
        ->allow_extra_args(false)
        ->check(CheckWatch);
    app.add_option("--screenshot", options.screenshot, "Save a picture of the last frame")
        ->type_name("FILE.png")
        ->check(CheckScreenshot);
    app.add_flag("--strict", options.strict, "Exit with 1 if an error was logged");
}

}  // namespace

std::variant<Options, ExitCode> ParseCommandLine(int argc, char** argv) {
    Options options;
    options.content = DefaultContent();

    CLI::App app("Tovalee, a side-scrolling platformer. Without a subcommand it plays the game.", "tovalee");
    app.footer(
        "An input script gives one step a line, such as \"wait-scene MainMenu\", \"wait 90\", \"key Space tap\",\n"
        "\"touch 0 down 200 120\" or \"click Canvas/Main/Start\"; docs/content.md lists them all.\n"
        "Bad arguments or bad content exit with 2.");
    app.require_subcommand(0, 1);
    CLI::App* check = app.add_subcommand("check", "Load every scene, template and asset, and report what is wrong");
    CLI::App* bake =
        app.add_subcommand("bake", "Let terrain, ropes and the like build themselves, and write the result");
    // An option belongs to the command it is added to, so all three get their own --content,
    // writing to the same field. Bake requires it, and so never falls back on the default folder.
    for (CLI::App* command : {&app, check, bake}) {
        const bool isBake = command == bake;
        command
            ->add_option(
                "--content", options.content,
                isBake ? "The content folder to bake" : "The content folder (default: the one the build baked)")
            ->type_name("DIR")
            ->required(isBake);
    }
    bake->add_option("--out", options.bakeOutput, "Where to write the baked content")->type_name("DIR")->required();
    AddPlayOptions(app, options);
    AddHostOptions(app, options.host);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0. `exit` prints the
        // help or the message, and every other code becomes BadInput.
        return app.exit(error) == 0 ? ExitCode::Success : ExitCode::BadInput;
    }
    // At most one subcommand can have been parsed, so these two never compete; with neither, the
    // command keeps its initial value.
    if (check->parsed()) options.command = Options::Command::Check;
    if (bake->parsed()) options.command = Options::Command::Bake;
    return options;
}

}  // namespace App
