#include "ai/nodes/attacks/dash_body.h"
#include "ai/nodes/jumps/arched_launch.h"
#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

/// Dashes straight across, unmoved by gravity, until a wall stops it.
class DashToWall final : public Action, public DashBody {
    DESCRIBED(DashToWall);

public:
    float speed = 40;

private:
    void WhenCreated() override { health = Owner().Find<Health>(); }

    NodeState RunNodeLogic(Root& root) override {
        WorldCollision& world = *root.world;
        if (IsFirstFrame()) {
            direction = root.direction;
            if (world.onWall()) {
                // Away from the wall it stands at, which must not count as reached.
                direction = -WallSide(world);
                world.leftWall = world.rightWall = false;
            }
            Begin(root, health);
        }
        root.signals->Set("dashing"_name);
        root.velocity = {direction * speed, 0};
        if (!world.onWall()) return Running;
        End();
        return Success;
    }

    void OnReset(bool, bool) override { End(); }

    Ref<Health> health;
    float direction = 1;
};
DESCRIBE(DashToWall, Action, FIELDS(speed, canTakeDamage, changeHeight, height));

/// Runs until it sees a wall ahead, leaps at it and clings there a while.
class RunAndJumpToWall final : public Action {
    DESCRIBED(RunAndJumpToWall);

public:
    enum class State { Run, Jumping, Hold };

    float speed = 12;
    float holdTime = 2;
    Name signal;         ///< Stored for level tools.
    Vector2 jump{8, 5};  ///< How far ahead it looks, and the arch height.

    void Reset() {
        state = State::Run;
        counter = 0;
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            Reset();
            direction = root.direction;
        }
        if (state == State::Run) return Run(root);
        if (state == State::Jumping) {
            root.velocity.x = refVelX;
            if (!root.world->onWall()) return Running;
            state = State::Hold;
        }
        root.velocity.y = 0;
        return RunningUntil(Corvane::Clock::Timer(counter, holdTime));
    }

    NodeState Run(Root& root) {
        root.velocity.x = speed * direction;
        const BoxInfo& box = root.world->box;
        const Hit wall = Physics::CastRay(box.center(), {direction, 0}, jump.x + 0.5f, WorldManager::collisionMask);
        if (!Compute::Valid(wall)) return Running;
        state = State::Jumping;
        const float height = Maths::Clamp(jump.y - box.sizeY * 0.5f, 1.f, 1000.f);
        // Twice the arc's speed meets the wall near the top of the arc.
        refVelX = 2 * Launch(root, wall.point, height);
        return Running;
    }

    State state = State::Run;
    float refVelX = 0;
    float direction = 1;
    float counter = 0;
};
DESCRIBE(RunAndJumpToWall, Action, FIELDS(speed, holdTime, signal, jump), METHODS(Reset));

/// Waits for a wall, then bounces off it and slows to a halt.
class WallBounce final : public Action {
    DESCRIBED(WallBounce);

public:
    float time = 2;  ///< Seconds from the bounce to a halt.
    float bounceForce = 1;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            isActive = false;
            counter = speed = 0;
        }
        if (!isActive) {
            if (!root.world->onWall()) return Running;
            isActive = true;
            speed = std::abs(root.velocity.x) * -WallSide(*root.world);
            root.velocity.y = bounceForce;
            root.hasJumped = true;
        }
        bool stopped = false;
        root.velocity.x = Compute::Lerp(speed, 0.f, time, counter, stopped);
        if (stopped) isActive = false;
        return RunningUntil(stopped);
    }

    float counter = 0;
    float speed = 0;
    bool isActive = false;
};
DESCRIBE(WallBounce, Action, FIELDS(time, bounceForce));

/// Walks to a wall and climbs it for a while.
class WallClimb final : public Action {
    DESCRIBED(WallClimb);

public:
    float climbSpeed = 3;
    float walkSpeed = 10;
    float climbTime = 3;
    Name signal;

    void Reset() {
        counter = 0;
        climbing = false;
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) Reset();
        if (!climbing) {
            root.velocity.x = walkSpeed * root.direction;
            if (!root.world->onWall()) return Running;
            direction = WallSide(*root.world);
            climbing = true;
        }
        // A slight push into the wall keeps the contact.
        root.velocity = {direction, climbSpeed};
        root.signals->Set(signal);
        return RunningUntil(Corvane::Clock::Timer(counter, climbTime) || !root.world->onWall());
    }

    float counter = 0;
    float direction = 1;
    bool climbing = false;
};
DESCRIBE(WallClimb, Action, FIELDS(climbSpeed, walkSpeed, climbTime, signal), METHODS(Reset));

/// Clings to the wall it touches.
class WallHold final : public Action {
    DESCRIBED(WallHold);

public:
    float holdTime = 2;
    Name signal;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            counter = 0;
            direction = WallSide(*root.world);
        }
        if (Corvane::Clock::Timer(counter, holdTime) || !root.world->onWall()) return Success;
        root.velocity = {direction, 0};
        root.signals->Set(signal);
        return Running;
    }

    float counter = 0;
    float direction = 1;
};
DESCRIBE(WallHold, Action, FIELDS(holdTime, signal));

/// Slides down a wall, faster and faster, and may hop off it when the ground comes near.
class WallSlide final : public Action {
    DESCRIBED(WallSlide);

public:
    float slideSpeed = 5;  ///< Downward acceleration, in units a second squared.
    float slideTime = 3;
    Name signal;
    Vector2 hop{3, 3};  ///< How far out it hops, and how far down it looks for ground.
    bool hopOff = false;

    void Reset() {
        isHoping = false;
        counter = accelerate = 0;
    }

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) Reset();
        const WorldCollision& world = *root.world;
        if (world.onGround || (!world.onWall() && !hopOff)) return Success;
        if (isHoping) {
            root.velocity.x = refVelX;
            return Running;
        }
        accelerate += Root::deltaTime * slideSpeed;
        root.velocity = {static_cast<float>(root.direction), -accelerate};
        root.signals->Set(signal);
        if (!hopOff) return RunningUntil(Corvane::Clock::Timer(counter, slideTime));
        const Hit ground =
            Physics::CastRay(world.box.bottomCenter(), Vector2::down, hop.y, WorldManager::collisionMask);
        if (Compute::Valid(ground)) {
            isHoping = true;
            root.velocity.x = refVelX = Launch(root, ground.point - Vector2(hop.x * root.direction, 0), 0.5f);
        }
        return Running;
    }

    float refVelX = 0;
    float counter = 0;
    float accelerate = 0;
    bool isHoping = false;
};
DESCRIBE(WallSlide, Action, FIELDS(slideSpeed, slideTime, signal, hop, hopOff), METHODS(Reset));

}  // namespace Corvane::TaldorEngine::AI
