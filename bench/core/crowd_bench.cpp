/*
 * Measures whole frames of a level crowded with walkers, stacked in storeys of walled pens.
 * AddStorey builds the same blocks twice, as colliders in the scene and as bodies in a bare Box2D
 * world, and a Spawn function decides what kind of walker fills the pens. Crowd lets the walkers
 * run for a while, then alternates between timing the frames and casting five plain rays from
 * where the walkers stand. The ratio of the two is the main result.
 */
#include <box2d/box2d.h>

#include "core/characters/character.h"
#include "core/characters/gravity.h"
#include "platform/content/assets.h"
#include "platform/maths/random.h"
#include "support/measure.h"

namespace Corvane::TaldorEngine {
namespace {

// Ten walkers share a pen of 20 blocks, so 1000 walkers need 100 pens, or 2000 blocks. The two
// numbers must change together, or walkers would be placed beyond the last wall or pens left
// empty.
constexpr int walkersPerStorey = 1000;
constexpr int blocksPerStorey = 2000;
/// A larger crowd gets more storeys, since a longer floor would outrun the precision of a float.
constexpr float storeyHeight = 30;

/// Walks, turns at walls, and jumps every second or so.
class CrowdWalker final : public Character {
    DESCRIBED(CrowdWalker);

public:
    float speed = 0;
    int framesToJump = 0;

    void Execute() override {
        if (world.onWall()) speed = world.leftWall ? std::abs(speed) : -std::abs(speed);
        Vector2 velocity{speed, verticalSpeed};
        gravity.Execute(world.onGround, velocity);
        // The && stops the countdown in the air: after a jump sets 60, the next one comes on the
        // 61st frame that starts on the ground.
        const bool jumps = world.onGround && --framesToJump < 0;
        if (jumps) {
            velocity.y = gravity.jumpVelocity();
            framesToJump = 60;
        }
        // Kept once the jump has replaced velocity.y, so that the next frame's gravity carries on
        // from the jump's speed.
        verticalSpeed = velocity.y;

        bool onSurface = false;
        world.box.Update();
        world.Move(velocity, verticalSpeed, jumps, Time::Delta(), onSurface);
        signals.SetSignals(velocity, world.onGround, world.onWallStop());
    }

private:
    void WhenCreated() override {
        world.Initialize(*this);
        gravity.Initialize();
    }

    Gravity gravity;
    float verticalSpeed = 0;
};
DESCRIBE(CrowdWalker, Character);

/// The least that any mover could do: Box2D's own rays among the same blocks.
class BareRays final : b2RayCastCallback {
public:
    void AddBlock(Vector2 center, Vector2 size) {
        b2PolygonShape shape;
        // SetAsBox takes half the width and height, while size is the whole.
        shape.SetAsBox(size.x / 2, size.y / 2);
        b2BodyDef body;
        body.position = {center.x, center.y};
        world.CreateBody(&body)->CreateFixture(&shape, 0);
    }

    void CastFrom(Vector2 feet) {
        // The feet are the bottom middle of a box 1 wide and 2 high. Three rays leave its right
        // side, near the bottom, halfway and near the top, and two go down from its lower corners.
        // Those start 0.01 above the feet and are 0.1 long, so they reach 0.09 below.
        for (const float height : {0.01f, 1.f, 1.99f}) Cast(feet + Vector2(0.5f, height), {0.1f, 0});
        for (const float side : {-0.5f, 0.5f}) Cast(feet + Vector2(side, 0.01f), {0, -0.1f});
    }

private:
    void Cast(Vector2 from, Vector2 way) { world.RayCast(this, {from.x, from.y}, {from.x + way.x, from.y + way.y}); }
    // Returning the fraction cuts the ray off at this hit, so Box2D goes on to look only for
    // nearer ones.
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override { return fraction; }

