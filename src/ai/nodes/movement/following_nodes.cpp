#include "ai/blackboard/bezier_path.h"
#include "ai/nodes/movement/steering.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::AI {

namespace {

/// Rounding can keep the last step from landing on its goal, above all under a parent, so 0 leaves a hair of room.
bool IsWithin(float distance, float findDistance) { return std::abs(distance) <= std::max(findDistance, 0.001f); }

}  // namespace

/// Goes to a target at a steady speed, or along a route to its end.
class FollowTarget final : public Action {
    DESCRIBED(FollowTarget);

public:
    enum class Axis { XY, X, Y };

    Ref<Blackboard> target;
    Axis axis = Axis::XY;
    float speed = 5;
    float findDistance = 0;  ///< This near, it has arrived.
    int startIndex = 0;
    bool refreshTarget = true;  ///< Off, it goes to where the target was.

    // For the X axis.
    bool hasGravity = false;     ///< It cannot steer in the air.
    bool pauseOnChange = false;  ///< It waits `pauseTimer` seconds before it sets off or turns.
    float pauseTimer = 0;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target) return Failure;
        if (IsFirstFrame()) Begin();
        if (IsFirstFrame() || refreshTarget) targetP = target->GetTarget(index);
        if (target->hasNoTargets) return Failure;
        if (Root::deltaTime == 0 || !Approach(root)) return Running;
        return target->NextTarget(targetP, reversing, index, GetTransform());
    }

    void Begin() {
        xVelRef = counter = 0;
        pauseX = crossedThreshold = false;
        index = Time::Frame() - frameExit <= 1 ? 0 : startIndex;
    }

    // Each steers for one frame, and says whether it has arrived.
    bool Approach(Root& root) {
        if (axis == Axis::XY) return ApproachXY(root);
        return axis == Axis::X ? ApproachX(root) : ApproachY(root);
    }

    bool ApproachXY(Root& root) {
        const bool arrived = IsWithin(Distance(root.position, targetP.XY()), findDistance);
        root.velocity = arrived ? Vector2::zero : VelocityTowards(root.position, targetP.XY(), speed);
        if (arrived) frameExit = Time::Frame();
        return arrived;
    }

    bool ApproachY(Root& root) const {
        const bool arrived = IsWithin(targetP.y - root.position.y, findDistance);
        root.velocity.y = arrived ? 0 : VelocityTowards(root.position.y, targetP.y, speed);
        return arrived;
    }

    bool ApproachX(Root& root) {
        root.velocity.x += VelocityTowards(root.position.x, targetP.x, speed);
        if (pauseOnChange) PauseAtTurn(root);
        crossedThreshold |= IsWithin(targetP.x - root.position.x, findDistance);
        if (hasGravity && !root.onGround()) {
            root.velocity.x = xVelRef;
        } else if (std::exchange(crossedThreshold, false)) {
            root.velocity.x = 0;
            return true;
        }
        xVelRef = root.velocity.x;
        return false;
    }

    void PauseAtTurn(Root& root) {
        if (!pauseX && Compute::SameSign(root.velocity.x, xVelRef)) return;
        pauseX = Corvane::Clock::TimerInverse(counter, pauseTimer);
        if (!pauseX) return;
        root.velocity.x = 0;
        root.signals->Set("directionChangedPause"_name);
    }

    Vector3 targetP;
    int index = 0;
    bool reversing = false;
    int frameExit = -10;  ///< The frame of its last arrival on both axes.
    float xVelRef = 0;    ///< Its last velocity on the ground.
    bool crossedThreshold = false;
    bool pauseX = false;
    float counter = 0;
};
DESCRIBE(FollowTarget, Action,
         FIELDS(target, axis, speed, findDistance, hasGravity, pauseTimer, pauseOnChange, startIndex, refreshTarget));

