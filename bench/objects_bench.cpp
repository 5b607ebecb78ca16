/*
 * Measures three kinds of scenery, ropes, pools of water and a field of grass, each against a
 * plain version of its inner work. Ropes and Waters time whole frames next to BareChains and
 * BareWave, which do the same number of steps without a scene around them. Blades times one job on
 * the worker threads and then the same job run in a loop here. The lowest times are kept over the
 * rounds, and allocations are summed.
 */
#include "combat/foliage/foliage.h"
#include "combat/verlet/rope.h"
#include "combat/water/water.h"
#include "core/characters/character.h"
#include "support/measure.h"

namespace Corvane::TaldorEngine {
namespace {

using Interactables::Foliage, Interactables::Rope, Interactables::Water;

/// Physics steps of 0.02 s, one a frame, so that every sample does the same work.
constexpr int steps = 6;

/// A copy of every chain, stepped with nothing around it: the least that any rope could cost.
struct BareChains {
    // The three lists run in parallel: index i is the same rope in each, so they have to be filled
    // together.
    std::vector<std::vector<Particle>> particles;
    std::vector<std::vector<Stick>> sticks;
    std::vector<int> stiffness;

    void Step() {
        for (std::size_t i = 0; i < particles.size(); ++i) Stick::StepChain(particles[i], sticks[i], stiffness[i]);
    }
};

/// Whole frames of a level of swinging ropes, against their chains alone.
void Ropes(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.frameTime = 0.02f;
    const int ropes = static_cast<int>(state.range(0));
    std::string objects = R"({"components": [{"type": "WorldManager"}]})";
    for (int i = 0; i < ropes; ++i) {
        objects += fmt::format(R"(, {{"name": "Rope {}", "position": [{}, 20], "components": [
            {{"type": "Interactables.Rope", "segments": 29, "plankLength": 0.5, "ropeSprite": "art/props:rope_segment"}}]}})",
                               i, i * 3);
    }
    sandbox.LoadBaked(objects);
    BareChains baseline;
    Rope::ropes.ForEach([&](Rope& rope) {
        // The push comes before the copies, so that the bare chains start out with the same swing
        // as the ropes.
        rope.ApplyImpactAtEnd(1, 0.5f);
        baseline.particles.push_back(rope.particle);
        baseline.sticks.push_back(rope.stick);
        baseline.stiffness.push_back(rope.stiffness);
    });
    sandbox.Step(steps);

    double ours = Maths::infinity, bare = Maths::infinity, allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] { ours = std::min(ours, BestSeconds(1, [&] { sandbox.Step(steps); })); });
        bare = std::min(bare, BestSeconds(2, [&] {
                            for (int step = 0; step < steps; ++step) baseline.Step();
                        }));
    }
    // The 30 is the particles in a chain of 29 segments, so it must follow the number in the scene
    // above. With 50 ropes and 6 steps, 900 us spread over 9000 particle steps is 100 ns.
    state.counters["ns per particle step"] = ours * 1e9 / steps / ropes / 30;
    state.counters["ratio to bare_chains"] = ours / bare;
    state.counters["allocations"] = allocations;
}
BENCHMARK(Ropes)->Name("ropes")->Arg(50)->Unit(benchmark::kMicrosecond);

/// The spring, one spread and the swell of a row of points, written plainly: the least that any wave could cost.
struct BareWave {
    // The points start level at 5 and without speed. There is one delta for each pair of
    // neighbours, so at least one point is needed: with none, points - 1 would turn into a huge
    // size.
    explicit BareWave(int points) : height(points, 5), speed(points), shown(points), deltas(points - 1) {}

    void Step(float phase) {
        for (std::size_t i = 0; i < height.size(); ++i) {
            // Pulls a point back to 5 and damps it: a height of 6 at rest gets a speed of -0.05
            // and moves to 5.95.
            speed[i] -= 0.05f * (height[i] - 5) + 0.04f * speed[i];
            height[i] += speed[i];
        }
        // The differences are taken from the heights before any of them changes; in a single loop
        // a push would run on down the row within one step. Heights of 6 and 5 give a delta of 0.2
        // and become 5.8 and 5.2, so no water is gained or lost.
        for (std::size_t i = 0; i < deltas.size(); ++i) deltas[i] = 0.2f * (height[i] - height[i + 1]);
        for (std::size_t i = 0; i < deltas.size(); ++i) {
            speed[i] -= deltas[i];
            height[i] -= deltas[i];
            speed[i + 1] += deltas[i];
            height[i + 1] += deltas[i];
        }
        for (std::size_t i = 0; i < height.size(); ++i) {
            // The swell is added only to what is shown; written back to height, it would feed the
            // springs.
            shown[i] = std::max(height[i] + 0.2f * std::sin(5.f * static_cast<float>(i) + phase), 0.f);
        }
    }

