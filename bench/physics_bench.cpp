/*
 * Measures two costs of the physics layer on a grid of boxes. ShortRays casts the same 1000 short
 * rays through the engine and through a bare Box2D world with matching boxes, and reports the
 * ratio. MovingAmongTriggers runs frames of one physics step while some colliders shuttle to and
 * fro among resting triggers, for several sizes of both groups.
 */
#include <box2d/box2d.h>

#include <chrono>
#include <random>

#include "platform/frame/frame.h"
#include "platform/frame/time.h"
#include "platform/physics/colliders.h"
#include "platform/physics/queries.h"
#include "platform/scene/scene.h"
#include "support/allocations.h"
#include "support/sandbox.h"

namespace Platform {
namespace {

constexpr int columns = 200;
constexpr float spacing = 3;

// Fills rows of 200: index 201 is column 1 of row 1, at (3, 3).
Vector2 GridPoint(int index) { return Vector2(index % columns, index / columns) * spacing; }

BoxCollider& AddBox(Vector2 position) {
    SceneObject& object = Scene::Create("Box");
    object.GetTransform().SetPosition(position);
    return object.Add<BoxCollider>();
}

template <class Work>
double SecondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct NearestHit final : b2RayCastCallback {
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
        // Stores the fraction and returns it as well, which cuts the ray off there, so for one ray
        // the last hit reported is the nearest.
        return nearest = fraction;
    }
    float nearest = 1;
};

/// Rays as short as a character's, about half of which hit, against Box2D's own on the same boxes.
void ShortRays(benchmark::State& state) {
    const Sandbox sandbox;
    const int boxes = static_cast<int>(state.range(0));
    b2World world({0, 0});
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < boxes; ++i) {
        AddBox(GridPoint(i));
        b2BodyDef body;
        body.position = {GridPoint(i).x, GridPoint(i).y};
        world.CreateBody(&body)->CreateFixture(&square, 0);
    }

    constexpr float length = 0.3f;
    std::mt19937 random(1);
    std::vector<Vector2> origins(1000);
    // A box's top is 0.5 above its centre. The rays start 0.51 to 1.10 above it, never inside, and
    // go down 0.3, so the 30 offsets up to 0.80 reach the box and the 30 beyond fall short.
    for (Vector2& origin : origins) origin = GridPoint(random() % boxes) + Vector2(0.1f, 0.51f + random() % 60 * 0.01f);
    const auto castOurs = [&] {
        for (const Vector2 origin : origins) benchmark::DoNotOptimize(Physics::CastRay(origin, Vector2::down, length));
    };
    const auto castBaseline = [&] {
        NearestHit hit;
        for (const Vector2 origin : origins) world.RayCast(&hit, {origin.x, origin.y}, {origin.x, origin.y - length});
    };

    // One round outside the measurements, so that work done only on the first cast is not counted.
    castOurs();
    double ours = INFINITY, baseline = INFINITY, allocations = 0;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] { ours = std::min(ours, SecondsFor(castOurs)); });
        baseline = std::min(baseline, SecondsFor(castBaseline));
    }
    state.counters["ns per ray"] = ours * 1e9 / origins.size();
    state.counters["ratio to Box2D"] = ours / baseline;
    state.counters["allocations"] = allocations;
}
BENCHMARK(ShortRays)->Arg(2000)->Arg(20000);

/// A physics step in which some colliders move among resting triggers, one in ten of them inside one.
void MovingAmongTriggers(benchmark::State& state) {
    const Sandbox sandbox;
    for (int i = 0; i < state.range(1); ++i) AddBox(GridPoint(i)).SetTrigger(true);
    std::vector<Transform*> movers;
    for (int i = 0; i < state.range(0); ++i) {
        // Every tenth mover sits right on a trigger. The others are 1.5 higher, halfway between
        // two rows, which leaves a gap of 0.5 between boxes 1 high. There must be at least as many
        // triggers as movers for this to hold.
        movers.push_back(&AddBox(GridPoint(i) + Vector2(0, i % 10 == 0 ? 0 : spacing / 2)).GetTransform());
    }
    int steps = 0;
    const auto step = [&] {
        // Ten steps right and ten left, so a mover strays at most 0.5 and is back after 20. Those
        // inside a trigger stay inside, and the mix never changes. The 20 untimed steps below are
        // one such round trip.
        const float stride = steps++ / 10 % 2 == 0 ? 0.05f : -0.05f;
        for (Transform* mover : movers) mover->Move({stride, 0, 0});
        RunFrame(Time::physicsStep);
    };

    while (steps < 20) step();
    double allocations = 0;
    for (auto _ : state) allocations += AllocationsDuring(step);
    // kAvgIterations divides the sum by the number of iterations, which gives allocations per
    // step.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(MovingAmongTriggers)
    ->ArgNames({"moving", "triggers"})
    ->ArgsProduct({{0, 100, 1000}, {5000, 50000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform
