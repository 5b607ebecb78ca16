/*
 * Times frames of scenes full of sprites and reports their batches and allocations. Each benchmark
 * loads a camera into its own Sandbox, adds sprites with AddSprites and then runs PrepareFrame,
 * which steps the sandbox and prepares the drawing for the main camera. The camera has to be
 * loaded first, since PrepareFrame dereferences Camera::Main().
 */
#include "platform/content/assets.h"
#include "platform/render/drawing.h"
#include "platform/render/sprite_renderer.h"
#include "support/measure.h"

namespace {

using Platform::Camera, Platform::Sprite, Platform::SpriteRenderer;

/// It shows x from -32 to 32 and y from -18 to 18.
constexpr std::string_view cameraObject =
    R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 18}]})";

/// Fills the area with an even lattice of sprites from one sheet.
std::vector<SpriteRenderer*> AddSprites(Rect area, int columns, int rows) {
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < columns * rows; ++i) {
        SceneObject& object = Scene::Create("Sprite");
        // Half a cell is added so that sprites sit at the centres of their cells: 25 columns over
        // 64 units start at -32 + 0.5 / 25 * 64 = -30.72.
        const Vector2 place((i % columns + 0.5f) / columns, (i / columns + 0.5f) / rows);
        object.GetTransform().SetPosition(area.Min() + place * area.Size());
        renderers.push_back(&object.Add<SpriteRenderer>());
        renderers.back()->SetSprite(Platform::Assets::Load<Sprite>(fmt::format("art/particles:sparkle_{}", i % 5)));
    }
    return renderers;
}

std::size_t PrepareFrame(Sandbox& sandbox) {
    sandbox.Step();
    return Platform::Drawing::Prepare(*Camera::Main()).Batches().size();
}

void draw_material_copies(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Load(cameraObject);
    const auto renderers = AddSprites({-32, -18, 64, 36}, 100, 100);
    for (SpriteRenderer* renderer : renderers) renderer->OwnMaterial().color = {1, 0.5f, 0.5f};
    float step = 0.1f;
    const auto movingFrame = [&] {
        // The direction flips in every frame, so all sprites move each time, yet stay within 0.1
        // of their places however many iterations run.
        step = -step;
        for (SpriteRenderer* renderer : renderers) renderer->GetTransform().Move({step, 0, 0});
        return PrepareFrame(sandbox);
    };
    for (auto _ : state) movingFrame();
    state.counters["draw calls"] = static_cast<double>(movingFrame());
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(movingFrame));
}
BENCHMARK(draw_material_copies)->Iterations(50)->Unit(benchmark::kMillisecond);

void draw_large_level(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Load(cameraObject);
    const auto frame = [&] { PrepareFrame(sandbox); };
    AddSprites({-32, -18, 64, 36}, 25, 20);
    const double alone = BestSeconds(200, frame);

    // These 99,500 sprites beyond the right edge of the view bring the total to 100,000. Their
    // spacing matches the first lot, 12736 / 4975 = 64 / 25 = 2.56, so a ratio near 1 means that
    // sprites out of view cost little.
    AddSprites({33, -18, 12736, 36}, 4975, 20);
    frame();
    for (auto _ : state) frame();
    state.counters["100k/500"] = BestSeconds(200, frame) / alone;
    state.counters["allocations"] = static_cast<double>(AllocationsDuring(frame));
}
BENCHMARK(draw_large_level)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
