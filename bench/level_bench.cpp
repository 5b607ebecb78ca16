#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "platform/content/bake.h"
#include "platform/content/scene_loader.h"
#include "platform/render/drawing.h"
#include "support/measure.h"

namespace {

using Platform::Camera;

/// A sixtieth of a second, the frame that the game aims at.
constexpr double frameBudget = 1.0 / 60;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What the process holds in memory now, unlike the peak.
double ResidentMegabytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) / (1024 * 1024);
}

/// One frame as the game runs it, less the OpenGL calls: the simulation, then culling, sorting and batching the level
/// and the screen's overlays. Gives the draw calls.
std::size_t PlayFrame(Sandbox& sandbox) {
    sandbox.Step();
    const std::size_t world = Platform::Drawing::Prepare(*Camera::Main()).Batches().size();
    return world + Platform::Drawing::PrepareOverlays().Batches().size();
}

/// Each level from its baked file, with the hero running right: the load, then a steady frame against the budget.
void level(benchmark::State& state) {
    const std::string scene = fmt::format("scenes/Level_{}", state.range(0));
    Sandbox sandbox;
    sandbox.StartUp();
    sandbox.Provide(scene, Platform::BakeScene(scene)->ToJson());
    const double loadSeconds = BestSeconds(3, [&] {
        Platform::SceneLoader::LoadNow(scene);
        sandbox.Step();
    });

    // A level started by itself waits behind its pause screen, and then behind the booster.
    sandbox.StepSeconds(1);
    sandbox.Tap(KeyCode::Escape);
    sandbox.StepSeconds(0.5f);
    sandbox.Tap(KeyCode::Return);
    sandbox.Press(KeyCode::RightArrow);
    sandbox.StepSeconds(2);

    const auto frame = [&] { PlayFrame(sandbox); };
    for (auto _ : state) frame();
    const double frameSeconds = BestSeconds(120, frame);
    state.counters["frame ms"] = frameSeconds * 1000;
    state.counters["of 60 Hz"] = frameSeconds / frameBudget;
    state.counters["draw calls"] = static_cast<double>(PlayFrame(sandbox));
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(frame));
    state.counters["load ms"] = loadSeconds * 1000;
    state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(level)->DenseRange(1, 3)->Iterations(300)->Unit(benchmark::kMicrosecond);

/// A level, and a course, opened by themselves and left waiting behind their pause screen for 20,000 frames (some five
/// and a half minutes): the last thousand frames against the first, and the memory taken meanwhile.
void waiting_level(benchmark::State& state) {
    const std::string scene = state.range(0) == 0 ? "scenes/Level_1" : "scenes/courses/Enemies";
    Sandbox sandbox;
    sandbox.StartUp();
    sandbox.LoadScene(scene);
    sandbox.StepSeconds(1);

    const auto thousandFrames = [&] {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 1000; ++frame) PlayFrame(sandbox);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        const double memoryAtFirst = ResidentMegabytes();
        const double first = thousandFrames();
        for (int thousand = 1; thousand < 19; ++thousand) thousandFrames();
        const double last = thousandFrames();
        state.counters["first 1000 ms"] = first * 1000;
        state.counters["last 1000 ms"] = last * 1000;
        state.counters["last / first"] = last / first;
        state.counters["MB grown"] = ResidentMegabytes() - memoryAtFirst;
    }
    state.counters["paused"] = Platform::Time::Scale() == 0;
    state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(waiting_level)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
