/*
 * Runs a throw as a small state machine: wind up on the ground, wait, run after the weapon, then
 * hold it. MoveWeapon goes first in each frame, whatever the state, so the flight carries on while
 * the AI waits or runs. The direction is taken once in Begin and shared by the flight, the chase
 * and the catch tests. A catch stows the weapon and leads to the hold, and a reset stows it if it
 * is still out.
 */
#include "ai/tree/root.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::AI {

// A bouncing weapon flies back at 0.9 of its throwing speed; a sticking one stays at the wall
// until it is caught.
enum class WeaponWallType { BounceOffWall, StickToWall };
// Listed in the order they run, though a catch during Wait goes straight to HoldWeapon and skips
// Retrieve.
enum class RetrieveWeapon { Throw, Wait, Retrieve, HoldWeapon };

/// Throws a weapon that bounces back off a wall or sticks in it, and runs after it to catch it.
class ThrowAndRetrieveWeapon final : public Action {
    DESCRIBED(ThrowAndRetrieveWeapon);

public:
    Ref<Collider> weapon;  ///< A child of the AI while held.
    Ref<Transform> firePoint;
    WeaponWallType weaponType = WeaponWallType::BounceOffWall;
    float stickOffset = 0.5f;
    float rotateSpeed = 100;
    bool rotateWeapon = false;
    float throwSpeed = 25;
    float throwTime = 1;  ///< Seconds of wind-up.
    Name throwSignal;
    Name waitSignal;
    float waitHoldTime = 1;
    float retrieveSpeed = 15;
    Name retrieveSignal;
    float holdWeaponTime = 1;
    Name holdWeaponSignal;

    Vector2 throwingDirection() const { return throwDirection == 0 ? Vector2::zero : Vector2(throwDirection, 0); }

private:
    /// Seconds after which a weapon that never came back counts as caught.
    static constexpr float lostAfter = 15;

    void WhenStarted() override {
        if (!weapon) return;
        // The angle the weapon has in the hand is added to each flight angle in Turn, so it has to
        // be read before the first throw.
        weaponAngleOffset = weapon->GetTransform().LocalEuler().z;
        holder = weapon->GetTransform().Parent();
    }

    NodeState RunNodeLogic(Root& root) override {
        if (!weapon || !firePoint) return Failure;
        if (IsFirstFrame()) Begin(root);
        MoveWeapon();
        switch (state) {
            case RetrieveWeapon::Throw:
                // In the air neither the signal nor the wind-up timer runs, so the throw waits for
                // the ground.
                if (!root.onGround()) return Running;
                root.signals->Set(throwSignal);
                if (Corvane::Clock::Timer(throwCounter, throwTime)) ThrowWeapon();
                return Running;
            case RetrieveWeapon::Wait:
                root.signals->Set(waitSignal);
                if (Corvane::Clock::Timer(waitCounter, waitHoldTime)) {
                    // The time limit for a lost weapon starts afresh with the chase; until then it
                    // counts from Begin.
                    timeOut = Time::Now();
                    state = RetrieveWeapon::Retrieve;
                }
                // Tested after the timer, so a weapon caught in the frame the wait ends goes to
                // HoldWeapon rather than Retrieve.
                TryCatch(root);
                return Running;
            case RetrieveWeapon::Retrieve:
                // Tells Hold that there is a run to slow down; a weapon caught while waiting
                // leaves the velocity alone.
                isRetrieving = true;
                root.signals->Set(retrieveSignal);
                root.velocity.x = retrieveSpeed * throwDirection;
                TryCatch(root);
                return Running;
            case RetrieveWeapon::HoldWeapon: return Hold(root);
        }
        return Running;
    }

    void Begin(const Root& root) {
        Stow();
        timeOut = Time::Now();
        state = RetrieveWeapon::Throw;
        throwCounter = waitCounter = decelerate = holdWeaponCounter = 0;
        weaponBouncing = isRetrieving = false;
        throwDirection = root.direction;
        Compute::FlipLocalPositionX(*firePoint, throwDirection);
    }

    void ThrowWeapon() {
        weaponThrown = out = true;
        Transform& thrown = weapon->GetTransform();
        weapon->Owner().SetActive(true);
        // Detached, so that the AI's own movement does not drag the weapon along in flight.
        thrown.SetParent(nullptr);
        thrown.SetPosition(firePoint->Position());
        Turn(throwingDirection());
        state = RetrieveWeapon::Wait;
    }

