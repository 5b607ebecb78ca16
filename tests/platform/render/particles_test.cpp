/*
 * Runs particle systems for fixed spans of time and checks their counts, colours and collisions. A
 * helper loads an emitter from a few JSON fields; the tests then step the clock and look at the
 * live particles or the picture.
 */
#include "platform/render/particles/particle_system.h"
#include "support/picture_test.h"

namespace Platform {
namespace {

class ParticlesTest : public PictureTest {
protected:
    // others is pasted after the emitter's closing brace, so text given there has to begin with a
    // comma.
    ParticleSystem& LoadSystem(std::string_view fields, std::string_view others = "") {
        LoadInView(fmt::format(R"({{"name": "Emitter", "components": [{{"type": "ParticleSystem", {}}}]}}{})", fields,
                               others));
        return Get<ParticleSystem>("Emitter");
    }
};

TEST_F(ParticlesTest, EmitsItsBurstAndRateUpToTheLimit) {
    // The burst comes once per duration. In the first case 4 plus 10.5 for one second, without the
    // half particle, is 14. In the second, bursts at 0, 1.2 and 2.4 seconds make 12.
    const std::pair<std::string, std::size_t> countsAfterThreeSeconds[] = {
        {R"("rate": 10.5, "burst": 4, "duration": 1, "loop": false)", 14},
        {R"("rate": 0, "burst": 4, "duration": 1.2)", 12},
        {R"("rate": 1e9, "maxParticles": 25)", 25},
        {R"("playOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : countsAfterThreeSeconds) {
        ParticleSystem& system = LoadSystem(fields);
        // Lives of 5 seconds outlast the 3 stepped, so no death lowers the count.
        system.lifetimeRange = {5, 5};
        StepSeconds(3);
        EXPECT_EQ(system.Particles().size(), count) << fields;
    }
}

TEST_F(ParticlesTest, StoppingReachesChildrenAndLetsParticlesLiveOn) {
    ParticleSystem& system = LoadSystem(R"("prewarm": true)");
    auto& child = Scene::Instantiate(system, {.parent = &system.GetTransform()});
    Step();
    EXPECT_NEAR(child.Particles().size(), 10, 1);
    system.Stop();
    StepSeconds(0.5f);
    // A stopped system still counts as playing while its particles live.
    EXPECT_TRUE(child.IsPlaying());
    StepSeconds(0.6f);
    EXPECT_FALSE(child.IsPlaying());
    system.Play();
    EXPECT_TRUE(child.IsEmitting());
}

TEST_F(ParticlesTest, ParticlesFlyAreDrawnAndCanBeKilled) {
    ParticleSystem& system = LoadSystem(R"("rate": 0, "burst": 1, "loop": false, "sizeRange": [1, 1],
        "speedRange": [4, 4], "shape": {"kind": "Cone", "spread": 0}, "startColors": {"colorKeys": [{"color": "#ff0000"}]})");
    system.GetTransform().SetEuler({0, 0, 90});
    StepSeconds(0.5f);
    system.GetTransform().Move({0, 3, 0});
    // The cone points along local up, which the turn makes -x: 0.5 seconds at speed 4 is 2 units.
    // The emitter's later move leaves the particle behind.
    EXPECT_EQ(ColorAt({-2, 0}), red);
    system.Particles().front().remainingLifetime = 0;
    EXPECT_EQ(ColorAt({-2, 0}), Color::black);
}

TEST_F(ParticlesTest, ParticlesBounceAndReportTheirHits) {
    ParticleSystem& system = LoadSystem(
        R"("rate": 0, "burst": 2, "loop": false, "useWorldSpace": false, "speedRange": [4, 4], "bounce": 0.5,
           "shape": {"kind": "Cone", "spread": 0}, "collidesWith": "World")",
        R"(, {"name": "Roof", "layer": "World", "position": [0, 2], "components": [{"type": "BoxCollider"}]})");
    system.GetTransform().SetPosition({0, 0.5f, 0});
    std::vector<ParticleCollision> hits;
    system.onCollision.Add(system,
                           [&](std::span<const ParticleCollision> news) { hits.assign(news.begin(), news.end()); });
    StepSeconds(0.5f);
    // Each call overwrites hits, so a size of 2 means both came together. The point is in world
    // space, on the roof's underside at 1.5, although the system runs in its own space. Bounce 0.5
    // turns speed 4 into -2.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].other.Get(), &At("Roof"));
    EXPECT_THAT(hits[0].point, IsNear(Vector2(0, 1.5f), 1e-4));
    EXPECT_EQ(system.Particles().front().velocity, Vector3(0, -2, 0));
}

}  // namespace
}  // namespace Platform
