/*
 * Measures how load time grows with the size of a scene, and what components with nothing to do
 * cost per frame. Scenes are written as JSON text before BestSeconds starts its clock, and then
 * loaded into a Sandbox. The load benchmarks report the ratio between two sizes, and idle_frame
 * the ratio of a full scene to an empty one.
 */
#include "support/measure.h"

namespace {

class IdleOrnament final : public Component {
    DESCRIBED(IdleOrnament);

    float size = 1;
    Ref<Transform> anchor;
};
DESCRIBE(IdleOrnament, Component, FIELDS(size, anchor));

// Each anchor names the object at half the index, so O5 refers to O2 and O0 to itself. The result
// has no enclosing brackets.
std::string Ornaments(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += fmt::format(R"({}{{"name": "O{}", "position": [{}, 0], )", i > 0 ? "," : "", i, i);
        objects += fmt::format(R"("components": [{{"type": "IdleOrnament", "size": 2, "anchor": "O{}"}}]}})", i / 2);
    }
    return objects;
}

double SecondsToLoad(Sandbox& sandbox, int count) {
    const std::string objects = Ornaments(count);
    double best = Maths::infinity;
    for (int repeat = 0; repeat < 3; ++repeat) {
        best = std::min(best, BestSeconds(1, [&] { sandbox.Load(objects); }));
        // This and the step stay outside the timed lambda, which is why the repeats are looped
        // here and not left to BestSeconds.
        sandbox.Load("");
        sandbox.Step();
    }
    return best;
}

void scene_load(benchmark::State& state) {
    Sandbox sandbox;
    // Load time in proportion to the count gives about 10 here, while quadratic growth would give
    // about 100.
    for (auto _ : state) state.counters["100k/10k"] = SecondsToLoad(sandbox, 100'000) / SecondsToLoad(sandbox, 10'000);
}
BENCHMARK(scene_load)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One object of many edge colliders, such as a template of a long ledge, under a rigid body or not.
double SecondsToLoadColliders(Sandbox& sandbox, int count, bool withBody) {
    std::string components = withBody ? R"({"type": "RigidBody", "bodyType": "Static"})" : "";
    for (int i = 0; i < count; ++i) {
        // With a body the list already has an entry, so even the first collider needs a comma
        // before it. Neighbouring edges share an end point.
        components += fmt::format(R"({}{{"type": "EdgeCollider", "points": [[{}, 0], [{}, 0]]}})",
                                  components.empty() ? "" : ",", i, i + 1);
    }
    const std::string objects = fmt::format(R"({{"name": "Ledge", "components": [{}]}})", components);
    const double seconds = BestSeconds(1, [&] { sandbox.Load(objects); });
    sandbox.Load("");
    sandbox.Step();
    return seconds;
}

void colliders_load(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        for (const bool withBody : {false, true}) {
            state.counters[withBody ? "40k/10k, a body" : "40k/10k"] =
                SecondsToLoadColliders(sandbox, 40'000, withBody) / SecondsToLoadColliders(sandbox, 10'000, withBody);
        }
    }
}
BENCHMARK(colliders_load)->Iterations(1)->Unit(benchmark::kMillisecond);

void idle_frame(benchmark::State& state) {
    Sandbox sandbox;
    const auto frames = [&] { sandbox.Step(1000); };
    // The baseline has to be taken before the ornaments are loaded, as the same sandbox serves
    // both measurements.
    const double empty = BestSeconds(20, frames);
    sandbox.Load(Ornaments(100'000));
    sandbox.Step();
    for (auto _ : state) sandbox.Step();
    state.counters["idle/empty"] = BestSeconds(20, frames) / empty;
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(frames));
}
BENCHMARK(idle_frame)->Iterations(1000);

}  // namespace
