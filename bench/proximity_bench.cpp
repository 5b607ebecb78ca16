/*
 * Compares a camera sweep along a row of crates with and without a ProximityManagedGO on each
 * crate. Both rows go through the same sandbox and the same sweep, so the ratio shows what the
 * component adds or saves.
 */
#include "support/measure.h"

namespace {

// `extraComponent` is pasted straight after the collider, so it must begin with a comma unless it
// is empty.
std::string RowOfCrates(int count, std::string_view extraComponent) {
    std::string objects = R"({"template": "templates/game/still_camera"})";
    for (int i = 0; i < count; ++i) {
        objects += fmt::format(R"(, {{"position": [{}, 0], "components": [{{"type": "BoxCollider"}}{}]}})", i * 0.25f,
                               extraComponent);
    }
    return objects;
}

/// The camera sweeps along 2,000 crates and back, so that some are switched in every frame.
void proximity(benchmark::State& state) {
    constexpr int frames = 2000;
    Sandbox sandbox;
    const auto sweep = [&] {
        Transform& camera = sandbox.At("Camera").GetTransform();
        for (int frame = 0; frame < frames; ++frame) {
            // The crates stand 0.25 apart and so span 500 units: frame 1000 reaches x = 500, and
            // frame 1999 is back at 0.5.
            camera.SetPositionXY({Maths::PingPong(frame * 0.5f, 500), 0});
            sandbox.Step();
        }
    };
    sandbox.Load(RowOfCrates(2000, ""));
    const double unmanaged = BestSeconds(3, sweep);
    sandbox.Load(RowOfCrates(2000, R"(, {"type": "ProximityManagedGO"})"));
    const double managed = BestSeconds(3, sweep);
    for (auto _ : state) sweep();
    state.counters["managed/unmanaged"] = managed / unmanaged;
    state.counters["us/frame"] = managed / frames * 1e6;
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(sweep));
}
BENCHMARK(proximity)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
