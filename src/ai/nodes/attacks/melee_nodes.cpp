#include "ai/blackboard/blackboard.h"
#include "ai/nodes/attacks/hit_box.h"
#include "ai/tree/root.h"
#include "combat/melee/melee_collider.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::AI {

/// A hit box that hurts what it overlaps, until an animation event completes the attack.
class MeleeAttack final : public Action {
    DESCRIBED(MeleeAttack);

public:
    Ref<Collider> colliderRef;  ///< The hit box, on a child object.
    LayerMask layer;            ///< What it hurts.
    Name animationSignal;
    float damage = 1;
    MeleeCollider enableCollider = MeleeCollider::EnableOnStart;
    Vector2 forceDirection{1, 0};  ///< The knock-back; x points away from the hit box.
    Vector2 velocity;              ///< While attacking; x the way it faces, and an axis at 0 is left alone.

    void CompleteAttack() {
        success = true;
        if (colliderRef) colliderRef->SetEnabled(false);
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!colliderRef) return Failure;
        if (IsFirstFrame()) {
            success = false;
            if (enableCollider == MeleeCollider::EnableOnStart) colliderRef->SetEnabled(true);
            if (velocity.y != 0) {
                root.velocity.y = velocity.y;
                root.hasJumped = true;
            }
        }
        if (velocity.x != 0) root.velocity.x = velocity.x * (root.direction >= 0 ? 1 : -1);
        root.signals->Set("meleeCombo"_name);
        root.signals->Set(animationSignal);
        HurtOverlapping(GetTransform(), *colliderRef, ContactFilter::WithTriggers(layer), damage, forceDirection, list);
        Face(colliderRef->GetTransform(), root.direction);
        return RunningUntil(success);
    }

    void OnReset(bool, bool) override { CompleteAttack(); }

    static void Face(Transform& hitBox, int direction) {
        const Vector3 at = hitBox.LocalPosition();
        hitBox.SetLocalPosition({std::abs(at.x) * direction, at.y, at.z});
        const Vector3 turn = hitBox.LocalEuler();
        hitBox.SetLocalEuler({turn.x, direction < 0 ? 180.f : 0.f, turn.z});
    }

    ColliderList list;
    bool success = false;
};
DESCRIBE(MeleeAttack, Action,
         FIELDS(colliderRef, layer, animationSignal, damage, enableCollider, forceDirection, velocity),
         METHODS(CompleteAttack));

/// Charges at a target with an attack object out, brakes and holds. Gives up after turning too often.
class RunAndAttack final : public Action {
    DESCRIBED(RunAndAttack);

public:
    Ref<Blackboard> target;
    Ref<Collider> collider2DRef;  ///< Of the attack object, which is switched on and off.
    float speed = 12;
    float smooth = 0.85f;
    float radius = 4;
    float attempts = 5;  ///< Runs in a new direction before it gives up.
    Name signal;
    float holdTime = 0.5f;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target) return Failure;
        if (IsFirstFrame()) {
            Stop();
            oldDirectionX = -1;
            attempted = 0;
        }
        const auto point = PointOf(target);
        if (!point) return Failure;
        if (hold) {
            root.signals->Set(signal);
            if (!Corvane::Clock::Timer(counter, holdTime)) return Running;
            Stop();
            return Success;
        }
        if (foundTarget) {
            root.signals->Set(signal);
            root.velocity.x = velocityX = Compute::Lerp(velocityX, 0.f, smooth);
            if (std::abs(velocityX) < 0.25f) {
                Stop();
                hold = true;
            }
        } else if (Charge(root, *point)) {
            return Success;
        }
        if (collider2DRef) Compute::FlipLocalPositionX(collider2DRef->GetTransform(), velocityX < 0 ? -1 : 1);
        return Running;
    }

    /// True once it has given up.
    bool Charge(Root& root, Vector2 point) {
        const float side = point.x < root.position.x ? -1 : 1;
        root.velocity.x = velocityX = Compute::Lerp(velocityX, side * speed, smooth);
        if ((point - root.position).LengthSquared() <= radius * radius) {
            SetAttack(true);
            foundTarget = true;
            return false;
        }
        const float heading = velocityX < 0 ? -1 : 1;
        if (heading == oldDirectionX) return false;
        oldDirectionX = heading;
        return ++attempted >= attempts;
    }

    void Stop() {
        velocityX = counter = 0;
        foundTarget = hold = false;
        SetAttack(false);
    }

    void SetAttack(bool out) {
        if (collider2DRef) collider2DRef->Owner().SetActive(out);
        attacking = out;
    }

    // A charge cut off puts its attack object away.
    void OnReset(bool, bool) override {
        if (attacking) SetAttack(false);
    }

    float velocityX = 0;
    float oldDirectionX = -1;
    float attempted = 0;
    float counter = 0;
    bool foundTarget = false;
    bool hold = false;
    bool attacking = false;
};
DESCRIBE(RunAndAttack, Action, FIELDS(target, collider2DRef, speed, smooth, radius, attempts, signal, holdTime));

/// A fast charge that bounces off every surface it meets.
class ZigZagAttack final : public Action {
    DESCRIBED(ZigZagAttack);

public:
    int attacks = 20;  ///< Bounces before it ends.
    float speed = 80;
    float angle = 5;  ///< Degrees upwards from the way it faces.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            attackIndex = 0;
            attackDirection = Compute::RotateVector(Vector2(root.direction, 0), angle * root.direction);
        } else {
            const WorldCollision& world = *root.world;
            if (world.onWall()) Bounce(attackDirection.x);
            if (world.onGround || world.onCeiling) Bounce(attackDirection.y);
            if (attackIndex >= attacks) return Success;
        }
        root.velocity = attackDirection * speed;
        return Running;
    }

    void Bounce(float& axis) {
        axis = -axis;
        ++attackIndex;
    }

    int attackIndex = 0;
    Vector2 attackDirection;
};
DESCRIBE(ZigZagAttack, Action, FIELDS(attacks, speed, angle));

}  // namespace Corvane::TaldorEngine::AI
