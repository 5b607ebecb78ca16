/*
 * Keeps the AI on one spot or inside limits, and tells other nodes whether it is at a limit.
 * FreezeAtPosition and Clamp correct both the transform and the root's velocity, and return
 * Running every time, so neither ends by itself. IsClamped asks a Clamp about the root's present
 * position. It relies on the Clamp's settings and limits, not on whether that node has run this
 * frame.
 */
#include "ai/tree/root.h"
#include "core/maths/simple_bounds.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

/// Holds the AI, and the player that it drives, in place and facing as they were.
class FreezeAtPosition final : public Action {
    DESCRIBED(FreezeAtPosition);

private:
    // Stays null for an AI that drives no player, so each use is guarded.
    void WhenCreated() override { player = Owner().Find<Player>(); }

    NodeState RunNodeLogic(Root& root) override {
        // The pose is taken once per run of the node and written back on every frame, the first
        // included.
        if (IsFirstFrame()) {
            position = GetTransform().Position();
            direction = root.direction;
            if (player) playerDirection = player->abilities.playerDirection;
        }
        // Zero velocity alone would not undo a move made by something else, so the position is
        // restored as well.
        GetTransform().SetPosition(position);
        root.velocity = Vector2::zero;
        root.direction = direction;
        if (player) HoldPlayer();
        return Running;
    }

    void HoldPlayer() const {
        player->abilities.ClearYVelocity();
        player->abilities.playerDirection = playerDirection;
        // Both signals are written so that the opposite one cannot stay on: a direction of -1 sets
        // velXLeft and clears velXRight.
        player->signals.Set("velXLeft"_name, playerDirection < 0);
        player->signals.Set("velXRight"_name, playerDirection > 0);
    }

    Ref<Player> player;
    Vector3 position;
    int direction = 1;
    int playerDirection = 1;
};
DESCRIBE(FreezeAtPosition, Action);

enum class SetLimits { Automatically, Manually };

/// Stops the AI from moving on past its limits. Run it after the nodes that move.
class Clamp final : public Action {
    DESCRIBED(Clamp);

public:
    SetLimits type = SetLimits::Automatically;
    bool clampX = false;
    bool clampY = false;
    // Automatic limits lie this far either side of where it was created.
    float distanceX = 0;
    float distanceY = 0;
    // In the world.
    float left = 0;
    float right = 0;
    float up = 0;
    float down = 0;
    SimpleBounds bounds;  ///< Only for those who write levels: it changes nothing in the game.

    // The limit itself counts as clamped, in all four tests, because StopAt leaves the AI exactly
    // on it.
    bool IsClampingLeft(const Root& root) const { return clampX && root.position.x <= left; }
    bool IsClampingRight(const Root& root) const { return clampX && root.position.x >= right; }
    bool IsClampingUp(const Root& root) const { return clampY && root.position.y >= up; }
    bool IsClampingDown(const Root& root) const { return clampY && root.position.y <= down; }
    bool IsClamping(const Root& root) const {
        return IsClampingLeft(root) || IsClampingRight(root) || IsClampingUp(root) || IsClampingDown(root);
    }

private:
    // Automatic limits replace any set by hand and are worked out once: a home x of 10 with a
    // distanceX of 3 gives 7 and 13. They do not move with the AI afterwards.
    void WhenCreated() override {
        if (type != SetLimits::Automatically) return;
        const Vector2 home = GetTransform().PositionXY();
        left = home.x - distanceX;
        right = home.x + distanceX;
        up = home.y + distanceY;
        down = home.y - distanceY;
    }

    NodeState RunNodeLogic(Root& root) override {
        // Only outward motion is stopped, so the AI can leave a limit again. With left at 7 and
        // the AI at 6.5, a velocity of -2 puts it at 7 and stops it, while +2 is left alone.
        if (IsClampingLeft(root) && root.velocity.x < 0) StopAt(root, &Vector2::x, left);
        if (IsClampingRight(root) && root.velocity.x > 0) StopAt(root, &Vector2::x, right);
        if (IsClampingDown(root) && root.velocity.y < 0) StopAt(root, &Vector2::y, down);
        if (IsClampingUp(root) && root.velocity.y > 0) StopAt(root, &Vector2::y, up);
        return Running;
    }

    // The member pointer lets one function serve both axes. The other axis keeps its position and
    // velocity, so the AI can still slide along a limit.
    void StopAt(Root& root, float Vector2::*axis, float limit) const {
        Vector2 position = GetTransform().PositionXY();
        position.*axis = limit;
        GetTransform().SetPositionXY(position);
        root.velocity.*axis = 0;
    }
};
DESCRIBE(Clamp, Action, FIELDS(type, clampX, clampY, distanceX, distanceY, left, right, up, down, bounds));

enum class ClampDirection { Left, Right, Up, Down, Any };

class IsClamped final : public Conditional {
    DESCRIBED(IsClamped);

public:
    Ref<Clamp> clamp;
    ClampDirection type = ClampDirection::Left;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (!clamp) return Failure;
        switch (type) {
            case ClampDirection::Left: return SuccessIf(clamp->IsClampingLeft(root));
            case ClampDirection::Right: return SuccessIf(clamp->IsClampingRight(root));
            case ClampDirection::Up: return SuccessIf(clamp->IsClampingUp(root));
            case ClampDirection::Down: return SuccessIf(clamp->IsClampingDown(root));
            // Any holds at one limit or more, but an axis whose clamp is switched off does not
            // count.
            default: return SuccessIf(clamp->IsClamping(root));
        }
    }
};
DESCRIBE(IsClamped, Conditional, FIELDS(clamp, type));

}  // namespace Corvane::TaldorEngine::AI
