#include "ai/tree/root.h"
#include "core/maths/easing.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::AI {

/// Sets the velocity, for ever or for a while.
class Move : public Action {
    DESCRIBED(Move);

public:
    Vector2 velocity;  ///< An axis at 0 is left alone.
    bool hasTimer = false;
    float time = 1;         ///< Seconds.
    bool flipVelX = false;  ///< It goes the way it faces.

protected:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) counter = 0;
        if (velocity.x != 0) root.velocity.x = flipVelX ? std::abs(velocity.x) * root.direction : velocity.x;
        if (velocity.y != 0) root.velocity.y = velocity.y;
        return RunningUntil(hasTimer && Corvane::Clock::Timer(counter, time));
    }

private:
    float counter = 0;
};
DESCRIBE(Move, Action, FIELDS(velocity, hasTimer, time, flipVelX));

/// The wave advances by a fixed step each frame, so its length depends on the frame rate.
class MoveInWave final : public Move {
    DESCRIBED(MoveInWave);

public:
    float sineWaveAmount = 0.2f;  ///< Units a second.

private:
    NodeState RunNodeLogic(Root& root) override {
        const NodeState answer = Move::RunNodeLogic(root);
        fixedTime += Time::physicsStep;
        root.velocity.y = std::sin(fixedTime) * sineWaveAmount + velocity.y;
        return answer;
    }

    float fixedTime = 0;
};
DESCRIBE(MoveInWave, Move, FIELDS(sineWaveAmount));

/// Patrols, and succeeds each time it turns round.
class IndefiniteWalk final : public Action {
    DESCRIBED(IndefiniteWalk);

public:
    float speed = 0;            ///< Its sign is the way it is going.
    bool detectAirGap = false;  ///< It turns at ledges as well as at walls.

private:
    NodeState RunNodeLogic(Root& root) override {
        const WorldCollision& world = *root.world;
        const float before = speed;
        if (world.leftWall) speed = std::abs(speed);
        if (world.rightWall) speed = -std::abs(speed);
        if (detectAirGap && ReachesLedge(root)) speed = -speed;
        if (speed != before) return Success;
        root.velocity.x += speed;
        return Running;
    }

    /// True once for each ledge, though it takes a few frames to get both feet back on the ground.
    bool ReachesLedge(const Root& root) {
        if (!root.onGround()) return false;
        const bool overhangs = root.world->missedAVertical && !StandsOnSlope(*root.world);
        return !std::exchange(hitAirGap, overhangs) && overhangs;
    }

    /// A slope leaves the lower foot in the air too, but with ground not far beneath it.
    static bool StandsOnSlope(const WorldCollision& world) {
        if (!world.climbSlopes) return false;
        const BoxInfo& box = world.box;
        const float reach = box.size.x * std::tan(std::min(world.maxSlopeAngle, 80.f) * Maths::degreesToRadians);
        const Hit left = Physics::CastRay(box.bottomLeft, box.down, reach + box.skin.y, world.collisionLayer);
        const Hit right = Physics::CastRay(box.bottomRight, box.down, reach + box.skin.y, world.collisionLayer);
        return left && right && (world.WalkableAngle(left) || world.WalkableAngle(right));
    }

    bool hitAirGap = false;
};
DESCRIBE(IndefiniteWalk, Action, FIELDS(speed, detectAirGap));

/// Slides to a halt, the way it faced.
class Slide final : public Action {
    DESCRIBED(Slide);

public:
    float speed = 5;
    float time = 2;  ///< Seconds.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (time <= 0) return Failure;
        if (IsFirstFrame()) {
            counter = 0;
            direction = root.direction;
        }
        counter += Root::deltaTime;
        root.velocity.x = direction * speed * (1 - EasingFunction::Run(Tween::EaseOutCubic, counter, time));
        return RunningUntil(counter >= time);
    }

    float counter = 0;
    int direction = 1;
};
DESCRIBE(Slide, Action, FIELDS(speed, time));

}  // namespace Corvane::TaldorEngine::AI
