/*
 * Times three animation jobs in a sandbox: 500 sprite engines driven by changing signals, 1000
 * objects moved by chained tweens, and the loading of single-sprite objects in bulk. Small helpers
 * build the JSON, and Provide has to register a template before the Load that names it. The first
 * two play an untimed round before they measure, and report their cost as a ratio to much plainer
 * work.
 */
#include "presentation/sprites/sprite_engine.h"
#include "presentation/tween/wiggle.h"
#include "support/measure.h"

namespace {

using Corvane::CorvaneSprite::SpriteEngine;

constexpr int signalCount = 30;

// Puts commas only between items, as JSON takes no trailing one: three items give a,b,c and a
// count of zero gives an empty string.
std::string Join(int count, const std::function<std::string(int)>& item) {
    std::string items;
    for (int i = 0; i < count; ++i) items += (i > 0 ? "," : "") + item(i);
    return items;
}

std::string Copies(std::string_view path, int count) {
    return Join(count, [&](int i) { return fmt::format(R"({{"template": "{}", "position": [{}, 0]}})", path, i); });
}

/// Ten guards with three leaves each: 40 nodes over 30 signals.
std::string Actor() {
    // Guard s0 holds s10, s20 and s1, and guard s9 wraps round to s0, so the names stay within s0
    // to s29, which signalCount has to cover.
    const std::string branches = Join(10, [](int i) {
        return fmt::format(R"("s{}": {{"s{}": "idle", "s{}": "run", "s{}": "idle"}})", i, 10 + i, 20 + i, (i + 1) % 10);
    });
    return R"({"components": [{"type": "SpriteRenderer"}, {"type": "SpriteEngine", "tree": {"branch": {)" + branches +
           R"(}}, "sprites": [{"name": "idle", "frame": "art/hero:idle_0..11", "rate": 0.05},
                              {"name": "run", "frame": "art/hero:run_0..9", "rate": 0.05}]}]})";
}

void sprite_engines(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Provide("templates/actor", Actor());
    sandbox.Load(Copies("templates/actor", 500));
    const std::vector<SpriteEngine*> engines = Scene::FindAll<SpriteEngine>();
    std::vector<Name> signals;
    for (int i = 0; i < signalCount; ++i) signals.emplace_back(fmt::format("s{}", i));

    const auto raiseSignals = [&] {
        for (SpriteEngine* engine : engines) {
            // A signal is on for two of every seven spells of 8 frames. For guard s0, spell 0
            // raises s0 and s1, and spell 1 raises s0 and s20, since (1 + 20) % 7 is 0.
            for (int i = 0; i < signalCount; ++i) engine->tree.Set(signals[i], (Time::Frame() / 8 + i) % 7 < 2);
        }
    };
    const auto frame = [&] {
        raiseSignals();
        sandbox.Step();
    };
    const auto frames = [&] {
        for (int i = 0; i < 100; ++i) frame();
    };
    frames();
    for (auto _ : state) frame();
    // One call of frames plays 100, hence the division. A frame includes raiseSignals, so a ratio
    // of 3 means that the step itself costs twice as much as the signals.
    state.counters["frame/signals"] = BestSeconds(10, frames) / 100 / BestSeconds(100, raiseSignals);
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(frames));
}
BENCHMARK(sprite_engines)->Iterations(1000)->Unit(benchmark::kMicrosecond);

/// Chains end and start again all the time, so the pool is measured too.
void tween_chains(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Load(R"({"components": [{"type": "Wiggle"}]})");
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(&Scene::Create("Thing"));

    const auto round = [&] {
        for (SceneObject* object : objects) {
            Corvane::Wiggle::Target(*object)
                .MoveTo2D(Random::InsideUnitCircle(), 0.4f, Corvane::Tween::EaseInOut)
                .ScaleTo2D({2, 2}, 0.4f, Corvane::Tween::EaseOutBack);
        }
        // Two tweens of 0.4 s back to back last 48 frames at 60 a second, so 52 let a chain end
        // before the next round starts another.
        sandbox.Step(52);
    };
    const auto byHand = [&] {
        for (int frame = 0; frame < 52; ++frame) {
            for (SceneObject* object : objects) object->GetTransform().SetLocalPosition({frame * 0.1f, 0, 0});
        }
    };
    round();
    for (auto _ : state) round();
    state.counters["tween/by_hand"] = BestSeconds(10, round) / BestSeconds(10, byHand);
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(round));
}
BENCHMARK(tween_chains)->Iterations(20)->Unit(benchmark::kMillisecond);

void single_sprite_load(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Provide("assets/spin", R"({"type": "SingleAnimationData", "data": "art/items:coin_0..7", "rate": 0.1})");
    sandbox.Provide("templates/spinner", R"({"components": [{"type": "SingleSpriteBase", "DatRef": "assets/spin"}]})");
    const auto secondsToLoad = [&](int count) {
        const std::string objects = Copies("templates/spinner", count);
        return BestSeconds(5, [&] {
            sandbox.Load(objects);
            sandbox.Load("");
            sandbox.Step();
        });
    };
    // Ten times the objects should take about ten times as long; a ratio well above 10 shows a
    // load that grows faster than its scene.
    for (auto _ : state) state.counters["5000/500"] = secondsToLoad(5000) / secondsToLoad(500);
}
BENCHMARK(single_sprite_load)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
