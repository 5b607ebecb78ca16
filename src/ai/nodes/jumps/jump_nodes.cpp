#include "ai/blackboard/blackboard.h"
#include "ai/nodes/jumps/arched_launch.h"
#include "combat/areas/high_jump.h"

namespace Corvane::TaldorEngine::AI {

/// Straight up, or forwards off whatever wall it touches.
class Jump final : public Action {
    DESCRIBED(Jump);

public:
    bool fullJump = false;    ///< Forwards rather than straight up.
    bool isHalfJump = false;  ///< Done at the top of the arc.
    bool mustBeOnGround = true;
    float height = 5;
    Vector2 jump{5, 5};  ///< Forward distance and arch height of the full jump.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) isJumping = false;
        if (isJumping) {
            if (fullJump) root.velocity.x = refVelX;
            return RunningUntil((isHalfJump && root.velocity.y < 0) || root.world->onGround);
        }
        if (mustBeOnGround && !root.onGround()) return Running;
        isJumping = true;
        const WorldCollision& world = *root.world;
        const int side = world.rightWall ? -1 : world.leftWall ? 1 : root.direction;
        refVelX = fullJump ? Launch(root, root.position + Vector2(jump.x * side, 0), jump.y)
                           : Launch(root, root.position, height);
        root.velocity.x = refVelX;
        return Running;
    }

    bool isJumping = false;
    float refVelX = 0;
};
DESCRIBE(Jump, Action, FIELDS(fullJump, isHalfJump, mustBeOnGround, height, jump));

/// Where an event sends a side jump from, for an event can pass it only one value.
struct JumpPoint {
    DESCRIBED(JumpPoint);

    Vector2 origin;
    float direction = 1;  ///< Its sign is the side.
};
DESCRIBE(JumpPoint, Record, FIELDS(origin, direction));

/// What JumpTo and JumpToDirection share: a launch towards a point at the AI's own height, and a flight that keeps
/// the launch's horizontal speed.
struct SideJump {
    float maxDistanceX = 5;
    float minDistanceX = 1;
    float scaleDistance = 1;
    bool useSignal = false;
    Name signal;          ///< Raised in flight.
    bool bypass = false;  ///< Allows one launch off the ground.

protected:
    /// Running while in flight, Success on landing; empty in the launch frame.
    std::optional<NodeState> Fly(Root& root, bool isLaunchFrame) const {
        if (isLaunchFrame) return std::nullopt;
        if (root.world->onGround) return NodeState::Success;
        if (useSignal) root.signals->Set(signal);
        root.velocity.x = velocityXReference;
        return NodeState::Running;
    }

    bool MayLaunch(const Root& root) { return std::exchange(bypass, false) || root.onGround(); }

    float Reach(float distance) const { return JumpReach(distance, minDistanceX, maxDistanceX); }

    float velocityXReference = 0;
};

/// Towards a target's x, at its own height.
class JumpTo final : public Action, public SideJump {
    DESCRIBED(JumpTo);

public:
    Ref<Blackboard> target;
    float height = 5;

    /// One jump from `origin`, `maxDistanceX` along `direction`, also from the air.
    void SetJumpPoint(Vector2 origin, float direction) {
        bypass = true;
        if (target) target->Set(Vector2(origin.x + maxDistanceX * direction, origin.y));
    }
    void SetJumpPoint(const JumpPoint& point) { SetJumpPoint(point.origin, point.direction); }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target) return Failure;
        if (const auto flight = Fly(root, IsFirstFrame())) return *flight;
        if (!MayLaunch(root)) return Failure;
        const auto point = PointOf(target);
        if (!point) return Failure;
        const float reach = Reach((point->x - root.position.x) * scaleDistance);
        velocityXReference = Launch(root, root.position + Vector2(reach, 0), height);
        return Running;
    }
};
DESCRIBE(JumpTo, Action, FIELDS(target, height, maxDistanceX, minDistanceX, scaleDistance, useSignal, signal, bypass),
         OVERLOAD(SetJumpPoint, const JumpPoint&));

/// Forwards by a set distance, turning a somersault on the way.
class JumpToDirection final : public Action, public SideJump {
    DESCRIBED(JumpToDirection);

public:
    Ref<Transform> targetTr;  ///< What spins, usually the sprite.
    float distanceXTo = 5;
    float minHeight = 5;
    float maxHeight = 5;

