#pragma once

#include <map>
#include <memory>

#include "platform/physics/bodies/fixtures.h"
#include "platform/physics/collider.h"

class b2World;

namespace Platform {

/// Moves the rigid bodies. It is given a copy of a collider only once a dynamic body comes near it, so a level pays
/// for the few props that tumble through it and not for its size.
class Solver {
public:
    static Solver& Get();

    void Step(float seconds);

    b2Body* Add(RigidBody& body);
    /// The body's colliders must have been forgotten.
    void Remove(RigidBody& body, b2Body* simulated);

    /// Brings the solver's copy of a collider up to date, and returns whether it had to be rebuilt.
    bool Copy(Collider& collider);
    /// Returns whether there was a copy.
    bool Forget(Collider& collider);

private:
    /// All that a copy depends on besides the shape.
    struct Traits {
        int layer = 0;
        float friction = 0;
        float bounciness = 0;

        bool operator==(const Traits&) const = default;
    };

    struct ColliderCopy {
        Collider* collider = nullptr;
        uint32_t revision = 0;
        Traits traits;
        Fixtures fixtures;
    };

    Solver();

    static Traits TraitsOf(Collider& collider);
    void CopySurroundings(RigidBody& body, float seconds);
    void DropOutdatedCopies();
    void WritePoses();

    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;  ///< Carries the colliders that have no rigid body.
    std::vector<RigidBody*> bodies;
    std::map<uint64_t, ColliderCopy> copies;  ///< By serial.
    std::vector<Collider*> surroundings;
};

}  // namespace Platform
