#include "ai/blackboard/blackboard.h"
#include "ai/nodes/jumps/arched_launch.h"
#include "combat/projectiles/projectile_base.h"
#include "core/events/events.h"
#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

enum class JumpAboveType { NormalJump, JumpAboveTarget };

/// One jump of a chain.
struct MultiJump {
    DESCRIBED(MultiJump);

    float velX = 5;  ///< Of a jump in place, the way the chain began facing.
    float height = 5;
    Name signal;
    float maxDistance = 8;
    JumpAboveType jumpAboveType = JumpAboveType::NormalJump;

    void Jump(Root& root) const {
        root.signals->Set(signal);
        Launch(root, root.position, height);
    }

    /// Towards the target's x at its own height; above it, the AI passes over the target near the top of its arc.
    void JumpTo(Root& root, Vector2 target, float& speedX) const {
        const float reach = JumpReach(target.x - root.position.x, 1, maxDistance);
        speedX = LaunchVelocity(root, root.position + Vector2(reach, 0), height);
        if (jumpAboveType == JumpAboveType::JumpAboveTarget) speedX *= 2;
    }
};
DESCRIBE(MultiJump, Record, FIELDS(velX, height, signal, maxDistance, jumpAboveType));

enum class JumpType { Jump, JumpToTarget };
enum class SlamDirectionType { Down, TowardsTarget };

/// A chain of jumps, which may end in a slam to the ground that hurts whatever is near.
class MultiJumpAndSlam final : public Action {
    DESCRIBED(MultiJumpAndSlam);

public:
    JumpType jumpType = JumpType::Jump;
    Ref<Blackboard> target;
    std::vector<MultiJump> jump;
    bool canSlam = false;
    float slamRadius = 3;
    float slamSpeed = 50;
    float slamHoldTime = 1;  ///< Seconds on the ground after the slam.
    float slamDamage = 1;
    float slamForce = 1;
    Name slamSignalAir;
    Name slamSignalHold;
    LayerMask slamLayer;  ///< What the slam hurts.
    SlamDirectionType slamDirectionType = SlamDirectionType::Down;
    Event<> onSlam;
    Name peakSignal;
    float peakTime = 0.25f;  ///< Seconds of hovering at the top before the slam.

    bool slamTowardsTarget() const { return slamDirectionType == SlamDirectionType::TowardsTarget; }

    void Reset() {
        groundCounter = airCounter = velX = 0;
        jumpIndex = -1;
        hasJumped = finalJump = groundHold = airHold = false;
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            if (jump.empty()) return Failure;
            Reset();
            jumpDirection = root.direction;
        }
        if (!target) return Failure;
        if (canSlam && finalJump) return Slam(root);
        const auto point = PointOf(target);
        if (!point) return Failure;
        if (hasJumped) {
            if (const auto flight = Fly(root, *point)) return *flight;
        }
        return LaunchNext(root, *point);
    }

    /// Empty once it has landed, to launch the next jump in the same frame.
    std::optional<NodeState> Fly(Root& root, Vector2 point) {
        if (InChain()) {
            const MultiJump& current = jump[jumpIndex];
            root.signals->Set(current.signal);
            root.velocity.x = jumpType == JumpType::JumpToTarget ? velX : current.velX * jumpDirection;
        }
        if (canSlam && root.velocity.y < 0 && jumpIndex == std::ssize(jump) - 1) {
            finalJump = true;
            airHold = peakTime > 0;
            if (slamTowardsTarget()) slamDirection = SlamDirection(root.position, point);
            return Running;
        }
        if (!root.world->onGround) return Running;
        hasJumped = false;
        return std::nullopt;
    }

    NodeState LaunchNext(Root& root, Vector2 point) {
        hasJumped = true;
        ++jumpIndex;
        if (InChain()) {
            if (jumpType == JumpType::JumpToTarget)
                jump[jumpIndex].JumpTo(root, point, velX);
            else
                jump[jumpIndex].Jump(root);
        }
        return RunningUntil(jumpIndex >= std::ssize(jump));
    }

    NodeState Slam(Root& root) {
        if (airHold) {
            root.velocity.y = 0;
            root.signals->Set(peakSignal);
            if (Corvane::Clock::Timer(airCounter, peakTime)) airHold = false;
        }
        if (groundHold) {
            root.signals->Set(slamSignalHold);
            return RunningUntil(Corvane::Clock::Timer(groundCounter, slamHoldTime));
        }
        if (airHold) return Running;
        root.signals->Set(slamSignalAir);
        if (slamTowardsTarget()) root.velocity = slamDirection * std::abs(slamSpeed);
        root.velocity.y = -std::abs(slamSpeed);
        if (!root.world->onGround) return Running;
        Land(root);
        return RunningUntil(slamHoldTime <= 0);
    }

    void Land(Root& root) {
        onSlam.Raise();
        const int hits = Compute::OverlapCircle(root.position, slamRadius, slamLayer);
        Health::HitContactResults(GetTransform(), Compute::contactResults, hits, -slamDamage, slamForce, root.position);
        root.velocity.x = 0;
        groundCounter = 0;
        groundHold = slamHoldTime > 0;
        root.signals->Set(slamSignalAir, false);
        root.signals->Set(slamSignalHold, groundHold);
    }

    /// Always downwards: straight below is 270 degrees, and the slam leans at most 45 degrees to the target's side.
    static Vector2 SlamDirection(Vector2 from, Vector2 to) {
        const float angle = from == to ? 0 : Maths::Repeat(Compute::Atan2(to - from), 360.f);
        const float aimed = angle < 90 ? 315 : Maths::Clamp(angle, 225.f, 315.f);
        return Compute::RotateVector(Vector2::right, aimed);
    }

    bool InChain() const { return jumpIndex >= 0 && jumpIndex < std::ssize(jump); }

    Vector2 slamDirection;
    int jumpDirection = 1;
    float groundCounter = 0;
    float airCounter = 0;
    float velX = 0;  ///< Of the jump aimed at the target.
    int jumpIndex = -1;
    bool hasJumped = false;
    bool finalJump = false;
    bool groundHold = false;
    bool airHold = false;
};
DESCRIBE(MultiJumpAndSlam, Action,
         FIELDS(jumpType, target, jump, canSlam, slamRadius, slamSpeed, slamHoldTime, slamDamage, slamForce,
                slamSignalAir, slamSignalHold, slamLayer, slamDirectionType, onSlam, peakSignal, peakTime),
         METHODS(Reset));