    void MoveWeapon() {
        Transform& thrown = weapon->GetTransform();
        const Vector2 along = throwingDirection();
        // Walls are tested only on the way out. A returning weapon still overlaps the wall it hit
        // and would otherwise be stopped again at once.
        if (weaponThrown && Compute::OverlapCollider2D(*weapon, WorldManager::collisionMask) > 0) {
            weaponThrown = false;
            weaponBouncing = weaponType == WeaponWallType::BounceOffWall;
            // Pushes the weapon further in the direction of the throw, which sets a sticking one
            // into the wall.
            thrown.Move(along * stickOffset);
            if (weaponBouncing) Turn(-along);
        }
        if (weaponThrown) thrown.Move(along * (throwSpeed * Root::deltaTime));
        if (weaponBouncing) thrown.Move(-along * (0.9f * throwSpeed * Root::deltaTime));
        if (rotateWeapon && (weaponThrown || weaponBouncing)) thrown.Rotate({0, 0, rotateSpeed * 10 * Root::deltaTime});
    }

    void Turn(Vector2 direction) {
        weapon->GetTransform().SetEuler({0, 0, Compute::Atan2(direction) + weaponAngleOffset});
    }

    void TryCatch(const Root& root) {
        if (!IsCaught(root)) return;
        Stow();
        state = RetrieveWeapon::HoldWeapon;
    }

    bool IsCaught(const Root& root) const {
        const WorldCollision& world = *root.world;
        if (world.boxCollider && weapon->IsTouching(*world.boxCollider)) return true;
        // An AI that has run into a wall can get no nearer, so this counts as a catch, as does
        // running out of time.
        if (world.onWall() || Time::Now() - timeOut > lostAfter) return true;
        if (weaponType == WeaponWallType::StickToWall) {
            // Near enough to a wall to stop in time: 0.375 × speed is how far the slow-down runs, scaled by the
            // half width.
            const float stopping = world.box.sizeX * 0.5f * 0.375f * retrieveSpeed;
            if (Physics::CastRay(world.box.center(), throwingDirection(), stopping, WorldManager::collisionMask))
                return true;
        }
        // Negative once the weapon is behind the fire point. Thrown to the right from x 3, it
        // counts as caught at x 2.8, where this is -0.2.
        const float behind = (weapon->GetTransform().Position().x - firePoint->Position().x) * throwDirection;
        return behind < -0.1f;
    }

    NodeState Hold(Root& root) {
        if (isRetrieving) {
            decelerate = Maths::Clamp01(decelerate + Root::deltaTime);
            // The speed falls in a straight line to 0 over 0.75 seconds: from 15, it is 7.5 after
            // 0.375 seconds.
            root.velocity.x = retrieveSpeed * throwDirection * (1 - Maths::Clamp01(decelerate / 0.75f));
        }
        root.signals->Set(holdWeaponSignal);
        return RunningUntil(Corvane::Clock::Timer(holdWeaponCounter, holdWeaponTime));
    }

    /// Back in the hand, and put away.
    void Stow() {
        weaponThrown = weaponBouncing = out = false;
        weapon->GetTransform().SetParent(holder ? holder.Get() : &GetTransform());
        weapon->Owner().SetActive(false);
    }

    // A run cut off takes its weapon back, so nothing it threw goes on hurting.
    void OnReset(bool, bool) override {
        // After a catch, out is already false and nothing is left to put away.
        if (out && weapon) Stow();
    }

    Ref<Transform> holder;  ///< Where the weapon sits while held.
    RetrieveWeapon state = RetrieveWeapon::Throw;
    float weaponAngleOffset = 0;
    float timeOut = 0;  ///< Game time.
    float throwDirection = 1;
    float throwCounter = 0;
    float waitCounter = 0;
    float decelerate = 0;
    float holdWeaponCounter = 0;
    bool weaponThrown = false;
    bool weaponBouncing = false;
    bool isRetrieving = false;
    bool out = false;  ///< The weapon has left the hand in this run.
};
DESCRIBE(ThrowAndRetrieveWeapon, Action,
         FIELDS(weapon, firePoint, weaponType, stickOffset, rotateSpeed, rotateWeapon, throwSpeed, throwTime,
                throwSignal, waitSignal, waitHoldTime, retrieveSpeed, retrieveSignal, holdWeaponTime,
                holdWeaponSignal));

}  // namespace Corvane::TaldorEngine::AI