    b2World world{{0, 0}};
};

SceneObject& AddBox(Vector2 position, Vector2 size, std::string_view layer) {
    SceneObject& object = Scene::Create("Box");
    object.SetLayer(Layers::Find(layer));
    object.GetTransform().SetPosition(position);
    auto& collider = object.Add<BoxCollider>();
    collider.SetSize(size);
    // Lifts the box by half its height, so that position is its bottom middle: a size of {1, 2} at
    // height 0 covers 0 to 2.
    collider.SetOffset({0, size.y / 2});
    return object;
}

using Spawn = void (*)(Vector2 feet, Platform::RandomGenerator& random);

void SpawnBox(Vector2 feet, Platform::RandomGenerator& random) {
    auto& walker = AddBox(feet, {1, 2}, "Enemy").Add<CrowdWalker>();
    walker.speed = random.Range(3.f, 9.f) * Maths::Sign(random.Range(-1.f, 1.f));
    // Different countdowns keep the crowd from jumping in one and the same frame.
    walker.framesToJump = random.Range(0, 100);
}

void SpawnTemplate(std::string_view path, Vector2 feet) {
    Scene::Instantiate(Platform::Assets::Load<SceneObject>(path), {.position = feet});
}

/// The game's walker, faster, and with a box that is no trigger.
constexpr const char* harmlessWalker = R"({"template": "templates/enemies/walker",
    "overrides": {"BoxCollider": {"isTrigger": false}, "#patrol": {"speed": 6}}})";

void SpawnAI(Vector2 feet, Platform::RandomGenerator&) { SpawnTemplate("templates/harmless_walker", feet); }
void SpawnEnemy(Vector2 feet, Platform::RandomGenerator&) { SpawnTemplate("templates/enemies/walker", feet); }

void AddStorey(float floorHeight, Spawn spawn, BareRays& baseline, Platform::RandomGenerator& random) {
    const auto blockX = [](int block) { return 2.f * block - blocksPerStorey; };
    for (int block = 0; block < blocksPerStorey; ++block) {
        // Floor blocks top out at floorHeight. Walls start just as low but are 12 high, so they
        // end 11 above the floor, well under the next storey at 30. The last block is a wall too,
        // or the final pen would be open on its right.
        const bool isWall = block % 20 == 0 || block == blocksPerStorey - 1;
        const Vector2 base{blockX(block), floorHeight - 1};
        const Vector2 size{2, isWall ? 12.f : 1.f};
        AddBox(base, size, "World");
        baseline.AddBlock(base + Vector2(0, size.y / 2), size);
    }
    for (int index = 0; index < walkersPerStorey; ++index) {
        // Walker 37 goes to pen 3, whose walls are blocks 60 and 80, and lands 2 to 18 blocks past
        // the first, clear of both.
        const int block = index / 10 * 20 + random.Range(2, 18);
        spawn({blockX(block), floorHeight}, random);
    }
}

/// Whole frames of a level full of walkers, each against five bare rays a walker from where they then stand.
void Crowd(benchmark::State& state, Spawn spawn) {
    Sandbox sandbox;
    // SpawnAI loads this template by its name, so it has to be provided before AddStorey runs.
    sandbox.Provide("templates/harmless_walker", harmlessWalker);
    sandbox.Load(R"({"components": [{"type": "WorldManager"}]})");
    const int walkers = static_cast<int>(state.range(0));
    BareRays baseline;
    // The fixed seed gives the same crowd on every run.
    Platform::RandomGenerator random(1);
    for (int storey = 0; storey < walkers / walkersPerStorey; ++storey)
        AddStorey(storey * storeyHeight, spawn, baseline, random);
    sandbox.StepSeconds(5);

    // Five frames hold six physics steps, so every sample does the same work.
    constexpr int frames = 5;
    double ours = Maths::infinity, bare = Maths::infinity, allocations = 0;
    std::vector<Vector2> feet;
    for (auto _ : state) {
        allocations += AllocationsDuring([&] { ours = std::min(ours, BestSeconds(1, [&] { sandbox.Step(frames); })); });
        feet.clear();
        for (const WorldCollision& body : Character::characters) feet.push_back(body.position());
        // The rays are cast once for each walker, as one frame would need them, and multiplied by
        // frames to match the five that ours covers.
        bare = std::min(bare, frames * BestSeconds(2, [&] {
                                  for (const Vector2 each : feet) baseline.CastFrom(each);
                              }));
    }
    // The lowest floor is at height 0, so feet below -0.01 have gone through it and the timings
    // would describe a broken level.
    if (std::ranges::any_of(feet, [](Vector2 each) { return each.y < -0.01f; })) state.SkipWithError("a walker fell");
    // For example, 5 ms for five frames of 1000 walkers is 1000 ns per walker and frame.
    state.counters["ns per walker"] = ours * 1e9 / frames / walkers;
    state.counters["ratio to bare_rays"] = ours / bare;
    state.counters["allocations"] = allocations;
}
BENCHMARK_CAPTURE(Crowd, boxes, SpawnBox)->Name("crowd")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Crowd, ai, SpawnAI)->Name("crowd_ai")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Crowd, enemies, SpawnEnemy)->Name("crowd_enemies")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::TaldorEngine
