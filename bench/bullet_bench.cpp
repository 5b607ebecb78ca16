/*
 * Measures the projectile step for a full pool of 500 bullets among 2000 scattered boxes, against
 * nothing but the rays that such bullets cast. A round refills the pool, times the step, then
 * notes where the bullets are and times bare rays from those same places. The lowest times are
 * kept, while the allocations add up over the rounds.
 */
#include "combat/projectiles/bullets/bullet_base.h"
#include "combat/projectiles/projectile_bullet.h"
#include "support/measure.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr int bulletCount = 500;
constexpr int colliderCount = 2000;
constexpr float fieldSize = 200;

Vector2 Anywhere() { return Vector2(Random::Value(), Random::Value()) * fieldSize; }

void ScatterColliders() {
    for (int index = 0; index < colliderCount; ++index) {
        SceneObject& block = Scene::Create("Block");
        block.SetLayer(Layers::Find("World"));
        block.GetTransform().SetPosition(Anywhere());
        block.Add<BoxCollider>();
    }
}

/// The three rays of each bullet, and nothing else.
void CastBareRays(std::span<const std::pair<Vector2, Vector2>> flights, LayerMask layers) {
    for (const auto& [position, heading] : flights) {
        for (const float side : {0.5f, 0.f, -0.5f}) {
            // The rays start at the bullet's position and half a unit to either side of its
            // heading, as many as the bulletRays set in the scene below.
            const Vector2 origin = position + heading.Perpendicular() * side;
            benchmark::DoNotOptimize(Physics::CastRay(origin, heading, 1 + 10 * Time::Delta(), layers));
        }
    }
}

/// The projectile step of a full pool, which is topped up as its bullets hit things.
void Bullets(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Load(fmt::format(R"({{"name": "Shots",
        "components": [{{"type": "ProjectileBullet", "projectileObject": "./Bullet", "poolSize": {}}}],
        "children": [{{"name": "Bullet", "components": [{{"type": "BulletType.Basic", "layer": "World", "bulletRays": 3}}]}}]}})",
                             bulletCount));
    ScatterColliders();
    sandbox.Step();
    auto& shots = sandbox.Get<ProjectileBullet>("Shots");
    // Fires until a shot is refused, so the loop relies on the pool running out.
    const auto refill = [&] {
        while (shots.FireProjectileStatic(Anywhere(), Random::InsideUnitCircle())) continue;
    };
    // These rounds are not timed: they let bullets fly, hit and be fired again, so that the
    // measured steps meet a mix of old and new ones.
    for (int frame = 0; frame < 600; ++frame) {
        refill();
        ProjectileBase::Projectiles();
    }

    double ours = Maths::infinity, bare = Maths::infinity, allocations = 0;
    std::vector<std::pair<Vector2, Vector2>> flights;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] {
            // Refilling counts towards the allocations but not the time. It has to come before the
            // step, since the time is later divided by bulletCount, which takes the pool to be
            // full.
            refill();
            ours = std::min(ours, BestSeconds(1, ProjectileBase::Projectiles));
        });
        flights.clear();
        for (const BulletBase* bullet : shots.projectile) flights.emplace_back(bullet->position, bullet->direction);
        bare = std::min(bare, BestSeconds(1, [&] { CastBareRays(flights, shots.projectile.front()->layer); }));
    }
    state.counters["ns per bullet"] = ours * 1e9 / bulletCount;
    state.counters["ratio to bare_rays"] = ours / bare;
    state.counters["allocations"] = allocations;
}
BENCHMARK(Bullets)->Name("bullets")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::TaldorEngine
