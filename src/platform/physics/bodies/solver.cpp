/*
 * Owns the Box2D world and runs its steps. Each step brings the rigid bodies up to date, copies
 * the colliders near dynamic ones, drops copies that went stale, simulates, and writes the poses
 * back. Copies are keyed by collider serial and rebuilt only when their traits or their place on
 * the body change. Colliders without a rigid body hang on the static `ground`.
 */
#include "platform/physics/bodies/solver.h"

#include "platform/physics/bodies/box2d.h"
#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/collider_space.h"
#include "platform/physics/physics_settings.h"

namespace Platform {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// A fixture's user data is its layer.
class LayerFilter final : public b2ContactFilter {
    static int LayerOf(b2Fixture* fixture) { return static_cast<int>(fixture->GetUserData().pointer); }
    // Replaces Box2D's own test of category and mask bits, so those have no effect here.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return PhysicsSettings::Get().LayersCollide(LayerOf(a), LayerOf(b));
    }
};

LayerFilter layerFilter;

bool IsSolid(Collider& collider) { return !collider.IsTrigger() && collider.IsPresent(); }

// Infinity also becomes 0, not some large value.
float AtLeastZero(float value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

Solver& Solver::Get() {
    // Never destroyed, so it can still be reached while other statics are torn down.
    static Solver& solver = *new Solver;
    return solver;
}

Solver::Solver() : world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    const b2BodyDef fixed;
    ground = world->CreateBody(&fixed);
    world->SetContactFilter(&layerFilter);
}

void Solver::Step(float seconds) {
    if (bodies.empty()) return;
    // All bodies catch up before anything is copied, since a copy is placed relative to its body's
    // pose, which may belong to another body in the list.
    for (RigidBody* body : bodies) body->CatchUp();
    for (RigidBody* body : bodies) CopySurroundings(*body, seconds);
    DropOutdatedCopies();

    world->SetGravity(ToSolver(PhysicsSettings::Get().gravity));
    world->Step(seconds, velocityIterations, positionIterations);
    WritePoses();
}

b2Body* Solver::Add(RigidBody& body) {
    bodies.push_back(&body);
    const b2BodyDef definition;
    return world->CreateBody(&definition);
}

void Solver::Remove(RigidBody& body, b2Body* simulated) {
    std::erase(bodies, &body);
    // Destroys the body's fixtures too, so a copy not yet forgotten would be left with dangling
    // pointers.
    world->DestroyBody(simulated);
}

bool Solver::Copy(Collider& collider) {
    if (!IsSolid(collider)) return Forget(collider);

    const auto [place, isNew] = copies.try_emplace(collider.Serial());
    ColliderCopy& copy = place->second;
    const Traits traits = TraitsOf(collider);
    // The new revision is stored even if the shape turns out to match, which keeps
    // `DropOutdatedCopies` from discarding the copy.
    const bool isUntouched = std::exchange(copy.revision, collider.Revision()) == collider.Revision();
    // `Match` is the dearer test and runs only after a revision change, as when a collider
    // travelled with its body. A new copy has no body yet and skips it.
    if (!isNew && copy.traits == traits && (isUntouched || copy.fixtures.Match(collider.GetShape()))) return false;

    b2FixtureDef settings;
    settings.friction = traits.friction;
    settings.restitution = traits.bounciness;
    // `LayerFilter` reads the layer back from here. Density stays 0, as `RigidBody` sets the mass
    // itself.
    settings.userData.pointer = traits.layer;
    copy.collider = &collider;
    copy.traits = traits;
    copy.fixtures.Build(collider.AttachedBody() ? *collider.AttachedBody()->simulated : *ground, collider.GetShape(),
                        settings);
    return true;
}

bool Solver::Forget(Collider& collider) {
    const auto copy = copies.find(collider.Serial());
    if (copy == copies.end()) return false;
    // `Fixtures` does not remove its pieces when destroyed, so erasing alone would leave them
    // colliding.
    copy->second.fixtures.Clear();
    copies.erase(copy);
    return true;
}

Solver::Traits Solver::TraitsOf(Collider& collider) {
    const int layer = collider.Owner().Layer();
    if (!collider.material) return {layer, PhysicsMaterial::usualFriction, 0};
    return {layer, AtLeastZero(collider.material->friction), AtLeastZero(collider.material->bounciness)};
}

void Solver::CopySurroundings(RigidBody& body, float seconds) {
    if (body.BodyType() != RigidBody::Type::Dynamic) return;
    // A blow within the step can add speed, which the margin allows for.
    constexpr float margin = 1;
    // At speed 30 and a step of 0.02 the reach is 1 + 0.6. The solver moves no body further than
    // `b2_maxTranslation` in a step, hence the cap.
    const float reach = margin + std::min(body.Velocity().Length() * seconds, b2_maxTranslation);

    surroundings.clear();
    for (Collider* own : body.colliders) {
        if (!IsSolid(*own)) continue;
        const auto near = ColliderSpace::Get().Near(own->GetShape().GetExtent().Grown(reach));
        surroundings.insert(surroundings.end(), near.begin(), near.end());
    }
    // Serial order makes copying independent of how the search found them. Duplicates may remain;
    // their second `Copy` finds nothing to do.
    std::ranges::sort(surroundings, {}, &Collider::Serial);
    for (Collider* collider : surroundings) {
        // A sleeping body would not notice that its support has changed or gone.
        if (Copy(*collider)) body.simulated->SetAwake(true);
    }
}

/// What has changed and was not copied again has left the reach of every body.
void Solver::DropOutdatedCopies() {
    for (auto next = copies.begin(); next != copies.end();) {
        // Steps on before `Forget` erases the entry; other iterators of a map stay valid.
        const ColliderCopy& copy = next++->second;
        if (copy.revision != copy.collider->Revision()) Forget(*copy.collider);
    }
}

void Solver::WritePoses() {
    for (RigidBody* body : bodies) body->FinishStep();
    // A dynamic body is not dragged along by one above it. Each pass puts one more level of such bodies back.
    for (bool anyMoved = true; anyMoved;) {
        anyMoved = false;
        // `UndoDrag` clears its flag, so the passes end once no write drags another dynamic body.
        for (RigidBody* body : bodies) anyMoved |= body->UndoDrag();
    }
}

}  // namespace Platform
