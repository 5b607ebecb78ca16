/*
 * Tests the rope physics from a single particle up to a rope loaded from content. The first three
 * tests build particles and sticks by hand and step them directly. The last loads a scene whose
 * start events push two particles of a rope through the tether between them.
 */
#include "combat/verlet/rope.h"
#include "combat/verlet/stick.h"
#include "combat/verlet/tether.h"
#include "support/scene_test.h"

namespace {

using VerletTest = SceneTest;

TEST_F(VerletTest, AParticleFallsFasterEachStepAndKeepsOnlyTheLastPush) {
    Particle particle({0, 0}, -1, true);
    particle.ApplyAcceleration({9, 0});
    particle.ApplyAcceleration({2, 0});
    particle.Step();
    EXPECT_EQ(particle.position(), Vector2::zero);

    // The push of 2 has outlasted the anchored step and is used up by the first free one. So x
    // gains 2 twice to reach 4, while y gains -1 and then -2 to reach -3.
    particle.anchor = false;
    particle.Step();
    particle.Step();
    EXPECT_EQ(particle.position(), Vector2(4, -3));
    particle.Step(0.5f, 0);
    EXPECT_EQ(particle.velocity(), Vector2(1, -1));
}

TEST_F(VerletTest, AStickMovesOnlyFreeEndsAndLeavesCoincidentOnesAlone) {
    std::vector<Particle> ends{{{0, 0}, 0, true}, {{4, 0}, 0, false}};
    // One step moves the free end a quarter of the gap, from 4 to 3.
    Stick(0, 1, 0).Step(ends);
    EXPECT_EQ(ends[0].position(), Vector2::zero);
    EXPECT_EQ(ends[1].position(), Vector2(3, 0));

    ends[1].SetPosition({0, 0});
    Stick(0, 1, 0).Step(ends);
    EXPECT_EQ(ends[1].position(), Vector2::zero);
}

TEST_F(VerletTest, AChainSwingsAtItsLengthAndATetherFollowsIt) {
    std::vector<Particle> chain{{{0, 0}, 0, true}, {{2, 0}, -0.01f, false}};
    const std::vector<Stick> sticks{{0, 1, 2}};
    while (chain[1].x > 0) Stick::StepChain(chain, sticks, 10);
    EXPECT_NEAR(chain[1].position().Length(), 2, 0.001f);

    Load(R"({"name": "Piece", "components": [{"type": "Tether"}]})");
    Get<Corvane::TaldorEngine::Interactables::Tether>("Piece").RopeRotate(chain, 0, 1);
    // The chain is 2 long, so half of its end point is both the middle of the stick and a unit
    // vector along it.
    EXPECT_THAT(PositionOf("Piece"), IsNear(chain[1].position() / 2, 0.001f));
    EXPECT_THAT(At("Piece").GetTransform().Up().XY(), IsNear(chain[1].position() / 2, 0.001f));
}

TEST_F(VerletTest, ContentPushesARopeThroughItsTetherWithOrWithoutAStrength) {
    Load(R"({"name": "Rope", "components": [{"type": "Rope", "stiffness": 0,
                "particle": [{"anchor": true}, {"y": -1, "oldy": -1}, {"y": -2, "oldy": -2}]}],
             "children": [{"name": "Piece", "components": [
                {"type": "Tether", "particleIndexA": 1, "particleIndexB": 2, "impact": 0.5},
                {"type": "LifecycleEvents", "onStart": [
                    {"call": "Tether.ApplyImpact", "with": [1, 0]},
                    {"call": "Tether.ApplyImpact", "with": {"value": 3, "direction": [0, 1]}}]}]}]})");
    const auto& rope = Get<Corvane::TaldorEngine::Interactables::Rope>("Rope");
    StepSeconds(0.1f);
    // The second push replaced the first.
    for (const int i : {1, 2}) EXPECT_EQ(rope.particle.at(i).velocity(), Vector2(0, 3)) << i;
}

}  // namespace