    void SetJumpPoint(Vector2, float) { bypass = true; }
    void SetJumpPoint(const JumpPoint&) { bypass = true; }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (const auto flight = Fly(root, IsFirstFrame())) {
            if (*flight == Success) return Land();
            Spin();
            return Running;
        }
        if (!MayLaunch(root)) return Failure;
        const Vector2 point = root.position + Vector2(Reach(distanceXTo * root.direction), 0);
        const float height = Random::Range(minHeight, maxHeight);
        lerpDuration = Arc::To(root.position, point, height, root.gravity->gravity()).time;
        velocityXReference = Launch(root, point, height, Time::Delta());
        lerpCounter = 0;
        targetRotation = root.direction > 0 ? 360 : -360;
        if (targetTr) startRotationZ = Maths::Repeat(GetTransform().Euler().z, 360.f);
        return Running;
    }

    void Spin() {
        // A flight of no time (no gravity, no height) is over at once.
        const float done = lerpDuration > 0 ? Maths::Clamp01(lerpCounter / lerpDuration) : 1;
        lerpCounter += Time::Delta();
        if (targetTr) targetTr->SetEuler({0, 0, -targetRotation * done});
    }

    NodeState Land() {
        if (targetTr) targetTr->SetEuler({0, 0, startRotationZ});
        return Success;
    }

    float lerpDuration = 2;
    float lerpCounter = 0;
    float startRotationZ = 0;
    float targetRotation = 360;
};
DESCRIBE(JumpToDirection, Action,
         FIELDS(targetTr, distanceXTo, minHeight, maxHeight, maxDistanceX, minDistanceX, scaleDistance, useSignal,
                signal, bypass),
         OVERLOAD(SetJumpPoint, const JumpPoint&));

/// Hops away from a target.
class JumpAway final : public Action {
    DESCRIBED(JumpAway);

public:
    Ref<Blackboard> target;
    float jumpForce = 7;  ///< Upward launch speed.
    float velocityX = 10;
    bool forceJump = false;  ///< Also from the air.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target) return Failure;
        if (IsFirstFrame()) {
            if (!root.onGround() && !forceJump) return Failure;
            const auto point = PointOf(target);
            if (!point) return Failure;
            direction = root.position.x >= point->x ? 1 : -1;
            root.velocity.y = jumpForce;
            velocityXReference = direction * velocityX;
            root.hasJumped = true;
        } else if (root.world->onGround) {
            return Success;
        } else {
            root.velocity.x = velocityXReference;
        }
        // Named for the side of the target, not for the way it goes.
        root.signals->Set("jumpAwayLeft"_name, direction > 0);
        root.signals->Set("jumpAwayRight"_name, direction < 0);
        return Running;
    }

    int direction = 1;
    float velocityXReference = 0;
};
DESCRIBE(JumpAway, Action, FIELDS(target, jumpForce, velocityX, forceJump));

/// Lets the level's trampolines, winds, boosts and slow-downs act on the AI.
class HighJump final : public Action {
    DESCRIBED(HighJump);

private:
    using Kind = Interactables::HighJumpType;

    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            oldBoost = nullptr;
            kind.reset();
            initialized = false;
            counter = slowCounter = 0;
            force = Vector2::zero;
        }
        if (kind == Kind::Wind || kind == Kind::SlowDown) {
            if (!Find(root)) return Success;
        } else if (kind == Kind::Trampoline) {
            if (root.world->onGround) return Success;
        } else if (kind == Kind::SpeedBoost) {
            if (!Find(root)) oldBoost = nullptr;
        } else if (Find(root)) {
            counter = 0;
            initialized = false;
            forceOrigin = force;
        }
        if (!kind) return Running;
        switch (*kind) {
            case Kind::Trampoline: return Bounce(root);
            case Kind::SpeedBoost: return Boost(root);
            case Kind::Wind: return Blow(root);
            case Kind::SlowDown: return Slow(root);
        }
        return Running;
    }

    bool Find(Root& root) {
        return Interactables::HighJump::Find(*root.world, root.velocity.y, kind, timer, force, oldBoost);
    }

    NodeState Bounce(Root& root) {
        if (!std::exchange(initialized, true)) root.velocity.y = force.y;
        if (force.x != 0) root.velocity.x = force.x;
        root.signals->Set("highJump"_name, root.velocity.y > 0);
        return Running;
    }

    NodeState Boost(Root& root) {
        counter += Root::deltaTime;
        const float duration = timer > 0 ? timer : 1;
        force = forceOrigin * (1 - Maths::Clamp01(counter / duration));
        if (counter >= duration || root.velocity.Length() >= force.Length()) return Success;
        root.velocity = force;
        root.signals->Set("speedBoost"_name);
        return Running;
    }

    NodeState Blow(Root& root) {
        if (!Find(root)) return Running;
        root.velocity += force;
        root.signals->Set("windJump"_name);
        root.signals->Set("windLeft"_name, force.x < 0);
        root.signals->Set("windRight"_name, force.x > 0);
        force.y = 0;
        return Running;
    }

    // The area's force holds its factor in both axes; the speed eases down to that over 0.75 seconds.
    NodeState Slow(Root& root) {
        slowCounter += Root::deltaTime;
        const float fading = (1 - force.x) * (1 - Maths::Clamp01(slowCounter / 0.75f));
        if (root.velocity.x != 0) root.velocity.x *= force.x + fading;
        if (root.velocity.y != 0) root.velocity.y *= fading + force.y;
        return Running;
    }

    Vector2 force;
    Vector2 forceOrigin;
    std::optional<Kind> kind;
    bool initialized = false;  ///< The trampoline has pushed.
    float timer = 0;           ///< Of the boost, in seconds.
    float counter = 0;
    float slowCounter = 0;
    Ref<Transform> oldBoost;
};
DESCRIBE(HighJump, Action);

}  // namespace Corvane::TaldorEngine::AI
