#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

class b2Body;

namespace Platform {

class Collider;

/// Lets the physics move an object, with the colliders on it and below it. Setting the transform teleports it.
/// Switching it off ends its motion, and while it is off forces do nothing.
class RigidBody final : public Component {
    DESCRIBED(RigidBody);

public:
    enum class Type {
        Dynamic,    ///< Falls, collides and obeys forces.
        Kinematic,  ///< Moves by its velocity alone.
        Static
    };

    struct Constraints {
        DESCRIBED(Constraints);

        bool freezeX = false;
        bool freezeY = false;
        bool freezeRotation = false;

        static constexpr Constraints All() { return {true, true, true}; }
    };

    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;

    Type BodyType() const { return bodyType; }
    void SetBodyType(Type value);
    Constraints GetConstraints() const { return constraints; }
    void SetConstraints(Constraints value);
    float Mass() const { return mass; }
    void SetMass(float value);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    /// Degrees a second, anticlockwise.
    float Spin() const;
    void SetSpin(float value);

    /// Forces act during the next physics step, impulses at once. Points are in world space.
    void AddForce(Vector2 force);
    void AddForceAt(Vector2 force, Vector2 point);
    void AddImpulse(Vector2 impulse);
    void AddImpulseAt(Vector2 impulse, Vector2 point);
    /// Changes the spin by `impulse` over the body's inertia, in radians a second.
    void AddSpinImpulse(float impulse);

private:
    friend class Collider;
    friend class Solver;

    /// The nearest body that is switched on, on this transform's object or above it.
    static RigidBody* Carrying(Transform& transform);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override { wasMoved = true; }

    void Adopt(Collider& collider);
    void Release(Collider& collider);
    void ReassignColliders();

    /// Hands the solver whatever has changed in the scene. False while the body is switched off.
    bool CatchUp();
    void ApplyType();
    void ReadPose();
    void UpdateMass();
    void HoldFrozenAxes();
    void FinishStep();
    bool UndoDrag();
    void WritePose();

    Type bodyType = Type::Dynamic;
    Constraints constraints;
    float mass = 1;
    Vector2 startVelocity;  ///< Used up when the body is switched on.
    float startSpin = 0;

    b2Body* simulated = nullptr;
    std::vector<Collider*> colliders;
    bool wasMoved = true;
    bool isMassStale = true;
    /// The transform's pose when it last agreed with the solver.
    Vector3 knownPosition;
    Quaternion knownRotation;
    /// The solver knows only an angle. Its turns since `baseAngle` are added to `baseRotation`, which keeps a flip.
    Quaternion baseRotation;
    float baseAngle = 0;
};

}  // namespace Platform
