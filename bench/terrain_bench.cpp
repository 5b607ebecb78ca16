/*
 * Measures how the costs of rebuilding terrain and of decorating splines grow with size, and times
 * the loading of a baked course and the frames of a pond. The growth benchmarks build a small and
 * a large scene from JSON, time the same refresh and step in both, and report the ratio as a
 * counter. There the counters are the result, because the benchmark's own time also includes
 * building and loading the scenes.
 */
#include "platform/content/bake.h"
#include "platform/content/scene_loader.h"
#include "platform/render/sprite_renderer.h"
#include "support/measure.h"
#include "terrain/generation/terrain/terrain_2d.h"
#include "terrain/spline/decorators/spline_decorator.h"

namespace {

// `overrides` is pasted between the braces of a JSON object, so it must be a list of members
// without outer braces. The load comes before the timing, which covers the refresh and the step
// after it.
double SecondsToRebuild(Sandbox& sandbox, std::string_view shape, std::string_view overrides) {
    sandbox.Load(fmt::format(R"({{"name": "T", "template": "templates/terrain/meadow_{}", "overrides": {{{}}}}})",
                             shape, overrides));
    return BestSeconds(5, [&] {
        sandbox.Get<Zephrin2d::Terrain2D>("T").Refresh(true);
        sandbox.Step();
    });
}

double SecondsForHills(Sandbox& sandbox, int pointCount, std::string_view mode) {
    std::string points;
    for (int i = 0; i < pointCount; ++i) {
        // Points are 5 apart with heights between -2 and 2, so 2,000 of them make a spline ten
        // times as long as 200 do, at the same density. Cost in proportion to length then gives a
        // ratio of about 10.
        points += fmt::format(R"({}[{}, {}, "smooth"])", i > 0 ? "," : "", i * 5, 2 * std::sin(i * 1.3));
    }
    return SecondsToRebuild(
        sandbox, "hill",
        fmt::format(R"("BezierSpline": {{"spline": [{}]}}, "Terrain2DArchitecture": {{"architectureMode": "{}"}})",
                    points, mode));
}

double SecondsForGrid(Sandbox& sandbox, float gridSize) {
    return SecondsToRebuild(sandbox, "island",
                            fmt::format(R"("BezierSpline": {{"spline": [[0, 0], [101, 0], [101, -101], [0, -101]]}},
                                           "Terrain2D": {{"useGridMesh": true, "gridSize": {}}})",
                                        gridSize));
}

void terrain_rebuild(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        // The loop variable is a std::string so that + can join it to the label, which does not
        // work on two character pointers.
        for (const std::string mode : {"PER_SUBDIVISION", "PER_SEGMENT"}) {
            state.counters[mode + " 2000/200"] =
                SecondsForHills(sandbox, 2000, mode) / SecondsForHills(sandbox, 200, mode);
        }
        // The square has sides of 101, so cells 1 wide number about 101 * 101 = 10,201, and cells
        // sqrt(10) wide about a tenth of that, 1,020.
        state.counters["grid 10k/1k"] = SecondsForGrid(sandbox, 1) / SecondsForGrid(sandbox, std::sqrt(10.f));
    }
}
BENCHMARK(terrain_rebuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void terrain_course_load(benchmark::State& state) {
    Sandbox sandbox;
    // Baking happens once before the loop, so the timing covers loading the result and the step
    // that follows.
    const std::string baked = Platform::BakeScene("scenes/courses/Terrain")->ToJson();
    sandbox.Provide("scenes/Baked", baked);
    for (auto _ : state) {
        Platform::SceneLoader::LoadNow("scenes/Baked");
        sandbox.Step();
    }
    state.counters["bytes"] = static_cast<double>(baked.size());
}
BENCHMARK(terrain_course_load)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Each spline carries about 200 decorations.
double SecondsToDecorate(Sandbox& sandbox, int splineCount, benchmark::State& state) {
    std::string splines;
    for (int i = 0; i < splineCount; ++i) {
        splines += fmt::format(R"({}{{"name": "S", "position": [0, {}], "components": [
            {{"type": "BezierSpline", "spline": [[0, 0], [300, 0]]}},
            {{"type": "SplineDecorator", "decorationMaterial": "assets/decorations/meadow_hill"}}]}})",
                               i > 0 ? "," : "", i * 10);
    }
    sandbox.Load(splines);
    const double seconds = BestSeconds(5, [&] {
        for (auto* decorator : Scene::FindAll<Zephrin2d::SplineDecorator>()) decorator->Refresh(false);
        sandbox.Step();
    });
    state.counters["decorations"] = static_cast<double>(Scene::FindAll<Platform::SpriteRenderer>().size());
    return seconds;
}

void decorations(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        // A statement of its own fixes the order, as the operands of a division may be evaluated
        // in either order. The larger run thus comes last and leaves its count in the
        // "decorations" counter, about 50 * 200 = 10,000.
        const double few = SecondsToDecorate(sandbox, 5, state);
        state.counters["50/5"] = SecondsToDecorate(sandbox, 50, state) / few;
    }
}
BENCHMARK(decorations)->Iterations(1)->Unit(benchmark::kMillisecond);

/// 800 nodes under 20 bobbing crates.
void spline_water(benchmark::State& state) {
    std::string objects =
        R"({"template": "templates/terrain/pond", "overrides": {"BezierSpline": {"spline": [[0, 0], [100, 0]]},
                              "SplineWater2D": {"holder": {"onEnterEvent": []}}}})";
    for (int i = 0; i < 20; ++i) {
        objects += fmt::format(R"(, {{"template": "templates/floating_crate", "position": [{}, 1.5]}})", 3 + i * 5);
    }
    Sandbox sandbox;
    sandbox.LoadBaked(objects);
    // The crates start 1.5 above the spline, so these untimed seconds keep their initial drop out
    // of the measured frames.
    sandbox.StepSeconds(3);
    for (auto _ : state) sandbox.Step();
    state.counters["allocations"] = static_cast<double>(AllocationsDuring([&] { sandbox.Step(100); }));
}
BENCHMARK(spline_water)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