/// Chases sideways, easing into and out of its turns.
class FollowTargetX final : public Action {
    DESCRIBED(FollowTargetX);

public:
    Ref<Blackboard> target;
    float speed = 10;
    float radius = 2;     ///< This near, it has arrived.
    float smooth = 0.5f;  ///< The part of a change of speed that it makes in a second.

private:
    NodeState RunNodeLogic(Root& root) override {
        const std::optional<Vector2> point = PointOf(target);
        if (!point) return Failure;
        if (IsFirstFrame()) velocityX = 0;
        root.velocity.x = velocityX = Compute::Lerp(velocityX, Maths::Sign(point->x - root.position.x) * speed, smooth);
        return RunningUntil(Distance(*point, root.position) <= radius);
    }

    float velocityX = 0;
};
DESCRIBE(FollowTargetX, Action, FIELDS(target, speed, radius, smooth));

/// Hovers by a target for ever; behind it, if it is a character.
class FloatingFollowTarget final : public Action {
    DESCRIBED(FloatingFollowTarget);

public:
    Ref<Blackboard> target;
    Vector2 offset;
    float speed = 5;
    float wobbleSpeed = 1;
    float wobbleHeight = 0.5f;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target) return Failure;
        if (IsFirstFrame()) {
            const Transform* followed = target->GetTransform();
            character = followed ? followed->Owner().Find<Character>() : nullptr;
        }
        const std::optional<Vector2> point = PointOf(target);
        if (!point || Root::deltaTime == 0) return Running;

        const float behind = character ? -std::abs(offset.x) * character->signals.characterDirection : offset.x;
        const Vector2 goal = *point + Vector2(behind, offset.y + Compute::SineWave(0, wobbleSpeed, wobbleHeight));
        root.velocity = VelocityFor((goal - root.position) * Maths::Clamp01(speed * Root::deltaTime));
        return Running;
    }

    Ref<Character> character;
};
DESCRIBE(FloatingFollowTarget, Action, FIELDS(target, offset, speed, wobbleSpeed, wobbleHeight));

/// Goes for a target while that is inside a territory, and otherwise back to its post. Succeeds on catching it.
class GuardTerritory final : public Action {
    DESCRIBED(GuardTerritory);

public:
    Ref<Blackboard> target;
    Ref<Blackboard> guardPoint;
    Ref<Blackboard> territory;
    float speed = 5;
    float findDistance = 0;
    Event<> onEnter;
    Event<> onExit;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!target || !guardPoint || !territory) return Failure;
        if (IsFirstFrame()) {
            xVelRef = 0;
            wasFollowing = false;
        }
        if (Root::deltaTime == 0) return Running;
        const std::optional<Vector2> intruder = PointOf(target);
        if (!intruder) return Failure;

        const bool inside = territory->Contains(*intruder);
        if (std::exchange(wasFollowing, inside) != inside) (inside ? onEnter : onExit).Raise();
        const bool arrived =
            inside ? WalkTo(root, intruder->x, findDistance) : WalkTo(root, guardPoint->GetTarget().x, 0);
        return RunningUntil(inside && arrived);
    }

    bool WalkTo(Root& root, float goal, float nearEnough) {
        if (!root.onGround()) {
            root.velocity.x = xVelRef;
            return false;
        }
        const bool arrived = IsWithin(goal - root.position.x, nearEnough);
        root.velocity.x = xVelRef = arrived ? 0 : root.velocity.x + VelocityTowards(root.position.x, goal, speed);
        return arrived;
    }

    float xVelRef = 0;  ///< Its last velocity on the ground.
    bool wasFollowing = false;
};
DESCRIBE(GuardTerritory, Action, FIELDS(target, guardPoint, territory, speed, findDistance, onEnter, onExit));

class FollowBezierPath final : public Action, public BlackboardData::BezierFollower {
    DESCRIBED(FollowBezierPath);

public:
    Ref<BlackboardData::TargetBezierPath> bezierPath;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!bezierPath) return Failure;
        BezierFollower& progress = *this;
        if (IsFirstFrame()) progress = {.time = time};
        NodeState answer = Failure;
        root.velocity = VelocityFor(bezierPath->FollowPath(root.position, progress, answer) - root.position);
        return answer;
    }
};
DESCRIBE(FollowBezierPath, Action, FIELDS(bezierPath, time));

}  // namespace Corvane::TaldorEngine::AI
