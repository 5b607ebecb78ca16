/*
 * Runs bodies for a number of fixed steps and compares where they end up with values worked out by
 * hand. A step lasts 0.02 seconds, so 50 of them make one second. The tests cover forces, resting
 * contact, waking, materials, constraints and bodies that share an object or a parent.
 */
#include "platform/physics/physics_fixture.h"
#include "platform/tiles/tilemap.h"
#include "platform/tiles/tilemap_collider.h"

namespace Platform {
namespace {

class RigidBodies : public PhysicsTest {
protected:
    static RigidBody& Crate(Vector2 position) { return Box(position).Owner().Add<RigidBody>(); }
    static float Height(const Component& component) { return component.GetTransform().Position().y; }

    /// The solver rests bodies a little above the ground.
    static constexpr float slack = 0.03f;
};

TEST_F(RigidBodies, ForcesAndImpulsesWorkInTheFrameOfActivation) {
    RigidBody& crate = Crate({});
    crate.Owner().SetActive(false);
    crate.SetMass(2);
    crate.gravityScale = 0.5f;
    crate.angularDamping = 0;
    // Moved while inactive, so the lever arm of the impulse below must be measured from this place
    // and not from the origin.
    crate.GetTransform().SetPosition({10, 0, 3});
    crate.Owner().SetActive(true);

    // A unit square of mass 2 has an inertia of 1/3.
    crate.AddImpulseAt({4, 0}, {10, 0.25f});
    // The impulse pushes 0.25 above the centre and gives a spin impulse of -1. With these 2 the
    // sum is 1, which over the inertia of 1/3 makes 3 radians per second.
    crate.AddSpinImpulse(2);
    crate.AddForce({100, 0});
    // Impulses show at once, 4 / 2 = 2, while the force waits for the next step.
    EXPECT_EQ(crate.Velocity(), Vector2(2, 0));
    EXPECT_NEAR(crate.Spin(), 3 * Maths::radiansToDegrees, 0.01f);

    StepPhysics(2);
    // The force acts for one step only and adds 100 / 2 * 0.02 = 1. Half gravity over two steps
    // equals full gravity over one.
    EXPECT_EQ(crate.Velocity(), Vector2(3, -9.81f * 0.02f));
    EXPECT_NEAR(crate.GetTransform().Position().x, 10.12f, 1e-4f);
    EXPECT_EQ(crate.GetTransform().Position().z, 3);
    EXPECT_NEAR(crate.GetTransform().Euler().z, 0.12f * Maths::radiansToDegrees, 0.01f);
}

TEST_F(RigidBodies, EveryShapeRestsOnEveryGround) {
    // All four grounds have their top at y = 0: a box, an edge, a concave polygon and a row of
    // tiles.
    Box({0, -0.5f}, {20, 1});
    Place<EdgeCollider>({30, 0}).SetPoints({{-10, 0}, {10, 0}});
    Polygon({{50, 0}, {70, 0}, {70, -5}, {60, -1}, {50, -5}});
    Place<TilemapCollider>({80, -1}).Owner().Require<Tilemap>().SetRows({std::string(20, '#')});
    for (const float x : {0.f, 30.f, 60.f, 90.f}) {
        Crate({x - 3, 4}).GetTransform().SetEuler({0, 180, 0});
        Place<CircleCollider>({x, 4}).Owner().Add<RigidBody>();
        auto& arch = Place<PolygonCollider>({x + 3, 4});
        // A concave shape that stands on two feet 0.5 below its origin, so it comes to rest at the
        // same height as the crate and the circle.
        arch.SetPoints({{-1, -0.5f}, {-0.5f, -0.5f}, {0, 0}, {0.5f, -0.5f}, {1, -0.5f}, {0, 0.5f}});
        arch.Owner().Add<RigidBody>();
    }
    StepPhysics(150);
    for (RigidBody* body : Scene::FindAll<RigidBody>()) {
        EXPECT_NEAR(Height(*body), 0.5f, slack) << body->GetTransform().Position().x;
        EXPECT_TRUE(body->Owner().Require<Collider>().IsTouchingLayers(LayerMask::Everything()));
    }
    // The first crate was turned to face left, and the simulation must not undo that when it
    // writes back the rotation.
    EXPECT_NEAR(Scene::FindFirst<RigidBody>()->GetTransform().Right().x, -1, 1e-3f);
}

TEST_F(RigidBodies, ASleepingBodyFallsWhenItsGroundGoes) {
    // The tops lie at 0, -2, -4 and -6, so each loss of ground drops the crate by 2.
    BoxCollider &upper = Box({0, -0.5f}), &middle = Box({0, -2.5f}), &lower = Box({0, -4.5f});
    Box({0, -6.5f});
    RigidBody& crate = Crate({0, 0.5f});
    const auto settle = [&] {
        StepPhysics(100);
        return Height(crate);
    };
    EXPECT_NEAR(settle(), 0.5f, slack);
    // The ground goes in three ways, by moving off, by turning into a trigger and by being
    // destroyed, and each must wake the crate.
    upper.GetTransform().Move({50, 0, 0});
    EXPECT_NEAR(settle(), -1.5f, slack);
    middle.SetTrigger(true);
    EXPECT_NEAR(settle(), -3.5f, slack);
    Scene::DestroyNow(&lower);
    EXPECT_NEAR(settle(), -5.5f, slack);
}

TEST_F(RigidBodies, MaterialsBounceAndIgnoredLayersPass) {
    PhysicsSettings::Get().ignoredLayerPairs = {{"Ghost", "Default"}};
    // The pairs are given by name and the position in this array is the layer's number, so Ghost
    // is layer 1.
    PhysicsSettings::Get().ResolveLayers(std::array<std::string, 2>{"Default", "Ghost"});
    PhysicsSettings::Get().gravity = {};
    BoxCollider& floor = Box({0, -0.5f}, {20, 1});
    floor.material = NewAsset<PhysicsMaterial>(floor);
    floor.material->bounciness = 0.5f;
    RigidBody &ball = Place<CircleCollider>({0, 2}).Owner().Add<RigidBody>(), &ghost = Crate({5, 2});
    ghost.Owner().SetLayer(1);
    for (RigidBody* body : {&ball, &ghost}) body->SetVelocity({0, -10});
    StepPhysics(20);
    // The ball meets the floor after 1.5 units, 0.15 of the 0.4 seconds, and returns with half its
    // speed of 10. The ghost covers 4 units straight through the floor, from 2 to -2.
    EXPECT_NEAR(ball.Velocity().y, 5, 0.01f);
    EXPECT_NEAR(Height(ghost), -2, 0.01f);
}

TEST_F(RigidBodies, TypesAndConstraintsHoldABodyBack) {
    RigidBody& crate = Crate({});
    crate.SetConstraints({.freezeY = true, .freezeRotation = true});
    // This would also lift and spin a free crate; only the speed of 1 along x is left, which makes
    // one unit in 50 steps.
    crate.AddImpulseAt({1, 1}, {0, 5});
    StepPhysics(50);
    EXPECT_EQ(crate.GetTransform().Position(), Vector3(1, 0, 0));
    EXPECT_EQ(crate.GetTransform().Euler().z, 0);

    crate.SetBodyType(RigidBody::Type::Kinematic);
    crate.SetConstraints(RigidBody::Constraints::All());
    StepPhysics(5);
    EXPECT_EQ(crate.GetTransform().Position(), Vector3(1, 0, 0));

    crate.SetConstraints({});
    crate.SetVelocity({0, 1});
    StepPhysics(50);
    // Kinematic bodies move by their velocity alone, so gravity takes nothing from this unit.
    EXPECT_NEAR(Height(crate), 1, 1e-4f);

    crate.SetBodyType(RigidBody::Type::Dynamic);
    crate.SetVelocity({NAN, 0});
    crate.GetTransform().SetPosition({0, 100, 0});
    StepPhysics();
    // An unusable velocity leaves the body at rest, so a single step of gravity is all that moves
    // it.
    EXPECT_NEAR(Height(crate), 100 - 9.81f * 0.02f * 0.02f, 1e-4f);
}

TEST_F(RigidBodies, ASecondBodyOnAnObjectDoesNothing) {
    Box({0, -1});
    RigidBody& crate = Crate({});
    crate.Owner().Add<RigidBody>();
    StepPhysics(20);
    EXPECT_NEAR(Height(crate), 0, slack);
    // Exactly one message, though the second body stays on the object for all twenty steps.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("second rigid body")));
}

TEST_F(RigidBodies, APieceIsNotDraggedByTheBodyAboveIt) {
    RigidBody &piece = Crate({5, 0}), &whole = Crate({});
    piece.GetTransform().SetParent(&whole.GetTransform());
    piece.gravityScale = 0;
    StepPhysics(60);
    EXPECT_LT(Height(whole), -5);
    // The piece has a body of its own, so it keeps its place in the world while its parent falls
    // more than 5 units.
    EXPECT_NEAR(Height(piece), 0, 1e-3f);
}

}  // namespace
}  // namespace Platform