    std::vector<float> height, speed, shown, deltas;
};

/// Whole frames of a level of square pools, stepped and drawn, against their bare waves.
void Waters(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.frameTime = 0.02f;
    const int waters = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(state.range(1));
    std::string objects = R"({"components": [{"type": "WorldManager"}]})";
    // A pool of 340 columns is 85 wide, so starting one every 100 units keeps them apart.
    for (int i = 0; i < waters; ++i) {
        objects += fmt::format(R"(, {{"name": "Pool {}", "position": [{}, 0], "components": [
            {{"type": "Interactables.Water", "createOnAwake": true, "particles": {}, "size": [{}, 5],
              "wave": {{"turbulence": 0.1}}}}]}})",
                               i, i * 100, columns, columns / 4.f);
    }
    sandbox.Load(objects);
    Water::water.ForEach([](Water& pool) { pool.ApplyImpact(10, -0.5f, 4); });
    // 340 columns have 341 edges, and the wave has a point for each edge.
    std::vector<BareWave> baseline(waters, BareWave(columns + 1));
    sandbox.Step(steps);

    double ours = Maths::infinity, bare = Maths::infinity, allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] { ours = std::min(ours, BestSeconds(1, [&] { sandbox.Step(steps); })); });
        bare = std::min(bare, BestSeconds(2, [&] {
                            for (int step = 0; step < steps; ++step) {
                                for (BareWave& wave : baseline) wave.Step(step * 0.02f);
                            }
                        }));
    }
    state.counters["ns per column step"] = ours * 1e9 / steps / waters / columns;
    state.counters["ratio to bare_waves"] = ours / bare;
    state.counters["allocations"] = allocations;
}
BENCHMARK(Waters)->Name("waters")->Args({10, 340})->Unit(benchmark::kMicrosecond);

/// A field of blades with walkers going to and fro through it: its job on the worker threads, against the same blades
/// moved one by one on this thread.
void Blades(benchmark::State& state) {
    Sandbox sandbox;
    const int blades = static_cast<int>(state.range(0));
    const int walkers = static_cast<int>(state.range(1));
    constexpr float spacing = 0.1f;
    const float length = blades * spacing;
    // 10000 blades at 0.1 make a field 1000 long. The floor is centred under it and 20 longer, and
    // 20 walkers start evenly spread at 25, 75 and so on up to 975.
    std::string objects = fmt::format(R"({{"components": [{{"type": "WorldManager"}}]}},
        {{"name": "Floor", "layer": "World", "position": [{}, -0.5], "components": [{{"type": "BoxCollider", "size": [{}, 1]}}]}},
        {{"name": "Grass", "template": "templates/objects/grass", "overrides": {{"Interactables.Foliage": {{
            "endOffset": [{}, 0], "spacing": {}}}}}}})",
                                      length / 2, length + 20, length, spacing);
    for (int i = 0; i < walkers; ++i) {
        objects += fmt::format(R"(, {{"template": "templates/enemies/walker", "position": [{}, 0.5],
            "overrides": {{"BoxCollider": {{"isTrigger": false}}}}}})",
                               (i + 0.5f) * length / walkers);
    }
    sandbox.LoadBaked(objects);
    Foliage& field = sandbox.Get<Foliage>("Grass");
    // The loop over ids below and the time per blade both rely on this count, so a field of
    // another size stops the benchmark.
    if (std::ssize(field.textureArray.foliage) != blades)
        state.SkipWithError("the bake planted another number of blades");
    sandbox.StepSeconds(1);
    Interactables::FoliageJob& job = field.foliage.calculateJob;

    double threaded = Maths::infinity, inline_ = Maths::infinity, allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] {
            threaded = std::min(threaded, BestSeconds(3, [&] {
                                    // Starting the job and waiting for it are timed together, so
                                    // the cost of handing work to the threads is included.
                                    field.foliage.CreateJob();
                                    field.foliage.CompleteJob(field.textureArray);
                                }));
        });
        inline_ = std::min(inline_, BestSeconds(3, [&] {
                               // Runs only after CompleteJob, when no worker is using the job any
                               // more, and ends with the same hand-over of offsets to the texture
                               // array.
                               for (int id = 0; id < blades; ++id) job.Execute(id);
                               field.textureArray.SetOffsets(job.movement);
                           }));
        // Moves the walkers on between samples, outside both timings.
        sandbox.Step();
    }
    if (Character::characters.Count() != walkers) state.SkipWithError("a walker is missing");
    state.counters["ns per blade"] = threaded * 1e9 / blades;
    // Below 1 the worker threads win; above 1 handing out the work costs more than it saves.
    state.counters["ratio to inline"] = threaded / inline_;
    state.counters["allocations"] = allocations;
}
BENCHMARK(Blades)->Name("blades")->Args({10000, 20})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::TaldorEngine
