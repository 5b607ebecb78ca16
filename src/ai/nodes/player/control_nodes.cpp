/*
 * Lets the AI walk, carry, stop or turn a character. The nodes that move or stop the player first
 * block it through a PlayerHold of their own, then work on it frame by frame until it arrives or
 * the time is up. Walking sends a velocity through the player's Control, whereas carrying and
 * stopping write its transform directly. Success and a reset both let go, save where a walk is
 * told to keep its hold. Turning needs no hold and is done in one frame.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/nodes/movement/steering.h"
#include "ai/nodes/player/player_hold.h"
#include "core/utility/clock.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

/// Walks the player to a target's x.
class ControlPlayer final : public Action {
    DESCRIBED(ControlPlayer);

public:
    Ref<Blackboard> target;
    Ref<Player> player;
    // At 0 the node keeps running until it is reset, unless the player is already there.
    float velocity = 0;  ///< Sideways speed.
    bool unblockOnExit = true;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!player || !target) return Failure;
        if (IsFirstFrame()) hold.Block(*player);
        if (Root::deltaTime == 0) return Running;
        const auto point = PointOf(target);
        // A target without a point is waited for, with the player still blocked.
        if (!point) return Running;
        const float x = player->GetTransform().Position().x;
        const float distance = std::abs(point->x - x);
        // At a velocity of 10 and frames of 0.02 s a full step is 0.2. From 0.1 away the velocity
        // is cut to 5, which lands on the target; the next frame measures 0, sends a velocity of 0
        // and succeeds.
        player->Control(VelocityTowards(x, point->x, velocity), false, false);
        // Measured before this frame's step, so it answers a frame after arriving.
        if (distance > 0.001f) return Running;
        // Shares the reset's path, so that unblockOnExit rules both ways out: when off, the player
        // stays blocked after success too.
        OnReset(false, false);
        return Success;
    }

    void OnReset(bool, bool) override {
        if (unblockOnExit) hold.Release();
    }

    PlayerHold hold;
};
DESCRIBE(ControlPlayer, Action, FIELDS(target, player, velocity, unblockOnExit));

/// Carries the player along points beside the AI, and holds it at the last one.
class ControlPlayerTransform final : public Action {
    DESCRIBED(ControlPlayerTransform);

public:
    std::vector<Vector2> position;  ///< World units from the node, mirrored to the way the AI faces.
    Ref<Player> player;
    float rate = 5;  ///< Speed.
    float hold = 0;  ///< Seconds at the last point.
    Event<> onComplete;
    Name animationSignal;  ///< The player's, while carried.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!player || position.empty()) return Failure;
        grip.Block(*player);
        if (IsFirstFrame()) {
            counter = 0;
            holdPlayer = false;
            // The first point is reached by a jump; the carrying starts towards point 1.
            player->GetTransform().SetPosition(Vector3(Point(root, 0), 0));
            start = player->GetTransform().PositionXY();
            index = 1;
        }
        const int last = static_cast<int>(position.size()) - 1;
        if (holdPlayer) {
            // Still moved while held, because the points are worked out from the AI's transform
            // and shift with it.
            MoveTowards(root, Point(root, last));
            if (Corvane::Clock::Timer(counter, hold)) return Finish(root);
        } else {
            // The clamp serves a list of one point, where index starts at 1 and last is 0. The
            // check below then ends the carrying in the first frame.
            const Vector2 goal = Point(root, std::min(index, last));
            MoveTowards(root, goal);
            if ((goal - start).Length() < 0.1f) ++index;
            if (index > last) {
                holdPlayer = true;
                if (hold <= 0) return Finish(root);
            }
        }
        player->signals.Set(animationSignal);
        return Running;
    }

    /// An axis of zero scale has no room for an offset.
    Vector2 Point(const Root& root, int i) const {
        const Transform& own = GetTransform();
        const Vector3 scale = own.LocalScale();
        const float facing = root.direction < 0 ? -1 : 1;
        // Dividing by the object's own scale cancels what TransformPoint multiplies back in: 3 at
        // a scale of 2 becomes 1.5, then 3 again. The sign of x is dropped, so -3 and 3 both lie
        // on the side the AI faces.
        const Vector2 offset = position[i];
        return own
            .TransformPoint(
                {scale.x != 0 ? std::abs(offset.x) * facing / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0, 0})
            .XY();
    }

    void MoveTowards(const Root& root, Vector2 goal) {
        // Steps on from the last place it was put, not from where the player is now, so the
        // player's own movement cannot add up.
        start = Platform::MoveTowards(start, goal, rate * Root::deltaTime);
        player->GetTransform().SetPositionXY(start);
        player->abilities.ClearYVelocity();
        player->signals.SetDirection(-root.direction);
    }

    NodeState Finish(const Root& root) {
        player->signals.SetDirection(root.direction);
        // Raised before the release, so its listeners run while this hold is still on.
        onComplete.Raise();
        grip.Release();
        return Success;
    }

    void OnReset(bool, bool) override { grip.Release(); }

    PlayerHold grip;
    float counter = 0;
    int index = 1;
    Vector2 start;
    bool holdPlayer = false;
};
DESCRIBE(ControlPlayerTransform, Action, FIELDS(position, player, rate, hold, onComplete, animationSignal));

/// Holds the player's x for a while; it may still fall.
class StopPlayer final : public Action {
    DESCRIBED(StopPlayer);

public:
    Ref<Player> player;
    Name stopSignal;
    float stopTime = 0.5f;

private:
    NodeState RunNodeLogic(Root&) override {
        // No player counts as stopped, whereas the other nodes here fail without their character.
        if (!player) return Success;
        Transform& held = player->GetTransform();
        if (IsFirstFrame()) {
            counter = 0;
            holdX = held.Position().x;
            hold.Block(*player);
        }
        if (Corvane::Clock::Timer(counter, stopTime)) {
            hold.Release();
            return Success;
        }
        const Vector3 at = held.Position();
        // Undoes any sideways drift since the last frame, while y and z pass through as they are.
        held.SetPosition({holdX, at.y, at.z});
        player->signals.Set(stopSignal);
        return Running;
    }

    void OnReset(bool, bool) override { hold.Release(); }

    PlayerHold hold;
    float holdX = 0;
    float counter = 0;
};
DESCRIBE(StopPlayer, Action, FIELDS(player, stopSignal, stopTime));

/// Turns a character.
class SetDirection final : public Action {
    DESCRIBED(SetDirection);

public:
    Ref<Character> character;
    int direction = 1;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!character) return Failure;
        // Only the sign counts: -3 gives -1, and 0 gives 1.
        const int facing = direction < 0 ? -1 : 1;
        // The AI's own direction changes as well, so nodes that read it afterwards go by the new
        // facing.
        root.direction = facing;
        character->signals.SetDirection(facing);
        return Success;
    }
};
DESCRIBE(SetDirection, Action, FIELDS(character, direction));

}  // namespace Corvane::TaldorEngine::AI