/// Jumps high, then hops along in the air, firing down at each hop.
class AirHopsAndProjectile final : public Action {
    DESCRIBED(AirHopsAndProjectile);

public:
    int hops = 4;            ///< Counting the first jump.
    float initialJump = 10;  ///< The height above the start at which it hops.
    Name jumpSignal;
    Name hopSignal;
    Name hopWE;
    Vector2 hop{7, 5};  ///< Forward distance and arch height of each hop.
    Ref<ProjectileBase> projectile;
    Ref<Transform> firePoint;
    EventEffect onHop;

    void Reset() {
        hopIndex = 0;
        inAir = lastHop = false;
        jumpTarget = Vector2::zero;
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) Reset();
        if (!inAir) return TakeOff(root);
        if (lastHop) return Descend(root);
        root.velocity.x = refVelX;
        root.signals->Set(hopIndex == 0 ? jumpSignal : hopSignal);
        if (root.velocity.y < 0 && root.position.y <= jumpTarget.y) return Hop(root);
        // Landing higher than the hops, on a ledge, would otherwise leave it pushing on for ever.
        return RunningUntil(root.world->onGround && root.position.y > fullHeight);
    }

    NodeState TakeOff(Root& root) {
        fullHeight = root.position.y + initialJump;
        jumpTarget = root.position + Vector2(root.direction * hop.x, initialJump);
        refVelX = Launch(root, jumpTarget, hop.y);
        root.signals->Set(jumpSignal);
        inAir = true;
        return Running;
    }

    NodeState Hop(Root& root) {
        if (root.world->onWall()) {
            lastHop = true;
            return Running;
        }
        ++hopIndex;
        onHop.Raise(ImpactPacket::impact.Set(hopWE, root.position, root.world->box.down));
        if (projectile && firePoint) projectile->FireProjectile(firePoint->PositionXY(), Vector2::down);
        jumpTarget = {jumpTarget.x + root.direction * hop.x, fullHeight};
        // Only the take-off is a jump; a hop is a push in the air.
        refVelX = LaunchVelocity(root, jumpTarget, hop.y);
        lastHop = hopIndex >= hops - 1;
        return Running;
    }

    NodeState Descend(Root& root) {
        if (root.world->onGround) return Success;
        root.velocity.x = refVelX;
        root.signals->Set(hopSignal);
        return Running;
    }

    bool inAir = false;
    bool lastHop = false;
    int hopIndex = 0;
    float refVelX = 0;
    float fullHeight = 0;
    Vector2 jumpTarget;
};
DESCRIBE(AirHopsAndProjectile, Action,
         FIELDS(hops, initialJump, jumpSignal, hopSignal, hopWE, hop, projectile, firePoint, onHop), METHODS(Reset));

}  // namespace Corvane::TaldorEngine::AI
